#pragma once

#include "platform/AlphaTarget.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/render/RenderPass.h"
#include "platform/render/Sprite.h"

namespace Platform {

// Draws a sprite at its object's transform (position, rotation, non-uniform scale), tinted by
// Color and faded by its alpha; depth is the world z of the object.
class SpriteRenderer : public Component, public WorldRenderer, public AlphaTarget {
public:
    Platform::Sprite Sprite;
    Platform::Color Color = Platform::Color::White();

    float SortDepth() const override;
    void DrawWorld(const RenderContext& context) override;
    // Multiplies the tint's own alpha.
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

private:
    float _alpha = 1;
};

}  // namespace Platform
