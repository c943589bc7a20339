#pragma once

namespace Platform {

// Anything whose opacity an animator or a fade can drive (sprites, images, texts, groups).
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Platform
