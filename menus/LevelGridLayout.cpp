#include "menus/LevelGridLayout.h"

#include <algorithm>

namespace LevelMenu {

LevelGridLayout::LevelGridLayout(float panelWidth, std::int32_t buttonsInRow)
    : _buttonsInRow(std::max<std::int32_t>(1, buttonsInRow)), _cell(panelWidth / float(_buttonsInRow)) {}

Platform::Vector2 LevelGridLayout::ButtonCentre(std::int32_t level) const {
    const std::int32_t i = level - 1;
    const std::int32_t column = i % _buttonsInRow;
    const std::int32_t row = i / _buttonsInRow;
    return {_cell * 0.5f + _cell * float(column), _cell * 0.5f + _cell * float(row)};
}

float LevelGridLayout::ContentHeight(std::int32_t levels) const {
    const std::int32_t rows = (levels + _buttonsInRow - 1) / _buttonsInRow;
    return _cell * float(rows);
}

float LevelGridLayout::ScrollOffset(float centreDepth, float buttonHeight, float contentHeight, float viewportHeight) {
    const float depth = centreDepth - buttonHeight * 0.5f;
    const float limit = contentHeight - viewportHeight;
    return std::max(0.0f, std::min(depth, limit));
}

}  // namespace LevelMenu
