#pragma once

#include <memory>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Screen.h"
#include "platform/Texture.h"

struct SDL_Renderer;

namespace Platform {

// The ring drawn around the element the keyboard is on: a bright band with a dark edge on
// both sides, so it reads on the dark backdrop and on light panels alike.
class FocusRing {
public:
    Color Band{1.0f, 0.82f, 0.36f, 1};
    Color Edge{0.04f, 0.10f, 0.13f, 0.75f};
    float Gap = 4;        // screen pixels between the element and the ring
    float Thickness = 4;  // screen pixels of the bright band

    // Around `element` (screen pixels), at `pixelScale` output pixels per screen pixel.
    void Draw(SDL_Renderer* renderer, const ScreenRect& element, float pixelScale);

    // The ring in a picture `width` × `height` pixels with the given corner radius; the band
    // and its edges are anti-aliased by their distance to the rounded outline.
    static Bitmap Picture(int width, int height, float radius, float band, float edge, Color bandColor,
                          Color edgeColor);

private:
    std::shared_ptr<Texture> _picture;
};

}  // namespace Platform
