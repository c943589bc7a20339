#include <gtest/gtest.h>

#include "game/DragThresholdRecalculator.h"
#include "menus/BaseDialog.h"
#include "tests/play/PlayScene.h"

namespace PlayTests {
namespace {

class TouchAndSwap : public testing::Test {
protected:
    void SetUp() override {
        play.Open("levelpack5", 1);
        play.WaitForBoard();
        swaps = SolvingSwaps(FileLevel("levelpack5", 1));
        a = swaps[0].first;
        b = swaps[0].second;
    }
    std::string SavedText() { return play.store.GetString(Engine::LevelSaveState::LevelSaveStateSaver::Key); }

    PlayScene play;
    std::vector<std::pair<Position, Position>> swaps;
    Position a, b;
    const Position locked{0, 0};  // every fixture level locks its centre
};

TEST_F(TouchAndSwap, TheFirstTouchSelectsAndLiftsTheCell) {
    Game::HexCell* cell = play.CellAt(a);
    play.TapHex(a);
    EXPECT_EQ(play.Touch().Cell1.Get(), cell);
    EXPECT_FLOAT_EQ(cell->GetTransform().Position().z, -2);
}

TEST_F(TouchAndSwap, TheSecondTouchExchangesAtOnceAndStoresOnlyWhenTheCellsHaveLanded) {
    Game::HexCell* first = play.CellAt(a);
    Game::HexCell* second = play.CellAt(b);
    const std::string before = SavedText();
    play.TapHex(a);
    play.PressAt(play.HexScreenCentre(b));
    EXPECT_EQ(play.CellAt(a), second);
    EXPECT_EQ(play.CellAt(b), first);
    EXPECT_TRUE(play.Controller().Session().SwapFlying());
    EXPECT_FALSE(play.Touch().Cell1);
    EXPECT_FALSE(play.Touch().Cell2);
    play.host.Step(25);
    EXPECT_EQ(SavedText(), before) << "still flying";
    ASSERT_TRUE(play.host.StepUntil([&] { return !play.Controller().Session().SwapFlying(); }, 20));
    EXPECT_NE(SavedText(), before);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().z, 0);
    EXPECT_FLOAT_EQ(second->GetTransform().Position().z, 0);
    const Platform::Vector3 landed = first->GetTransform().LocalPosition();
    const Platform::Vector3 centre = Game::HexUtils::HexMetrics::GetHexCenter({b.first, b.second});
    EXPECT_NEAR(landed.x, centre.x, 1e-4);
    EXPECT_NEAR(landed.y, centre.y, 1e-4);
}

TEST_F(TouchAndSwap, TheCheckComesOneFrameAndATenthOfASecondAfterTheLanding) {
    play.SwapAndSettle(swaps[0]);
    play.TapHex(swaps[1].first);
    play.TapHex(swaps[1].second);
    ASSERT_TRUE(play.host.StepUntil([&] { return !play.Controller().Session().SwapFlying(); }));
    play.host.Step(6);  // one frame, then 0.083 s
    EXPECT_FALSE(play.Controller().IsSolved());
    play.host.Step(2);
    EXPECT_TRUE(play.Controller().IsSolved());
}

// A quick player's next swap can start while the check of the one before still waits: that
// check would see the new swap's board while its cells fly.
TEST_F(TouchAndSwap, ASwapStartedWhileTheCheckWaitsIsCheckedWhenItsCellsHaveLanded) {
    play.TapHex(swaps[0].first);
    play.TapHex(swaps[0].second);
    ASSERT_TRUE(play.host.StepUntil([&] { return !play.Controller().Session().SwapFlying(); }));
    ASSERT_TRUE(play.Controller().Session().CheckPending());
    play.TapHex(swaps[1].first);
    play.TapHex(swaps[1].second);
    ASSERT_TRUE(play.Controller().Session().SwapFlying());
    play.host.Step(20);
    EXPECT_FALSE(play.Controller().IsSolved()) << "solved while its cells fly";

    ASSERT_TRUE(play.host.StepUntil([&] { return !play.Controller().Session().SwapFlying(); }));
    play.host.Step(10);
    EXPECT_TRUE(play.Controller().IsSolved());
    for (const Game::HexCell* cell : play.Grid().HexCells) {
        const Platform::Vector3 at = cell->GetTransform().LocalPosition();
        const Platform::Vector3 centre = Game::HexUtils::HexMetrics::GetHexCenter(cell->HexCoords);
        EXPECT_NEAR(at.x, centre.x, 1e-4) << cell->HexCoords.x << "," << cell->HexCoords.y;
        EXPECT_NEAR(at.y, centre.y, 1e-4) << cell->HexCoords.x << "," << cell->HexCoords.y;
    }
}

// Putting the selected cell down moves nothing: the board is stored and checked as after any
// swap, and the next touch is taken at once.
TEST_F(TouchAndSwap, TouchingTheSelectedCellAgainDropsItInPlaceAndFreesTheTouch) {
    Game::HexCell* cell = play.CellAt(a);
    const std::string before = SavedText();
    play.TapHex(a);
    play.store.DeleteKey(Engine::LevelSaveState::LevelSaveStateSaver::Key);
    play.TapHex(a);
    EXPECT_FALSE(play.Controller().Session().SwapFlying());
    EXPECT_TRUE(play.Controller().Session().CheckPending());
    EXPECT_EQ(SavedText(), before) << "the same board, stored again";
    EXPECT_EQ(play.CellAt(a), cell);
    EXPECT_FALSE(play.Touch().Cell1);
    EXPECT_FLOAT_EQ(cell->GetTransform().Position().z, 0);

    play.host.Step(6);  // a tenth of a second
    play.TapHex(b);
    EXPECT_EQ(play.Touch().Cell1.Get(), play.CellAt(b)) << "the tap after the deselect selects";
    play.host.Step(4);
    EXPECT_FALSE(play.Controller().Session().CheckPending()) << "the check ran";
}

TEST_F(TouchAndSwap, TouchesThatAreRefusedLeaveTheSelection) {
    Game::HexCell* cell = play.CellAt(a);
    play.TapHex(a);
    play.TapHex(locked);
    EXPECT_EQ(play.Touch().Cell1.Get(), cell) << "a locked cell";
    play.TapAt({5, 5});
    EXPECT_EQ(play.Touch().Cell1.Get(), cell) << "off the board";
    play.TapAt((play.HexScreenCentre(a) + play.HexScreenCentre({a.first, a.second + 1})) * 0.5f +
               Platform::Vector2(0, 0.5f));
    EXPECT_FALSE(play.Controller().Session().SwapFlying());
}

TEST_F(TouchAndSwap, NoTouchIsTakenWhilePlayIsBlockedOrCellsFly) {
    Engine::ScopedHold hold = play.Engine().PlayBlocker.Hold();
    play.TapHex(a);
    EXPECT_FALSE(play.Touch().Cell1) << "blocked";
    hold.Release();
    play.TapHex(a);
    play.TapHex(b);
    const Position other = swaps[1].first;
    play.TapHex(other);
    EXPECT_FALSE(play.Touch().Cell1) << "while the swap runs";
}

// Whichever of two dialogs closes first, the board stays out of reach until the other has gone.
TEST_F(TouchAndSwap, TwoDialogsUpAtOnceKeepTouchesOffUntilTheSecondHasClosed) {
    auto& first = play.Get<Engine::Dialog::BaseDialog>("HintInstructionDialog");
    auto& second = play.Get<Engine::Dialog::BaseDialog>("NoAdDialog");
    first.Show();
    second.Show();
    play.host.Step(30);
    first.Close();
    ASSERT_TRUE(play.host.StepUntil([&] { return !first.Visible; }));
    ASSERT_TRUE(second.Visible);
    play.TapHex(a);
    EXPECT_FALSE(play.Touch().Cell1) << "the second dialog is still up";
    second.Close();
    ASSERT_TRUE(play.host.StepUntil([&] { return !second.Visible; }));
    play.TapHex(a);
    EXPECT_TRUE(play.Touch().Cell1) << "both have closed";
}

TEST_F(TouchAndSwap, WithLockedTouchCoordsOnlyThatCellIsTaken) {
    play.Touch().LockedTouchCoords = Platform::Vector2(float(b.first), float(b.second));
    play.TapHex(a);
    EXPECT_FALSE(play.Touch().Cell1);
    EXPECT_TRUE(play.Touch().LockedTouchCoords);
    play.TapHex(b);
    EXPECT_EQ(play.Touch().Cell1.Get(), play.CellAt(b));
    EXPECT_FALSE(play.Touch().LockedTouchCoords);
}

TEST(DragThreshold, GrowsWithTheDensityAndNeverShrinks) {
    const std::vector<std::tuple<int, float, int>> cases{{10, 480, 30}, {10, 160, 10}, {10, 120, 10},
                                                         {10, 0, 10},   {7, 330, 14},  {0, 480, 0}};
    for (const auto& [threshold, dpi, expected] : cases)
        EXPECT_EQ(Game::DragThresholdRecalculator::Recalculate(threshold, dpi), expected) << threshold << " at " << dpi;
}

}  // namespace
}  // namespace PlayTests
