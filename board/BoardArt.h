#pragma once

#include <array>
#include <vector>

#include "platform/render/Sprite.h"

namespace Game {

// The pictures a cell's sprites show, all drawn at one resolution.
struct BoardArt {
    // Texture pixels per world unit of every picture of the set.
    float PixelsPerUnit = 0;
    Platform::Sprite Background;
    Platform::Sprite Outline;
    Platform::Sprite Shadow;
    // The frame and pins a locked cell shows instead of its tile.
    Platform::Sprite Lock;
    // By edge distance: a line from the top side to the side `n` steps clockwise (0: to the centre).
    std::array<Platform::Sprite, 4> Lines;
    std::array<Platform::Sprite, 4> LineBorders;
    // The colour-blind marks along a line, by path colour (0 to 3) and then edge distance, drawn
    // in the line sprites' frame.
    std::array<std::array<Platform::Sprite, 4>, 4> PathMarks;

    // Every sprite of the set, always in the same order, so that two sets pair up sprite by sprite.
    std::vector<const Platform::Sprite*> Sprites() const;
};

}  // namespace Game
