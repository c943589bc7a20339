#pragma once

#include "platform/Vector2.h"
#include "platform/render/Affine2.h"
#include "platform/render/Sprite.h"

namespace Platform {

class GameObject;

// Draws an object's renderers (its own and its children's) once into one texture, so that a
// picture made of many sprites costs a single sprite per frame afterwards.
class ComposedSprite {
public:
    // The picture covers `size` units of the root's own frame, centred on its origin, at
    // `pixelsPerUnit` texture pixels a unit; a sprite with this texture on the root draws it
    // where the parts were. Needs the runtime's window; throws without one.
    static Sprite Compose(const GameObject& root, Vector2 size, float pixelsPerUnit);
    // The same square of the root's frame, drawn as `rootToPixels` (a uniform scale, a move and
    // quarter turns) puts it on the pixels it will be shown on, and reaching out to whole pixels
    // there: shown through that map, each texture pixel covers one of those pixels exactly, so
    // the picture is not sampled a second time and shows what its parts would show there.
    static Sprite Compose(const GameObject& root, Vector2 size, const Affine2& rootToPixels);
};

}  // namespace Platform
