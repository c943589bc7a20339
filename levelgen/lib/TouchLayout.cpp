#include "levelgen/lib/TouchLayout.h"

#include <cmath>

namespace LevelGen {

using Game::GridContainerLayout;
using Game::HexUtils::HexPosition;

GridContainerLayout::Screen TouchLayout::Phone() {
    return GridContainerLayout::Screen::WithGameHeader(ScreenWidth, ScreenHeight,
                                                       {0, SafeTop, ScreenWidth, ScreenHeight - SafeTop - SafeBottom});
}

float TouchLayout::CellPixels(const std::vector<HexPosition>& positions) {
    return GridContainerLayout::Fit({positions, Phone()}).CellSize();
}

float TouchLayout::TiledCellPixels(int cells) {
    const GridContainerLayout::Screen phone = Phone();
    const float margins = 2 * GridContainerLayout::Margin;
    const float width = phone.SafeArea.width - margins;
    const float height = phone.SafeArea.height - phone.HeaderHeight - phone.TopReserve - phone.BottomReserve - margins;
    // A hex d pixels from flat side to flat side covers d² · √3 / 2 square pixels.
    return std::sqrt(width * height / (static_cast<float>(cells) * std::sqrt(3.0f) / 2));
}

}  // namespace LevelGen
