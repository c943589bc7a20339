#include "levelgen/lib/TouchLayout.h"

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

}  // namespace LevelGen
