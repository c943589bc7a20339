#pragma once

#include "platform/Texture.h"

namespace Scenes {

// The game's mark above its title: three hex tiles with one line running through them.
class TitleEmblem {
public:
    // `size` units square, at `scale` texture pixels per unit.
    static Platform::TexturePtr Picture(float size, float scale);
};

}  // namespace Scenes
