#pragma once

#include "platform/Texture.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// A picture, or a plain colour when it has none, filling its rectangle.
class Image : public Graphic {
public:
    // Edges of the picture, in its pixels, that keep their size while the middle stretches
    // (nine-slice): a rounded rectangle keeps round corners at any size.
    struct Borders {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
        bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    };

    TexturePtr Picture;
    Borders SliceBorders;
    // Fit the picture inside the rectangle at its own aspect instead of stretching it.
    bool PreserveAspect = false;

    void Draw(const DrawArgs& args) override;

private:
    void DrawSliced(const DrawArgs& args, SDL_Texture* texture, const ScreenRect& target) const;
};

}  // namespace Platform
