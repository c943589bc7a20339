// The level generator sizes its boards by the grid container's own fit: on the phone it makes
// the packs for, the hexes of a shipped level show in the real game at the size the generator
// measured for them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "levelgen/lib/TouchLayout.h"
#include "tests/play/PlayScene.h"

namespace LevelGen {
namespace {

using Game::HexUtils::HexPosition;

class PhoneFitTest : public testing::TestWithParam<std::pair<const char*, int>> {
protected:
    PhoneFitTest() {
        Platform::Screen::Set(static_cast<int>(TouchLayout::ScreenWidth), static_cast<int>(TouchLayout::ScreenHeight),
                              160);
        Platform::Screen::SetSafeArea(TouchLayout::Phone().SafeArea);
        Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR);
    }
    ~PhoneFitTest() override {
        Platform::Screen::SetSafeArea(std::nullopt);
        Platform::Screen::Set(540, 960, 160);
    }

    // The pixels between the centres of two cells one row apart: a hex's size from one flat
    // side to the other.
    float RowStepOnScreen() {
        for (const Game::HexCell* cell : play.Grid().HexCells) {
            const PlayTests::Position below{cell->HexCoords.x, cell->HexCoords.y + 1};
            if (play.CellAt(below)) {
                return (play.HexScreenCentre(below) - play.HexScreenCentre({cell->HexCoords.x, cell->HexCoords.y}))
                    .Length();
            }
        }
        ADD_FAILURE() << "no two cells one row apart";
        return 0;
    }

    PlayTests::PlayScene play;
};

TEST_P(PhoneFitTest, AShippedLevelShowsTheHexesTheGeneratorMeasured) {
    const auto [pack, number] = GetParam();
    std::vector<HexPosition> targets;
    for (const auto& cell : PlayTests::FileLevel(pack, number).Cells) targets.push_back({cell.TargetX, cell.TargetY});
    play.Open(pack, number);
    play.WaitForBoard();
    EXPECT_NEAR(RowStepOnScreen(), TouchLayout::CellPixels(targets), 0.5f);
}

// Bound by the width (Small 50, Medium 1, Huge 50) and by the height (Large 50, Huge 100).
INSTANTIATE_TEST_SUITE_P(Levels, PhoneFitTest,
                         testing::Values(std::pair("levelpack1", 2), std::pair("levelpack2", 50),
                                         std::pair("levelpack3", 1), std::pair("levelpack4", 50),
                                         std::pair("levelpack5", 50), std::pair("levelpack5", 100)),
                         [](const auto& info) {
                             return std::string(info.param.first) + "_" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace LevelGen
