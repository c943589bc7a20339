#pragma once

#include <vector>

#include "hex/GridContainerLayout.h"
#include "hex/HexPosition.h"

namespace LevelGen {

// How large a board's hexes come out on the phone the packs are made for, by the grid
// container's own fit.
class TouchLayout {
public:
    // A 19.5:9 phone held upright, in screen pixels, and the part of it clear of a 47 px notch
    // and a 34 px home bar.
    static constexpr float ScreenWidth = 390;
    static constexpr float ScreenHeight = 844;
    static constexpr float SafeTop = 47;
    static constexpr float SafeBottom = 34;
    // A hex this size from flat side to flat side, about 8 mm on such a phone, is touched
    // without hitting its neighbour.
    static constexpr float MinCellPixels = 46;

    static Game::GridContainerLayout::Screen Phone();

    // The size of one hex, flat side to flat side, in screen pixels.
    static float CellPixels(const std::vector<Game::HexUtils::HexPosition>& positions);

    static bool IsComfortable(const std::vector<Game::HexUtils::HexPosition>& positions) {
        return CellPixels(positions) >= MinCellPixels;
    }
};

}  // namespace LevelGen
