#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/tutorial/TutorialScene.h"

namespace TutorialTests {
namespace {

using Game::Tutorial::TutorialController;

bool HasLockedCell(const std::string& pack, int level) {
    const auto cells = PlayTests::FileLevel(pack, level).Cells;
    return std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return cell.Locked; });
}

// The first level that shows a player a locked tile says what one is, in the tutorial's line,
// until the first touch; no later level says it again.
class LockedTilesLine : public testing::Test {
protected:
    void OpenLevel(const std::string& pack, int level) {
        scene.Open(pack, level);
        scene.WaitForBoard();
    }
    // From the level on screen, as the level menu starts one.
    void StartLevel(const std::string& pack, int level) {
        scene.Engine().StartGame(PlayTests::Pack(pack), level);
        scene.Settle();
        scene.WaitForBoard();
    }
    // A cell that takes the touch: the first one not locked.
    void TapAMovableCell() {
        for (const Game::HexCell* cell : scene.Grid().HexCells) {
            if (!cell->ShowsLock()) {
                scene.TapHex({cell->HexCoords.x, cell->HexCoords.y});
                return;
            }
        }
    }
    bool Told() { return scene.store.GetInt(TutorialController::LockedTilesToldKey, 0) == 1; }

    TutorialScene scene;
};

TEST_F(LockedTilesLine, IsSaidOnceAtTheFirstLockedTileAndGoesAtTheFirstTouch) {
    ASSERT_FALSE(HasLockedCell("levelpack2", 1));
    OpenLevel("levelpack2", 1);
    EXPECT_FALSE(scene.TextShown()) << "no locked tile, nothing to say";
    EXPECT_FALSE(Told());

    ASSERT_TRUE(HasLockedCell("levelpack5", 1));
    StartLevel("levelpack5", 1);
    ASSERT_TRUE(scene.TextShown());
    EXPECT_EQ(scene.Text().GetText(), TutorialController::LockedTilesLine);
    EXPECT_TRUE(Told()) << "stored at once";
    TapAMovableCell();
    EXPECT_FALSE(scene.TextShown());

    ASSERT_TRUE(HasLockedCell("levelpack5", 2));
    StartLevel("levelpack5", 2);
    EXPECT_FALSE(scene.TextShown()) << "said once";
}

TEST_F(LockedTilesLine, GoesWhenTheNextLevelStartsBeforeAnyTouch) {
    OpenLevel("levelpack5", 1);
    ASSERT_TRUE(scene.TextShown());
    StartLevel("levelpack2", 1);
    EXPECT_EQ(scene.Grid().HexCells.size(), PlayTests::FileLevel("levelpack2", 1).Cells.size()) << "the next level";
    EXPECT_FALSE(scene.TextShown());
}

TEST_F(LockedTilesLine, ATapOnALockedTileLeavesTheLineUp) {
    OpenLevel("levelpack5", 1);
    for (const Game::HexCell* cell : scene.Grid().HexCells) {
        if (cell->ShowsLock()) {
            scene.TapHex({cell->HexCoords.x, cell->HexCoords.y});
            break;
        }
    }
    EXPECT_TRUE(scene.TextShown()) << "only a touch the board takes ends it";
}

}  // namespace
}  // namespace TutorialTests
