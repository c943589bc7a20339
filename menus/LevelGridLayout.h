#pragma once

#include <cstdint>

#include "platform/Vector2.h"

namespace LevelMenu {

// Where the level buttons of a grid go: rows left to right, top to bottom, each button centred
// in a square cell of the panel's width divided by the buttons in a row. Distances are measured
// from the top-left corner of the grid's content, x to the right and y downwards.
class LevelGridLayout {
public:
    LevelGridLayout(float panelWidth, std::int32_t buttonsInRow);

    float Cell() const { return _cell; }
    // `level` is 1-based.
    Platform::Vector2 ButtonCentre(std::int32_t level) const;
    float ContentHeight(std::int32_t levels) const;
    // How far to scroll the content up so the row of a button whose centre lies `centreDepth`
    // below the top starts at the top of the window, without running past the grid's end.
    // A grid shorter than its window stays at the top.
    static float ScrollOffset(float centreDepth, float buttonHeight, float contentHeight, float viewportHeight);

private:
    std::int32_t _buttonsInRow;
    float _cell;
};

}  // namespace LevelMenu
