#pragma once

#include "platform/Vector2.h"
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
};

}  // namespace Platform
