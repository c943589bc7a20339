#pragma once

#include "platform/Texture.h"
#include "platform/Vector2.h"

namespace Platform {

// A texture placed in the world: Pivot is the point of the picture that sits on its object's
// position, as a fraction of its size from the bottom-left corner (centre by default).
struct Sprite {
    TexturePtr Texture;
    Vector2 Pivot{0.5f, 0.5f};

    // World units: texture pixels over the texture's pixels per unit.
    Vector2 Size() const {
        if (!Texture || Texture->PixelsPerUnit() <= 0) return {};
        return {Texture->Width() / Texture->PixelsPerUnit(), Texture->Height() / Texture->PixelsPerUnit()};
    }
};

}  // namespace Platform
