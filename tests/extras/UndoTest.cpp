#include <gtest/gtest.h>

#include <functional>

#include "platform/audio/AudioSource.h"
#include "tests/extras/ExtrasScene.h"

namespace ExtrasTests {
namespace {

class Undo : public testing::Test, public ExtrasScene {
public:
    // What a dialog or an ad holds while it is up.
    Engine::ScopedHold playBlock;
};

TEST_F(Undo, SeveralUndosTakeTheSwapsBackLatestFirstAndStoreEachBoard) {
    OpenLevel(ParPack, 1);
    const auto free = Movable();
    const std::vector<Swap> swaps{{free[0], free[1]}, {free[1], free[2]}, {free[3], free[0]}};
    std::vector<Engine::LevelSaveState::LevelSaveState> before;
    for (const Swap& swap : swaps) {
        before.push_back(*Saved());
        SwapAndSettle(swap);
        ASSERT_FALSE(Controller().IsSolved());
    }
    EXPECT_EQ(CountText(), "Swaps 3 / Par 2");
    for (int undone = 1; undone <= 3; ++undone) {
        ASSERT_TRUE(Undoer().CanUndo()) << undone;
        UndoAndLand();
        const auto& expected = before[before.size() - undone];
        EXPECT_EQ(Saved(), expected) << undone;
        std::vector<Position> stored;
        for (const auto& hex : expected.Hexes) stored.push_back(hex.Coords);
        EXPECT_EQ(Positions(), stored) << undone;
        EXPECT_EQ(CountText(), "Swaps " + std::to_string(3 - undone) + " / Par 2");
        EXPECT_EQ(StoredSwaps()->Swaps, 3 - undone);
    }
    EXPECT_FALSE(Undoer().CanUndo());
    EXPECT_FALSE(UndoButton().Interactable());
    const auto positions = Positions();
    PressUndo();
    Land();
    EXPECT_EQ(Positions(), positions);
    EXPECT_EQ(CountText(), "Swaps 0 / Par 2");
}

// The cells fly back for as long as a swap, first cell under the second, and the board is
// stored only when they have landed.
TEST_F(Undo, AnUndoFliesLikeASwapAndIsStoredWhenItLands) {
    OpenLevel(ParPack, 1);
    const auto free = Movable();
    const auto fresh = Saved();
    SwapAndSettle({free[0], free[1]});
    const auto swapped = Saved();
    ASSERT_NE(swapped, fresh);
    Game::HexCell* movedFirst = CellAt(free[1]);
    Game::HexCell* movedSecond = CellAt(free[0]);

    PressUndo();
    EXPECT_TRUE(Controller().Session().SwapFlying());
    EXPECT_EQ(CellAt(free[0]), movedFirst);
    // The second cell is lifted at once, the first sinks toward its depth as it flies.
    EXPECT_FLOAT_EQ(movedSecond->GetTransform().Position().z, Game::SwapController::SecondCellDepth);
    EXPECT_LT(movedFirst->GetTransform().Position().z, 0);
    EXPECT_GT(movedFirst->GetTransform().Position().z, Game::SwapController::FirstCellDepth);
    host.Step(20);
    EXPECT_EQ(Saved(), swapped);
    host.Step(20);
    EXPECT_FALSE(Controller().Session().SwapFlying());
    EXPECT_EQ(Saved(), fresh);
    EXPECT_FLOAT_EQ(movedFirst->GetTransform().Position().z, 0);
    EXPECT_FALSE(Undoer().CanUndo());
}

TEST_F(Undo, NeverReachesPastAHintAndLeavesItsLock) {
    OpenLevel(ParPack, 1);
    const auto free = Movable();
    SwapAndSettle({free[0], free[1]});
    Game::HexCell* hinted = CellOutOfPlace();
    const Position hintPlace = At(*hinted);
    SpendHintOn(hintPlace);
    Game::HexCell* locked = CellAt(hintPlace);
    ASSERT_TRUE(locked->ShowsLock());
    EXPECT_FALSE(Undoer().CanUndo());
    EXPECT_EQ(CountText(), "Swaps 1 / Par 2");

    const auto stillFree = Movable();
    const auto beforeSecond = Saved();
    SwapAndSettle({stillFree[0], stillFree[1]});
    EXPECT_EQ(CountText(), "Swaps 2 / Par 2");
    UndoAndLand();
    EXPECT_EQ(Saved(), beforeSecond);
    EXPECT_FALSE(Undoer().CanUndo());
    EXPECT_EQ(CellAt(hintPlace), locked);
    EXPECT_TRUE(locked->ShowsLock());
    EXPECT_EQ(CountText(), "Swaps 1 / Par 2");
}

TEST_F(Undo, TouchingTheSelectedCellAgainIsNoSwap) {
    OpenLevel(ParPack, 1);
    const Position cell = Movable()[0];
    SwapAndSettle({cell, cell});
    EXPECT_EQ(CountText(), "Swaps 0 / Par 2");
    EXPECT_FALSE(Undoer().CanUndo());
    EXPECT_EQ(StoredSwaps()->Swaps, 0);
}

TEST_F(Undo, TakesBackASwapWithACellStillSelected) {
    OpenLevel(ParPack, 1);
    const auto free = Movable();
    const auto fresh = Saved();
    SwapAndSettle({free[0], free[1]});
    TapHex(free[2]);
    ASSERT_TRUE(Touch().Cell1);
    UndoAndLand();
    EXPECT_EQ(Saved(), fresh);
    EXPECT_FALSE(Touch().Cell1);
    EXPECT_FLOAT_EQ(CellAt(free[2])->GetTransform().Position().z, 0);
}

// Each case leaves a swap to take back, then puts the game in a state where neither undo nor
// restart may run; a press on the undo button then changes nothing.
struct OffCase {
    const char* name;
    const char* pack;
    std::function<void(Undo&)> enter;
};

class UndoOff : public Undo, public testing::WithParamInterface<OffCase> {};

TEST_P(UndoOff, NeitherUndoNorRestartRuns) {
    const OffCase& c = GetParam();
    OpenLevel(c.pack, 1);
    c.enter(*this);
    EXPECT_FALSE(Undoer().CanUndo());
    EXPECT_FALSE(Undoer().CanRestart());
    host.Step();
    EXPECT_FALSE(UndoButton().Interactable());
    EXPECT_FALSE(RestartButton().Interactable());
    const auto positions = Positions();
    const std::string count = CountText();
    PressUndo();
    EXPECT_EQ(Positions(), positions);
    EXPECT_EQ(CountText(), count);
}

INSTANTIATE_TEST_SUITE_P(
    States, UndoOff,
    testing::Values(OffCase{"WhileTheSwapFlies", ParPack,
                            [](Undo& t) {
                                const auto free = t.Movable();
                                t.SwapAndSettle({free[0], free[1]});
                                t.TapHex(free[2]);
                                t.TapHex(free[3]);
                            }},
                    OffCase{"WhileAHintIsApplied", ParPack,
                            [](Undo& t) {
                                const auto free = t.Movable();
                                t.SwapAndSettle({free[0], free[1]});
                                t.TapHex(t.At(*t.CellOutOfPlace()));
                                t.PressHint();
                                ASSERT_TRUE(t.Controller().Session().ApplyingHint());
                            }},
                    OffCase{"WhilePlayIsBlocked", ParPack,
                            [](Undo& t) {
                                const auto free = t.Movable();
                                t.SwapAndSettle({free[0], free[1]});
                                t.playBlock = t.Engine().PlayBlocker.Hold();
                            }},
                    OffCase{"OnceSolved", ParPack,
                            [](Undo& t) {
                                for (const Swap& swap : t.Solving(ParPack, 1)) t.SwapAndSettle(swap);
                                ASSERT_TRUE(t.Controller().IsSolved());
                            }},
                    // The tutorial's first swap still counts.
                    OffCase{"WhileTheTutorialRuns", TutorialPack,
                            [](Undo& t) {
                                t.SwapAndSettle({{1, -1}, {-1, 0}});
                                ASSERT_TRUE(t.Get<Game::Tutorial::TutorialController>("TutorialController").Enabled());
                                EXPECT_EQ(t.CountText(), "Swaps 1");
                            }}),
    [](const testing::TestParamInfo<OffCase>& info) { return std::string(info.param.name); });

TEST_F(Undo, IsOffWithNothingToTakeBackWhileRestartIsOn) {
    OpenLevel(ParPack, 1);
    host.Step();
    EXPECT_FALSE(Undoer().CanUndo());
    EXPECT_FALSE(UndoButton().Interactable());
    EXPECT_TRUE(Undoer().CanRestart());
    EXPECT_FALSE(Tap("Undo"));
}

TEST_F(Undo, UndoAndRestartPlayTheClick) {
    OpenLevel(ParPack, 1);
    auto& click = Get<Platform::AudioSource>("AudioController/ClickUi");
    const auto free = Movable();
    SwapAndSettle({free[0], free[1]});
    host.Step(60);
    ASSERT_FALSE(click.IsPlaying());
    PressUndo();
    EXPECT_TRUE(click.IsPlaying());
    Land();
    ASSERT_TRUE(Tap("Menu"));
    host.Step(60);
    ASSERT_FALSE(click.IsPlaying());
    ASSERT_TRUE(Tap("Restart"));
    EXPECT_TRUE(click.IsPlaying());
}

}  // namespace
}  // namespace ExtrasTests
