// A level played on the session alone, without a scene: the moves the components make, and the
// answers they ask of it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "levels/LevelPackLoader.h"
#include "levels/LevelPars.h"
#include "platform/TextResources.h"
#include "play/LevelSession.h"

namespace {

using Engine::LevelPack::Level;
using Game::Play::LevelSession;
using Game::Play::LevelState;

constexpr const char* Pack = "levelpack1";
constexpr int LevelNumber = 5;

class ShippedLevel : public testing::Test {
protected:
    void SetUp() override {
        Platform::TextResources::SetRoot(std::string(QUILLORA_TEST_FIXTURES) + "/../../resources");
        file = Engine::LevelPack::LevelPackLoader::Load(Pack, LevelNumber - 1);
        session.Start(LevelState(file), Engine::LevelPars::Shipped().For(Pack, LevelNumber), 0);
    }

    // The player's next swap toward the solve: the first cell off its target trades places with
    // the cell standing there. None once every cell is home.
    std::optional<std::pair<std::size_t, std::size_t>> NextSwap() const {
        const LevelState& state = session.State();
        for (std::size_t cell = 0; cell < state.CellCount(); ++cell) {
            if (state.PositionOf(cell) != state.TargetOf(cell))
                return std::pair{cell, *state.CellAt(state.TargetOf(cell))};
        }
        return std::nullopt;
    }

    int PlayToTheEnd() {
        int swaps = 0;
        for (auto swap = NextSwap(); swap; swap = NextSwap(), ++swaps) session.Swap(swap->first, swap->second);
        return swaps;
    }

    Level file;
    LevelSession session;
};

TEST_F(ShippedLevel, SwapsToEveryTargetSolveItWithinItsParAndEarnTheMark) {
    ASSERT_FALSE(session.State().IsSolved());
    ASSERT_TRUE(session.Par());
    const int swaps = PlayToTheEnd();
    EXPECT_TRUE(session.State().IsSolved());
    for (std::size_t cell = 0; cell < session.State().CellCount(); ++cell)
        EXPECT_TRUE(session.State().IsCellSolved(cell));
    EXPECT_EQ(session.Swaps(), swaps);
    // One swap per cycle short of each cycle's length is the fewest there can be.
    EXPECT_EQ(session.Swaps(), *session.Par());
    EXPECT_TRUE(session.SolvedPerfectly());
}

TEST_F(ShippedLevel, UndoTakesSwapsBackLatestFirstAndStopsAtTheStart) {
    const auto start = session.State().SavedHexes();
    const auto first = *NextSwap();
    session.Swap(first.first, first.second);
    const auto afterFirst = session.State().SavedHexes();
    const auto second = *NextSwap();
    session.Swap(second.first, second.second);
    ASSERT_EQ(session.Swaps(), 2);
    EXPECT_EQ(session.Undo(), second);
    EXPECT_EQ(session.State().SavedHexes(), afterFirst);
    EXPECT_EQ(session.Undo(), first);
    EXPECT_EQ(session.State().SavedHexes(), start);
    EXPECT_EQ(session.Swaps(), 0);
    EXPECT_FALSE(session.Undo());
    EXPECT_FALSE(session.CanUndo());
}

TEST_F(ShippedLevel, AHintLocksItsCellIsNeverTakenBackAndCostsTheMark) {
    const auto swap = *NextSwap();
    session.Swap(swap.first, swap.second);
    const auto selected = NextSwap()->first;
    const auto locked = session.Hint(selected);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(session.State().IsLocked(*locked));
    EXPECT_EQ(session.State().PositionOf(*locked), session.State().TargetOf(*locked));
    EXPECT_FALSE(session.CanUndo());
    EXPECT_FALSE(session.Undo());
    EXPECT_EQ(session.Swaps(), 1);
    PlayToTheEnd();
    EXPECT_TRUE(session.State().IsSolved());
    EXPECT_FALSE(session.SolvedPerfectly());
    // A restart keeps the hint's lock, so the mark stays out of reach.
    session.Restart();
    EXPECT_TRUE(session.State().IsLocked(*locked));
    EXPECT_EQ(session.Swaps(), 0);
    EXPECT_FALSE(session.SolvedPerfectly());
}

TEST_F(ShippedLevel, AResumedLevelWithoutItsCountEarnsNoMarkUntilRestarted) {
    session.Start(LevelState(file), session.Par(), std::nullopt);
    EXPECT_FALSE(session.SwapsKnown());
    PlayToTheEnd();
    EXPECT_FALSE(session.SolvedPerfectly());
    session.Restart();
    EXPECT_TRUE(session.SwapsKnown());
    PlayToTheEnd();
    EXPECT_TRUE(session.SolvedPerfectly());
}

TEST_F(ShippedLevel, ARecordingsMovesAreNeitherCountedNorTakenBack) {
    const auto swap = *NextSwap();
    session.Move(swap.first, swap.second);
    EXPECT_EQ(session.Swaps(), 0);
    EXPECT_FALSE(session.CanUndo());
    EXPECT_EQ(session.State().PositionOf(swap.first), session.State().TargetOf(swap.first));
}

// Each thing the scene is busy with keeps undo and restart back, and all but two keep the player
// from acting at all: the check of a swap still pending (it may yet finish the level) and a
// tutorial guiding leave touches and hints to the player.
TEST_F(ShippedLevel, ThePlayerMayActOnlyWhileNothingElseIsUnderWay) {
    bool blocked = false;
    session.BlockWhile([&blocked] { return blocked; });
    const auto swap = *NextSwap();
    session.Swap(swap.first, swap.second);
    ASSERT_TRUE(session.PlayerMayAct());
    ASSERT_TRUE(session.CanUndo());
    struct Busy {
        const char* name;
        std::function<void(bool)> set;
        bool playerMayAct;
    };
    const std::vector<Busy> busy{
        {"play blocked from outside", [&](bool on) { blocked = on; }, false},
        {"a swap flying", [&](bool on) { session.SetSwapFlying(on); }, false},
        {"a hint being applied", [&](bool on) { session.SetApplyingHint(on); }, false},
        {"a check pending", [&](bool on) { session.SetCheckPending(on); }, true},
        {"a tutorial guiding", [&](bool on) { session.SetGuided(on); }, true},
    };
    for (const auto& [name, set, playerMayAct] : busy) {
        set(true);
        EXPECT_EQ(session.PlayerMayAct(), playerMayAct) << name;
        EXPECT_FALSE(session.MayTakeBack()) << name;
        EXPECT_FALSE(session.CanUndo()) << name;
        set(false);
        EXPECT_TRUE(session.PlayerMayAct()) << name;
        EXPECT_TRUE(session.CanUndo()) << name;
    }
    session.Finish();
    EXPECT_FALSE(session.PlayerMayAct());
    EXPECT_FALSE(session.CanUndo());
    // The next level begins unfinished.
    session.Start(LevelState(file), std::nullopt, 0);
    EXPECT_TRUE(session.PlayerMayAct());
}

TEST(LevelSession, NothingMayBeDoneBeforeALevelStarts) {
    const LevelSession session;
    EXPECT_FALSE(session.PlayerMayAct());
    EXPECT_FALSE(session.MayTakeBack());
    EXPECT_FALSE(session.SolvedPerfectly());
}

}  // namespace
