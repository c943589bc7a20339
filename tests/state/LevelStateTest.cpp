#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "levels/LevelPackLoader.h"
#include "platform/TextResources.h"
#include "play/LevelState.h"
#include "progress/LevelSaveState.h"

namespace {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Engine::LevelPack::Line;
using Game::HexUtils::HexPosition;
using Game::Play::LevelState;

Cell At(int id, int q, int r, std::vector<Line> lines) { return Cell{id, q, r, q, r, std::move(lines), false}; }

Level Fixture(const std::string& board) {
    Platform::TextResources::SetRoot(std::string(QUILLORA_TEST_FIXTURES) + "/board/" + board);
    return Engine::LevelPack::LevelPackLoader::Load("levelpack5", 0);
}

std::vector<bool> SolvedFlags(const LevelState& state) {
    std::vector<bool> flags;
    for (std::size_t cell = 0; cell < state.CellCount(); ++cell) flags.push_back(state.IsCellSolved(cell));
    return flags;
}

// Every cell to its target, one swap each.
LevelState Solved(LevelState state) {
    for (std::size_t cell = 0; cell < state.CellCount(); ++cell) {
        state = std::move(state).Swapped(cell, *state.CellAt(state.TargetOf(cell)));
    }
    return state;
}

// Lines as the level file writes them: 0-based number, layer, edges with −1 for the centre.
struct RuleCase {
    const char* name;
    Level level;
    std::vector<bool> solved;
};

class SolutionRule : public testing::TestWithParam<RuleCase> {};

TEST_P(SolutionRule, JudgesEachCellByTheTopLinesAcrossItsEdges) {
    const LevelState state(GetParam().level);
    EXPECT_EQ(SolvedFlags(state), GetParam().solved);
    EXPECT_EQ(state.IsSolved(), std::ranges::all_of(GetParam().solved, [](bool s) { return s; }));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SolutionRule,
    testing::Values(RuleCase{"NoCells", Level{}, {}}, RuleCase{"NoLinesAnywhere", Level{{At(0, 3, -7, {})}}, {true}},
                    RuleCase{"PathEndsOfOnePathMeet",
                             Level{{At(0, 0, 0, {{0, 0, 0, -1}}), At(1, 1, 0, {{0, 0, 3, -1}})}},
                             {true, true}},
                    RuleCase{"PathEndsOfTwoPathsMeet",
                             Level{{At(0, 0, 0, {{0, 0, 0, -1}}), At(1, 1, 0, {{1, 0, 3, -1}})}},
                             {false, false}},
                    // The neighbour's layer-1 path 2 covers its layer-0 path 1 on the facing edge.
                    RuleCase{"CoveredLineDoesNotCount",
                             Level{{At(0, 0, 0, {{0, 0, 0, -1}}), At(1, 1, 0, {{0, 0, 3, -1}, {1, 1, 3, 5}}),
                                    At(2, 2, -1, {{1, 0, 2, -1}})}},
                             {false, false, true}},
                    // Path 2 over path 1 on edge 0; path 1 alone on edge 2, path 2 alone on edge 3.
                    RuleCase{"EachEdgeChecksItsOwnTopLine",
                             Level{{At(0, 0, 0, {{0, 0, 0, 2}, {1, 1, 0, 3}}), At(1, 1, 0, {{1, 0, 3, -1}}),
                                    At(2, -1, 1, {{0, 0, 5, -1}}), At(3, -1, 0, {{1, 0, 0, -1}})}},
                             {true, true, true, true}},
                    RuleCase{"EqualLayersEarlierLineOnTop",
                             Level{{At(0, 0, 0, {{1, 0, 0, -1}, {0, 0, 0, -1}}), At(1, 1, 0, {{1, 0, 3, -1}})}},
                             {true, true}},
                    RuleCase{"LineOffTheBoard", Level{{At(0, 0, 0, {{0, 0, 0, -1}}), At(1, 0, 1, {})}}, {false, true}},
                    // Path numbers 4 and 5 share a colour but not a path.
                    RuleCase{"SharedColourIsNotSharedPath",
                             Level{{At(0, 0, 0, {{3, 0, 0, -1}}), At(1, 1, 0, {{4, 0, 3, -1}})}},
                             {false, false}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST(LevelState, ShuffledFixtureIsSolvedOnceEveryCellStandsOnItsTarget) {
    const LevelState shuffled(Fixture("huge"));
    EXPECT_FALSE(shuffled.IsSolved());
    EXPECT_TRUE(Solved(shuffled).IsSolved());
}

// A swap judges again only around the two cells; a state made afresh from the same board judges
// every cell. Both must agree after any sequence of swaps.
TEST(LevelState, SwapsAgreeWithAFreshJudgement) {
    const Level file = Fixture("large");
    LevelState kept = Solved(LevelState(file));
    ASSERT_TRUE(kept.IsSolved());
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, kept.CellCount() - 1);
    for (int step = 0; step < 60; ++step) {
        kept = std::move(kept).Swapped(pick(random), pick(random));
        const LevelState fresh(kept.LaidOut(file));
        ASSERT_EQ(SolvedFlags(kept), SolvedFlags(fresh)) << "step " << step;
        ASSERT_EQ(kept.IsSolved(), fresh.IsSolved()) << "step " << step;
    }
}

TEST(LevelState, AMoveLeavesTheStateItWasMadeFromAsItWas) {
    const LevelState start(Level{{At(0, 0, 0, {{0, 0, 0, -1}}), At(1, 1, 0, {{0, 0, 3, -1}}), At(2, 0, 1, {})}});
    const LevelState swapped = start.Swapped(1, 2);
    EXPECT_EQ(start.PositionOf(1), (HexPosition{1, 0}));
    EXPECT_TRUE(start.IsSolved());
    EXPECT_EQ(swapped.PositionOf(1), (HexPosition{0, 1}));
    EXPECT_EQ(swapped.CellAt({1, 0}), 2u);
    EXPECT_FALSE(swapped.IsSolved());
    EXPECT_EQ(swapped.Swapped(2, 2).SavedHexes(), swapped.SavedHexes());
}

// Cells 0 and 1 stand on each other's targets; cell 2 is in place.
Level Crossed() {
    Level level{{At(10, 0, 0, {}), At(11, 1, 0, {}), At(12, 2, 0, {})}};
    level.Cells[0].TargetX = 1;
    level.Cells[1].TargetX = 0;
    return level;
}

TEST(LevelState, AHintPlacesTheCellThatBelongsUnderTheSelectionAndLocksIt) {
    const LevelState start(Crossed());
    ASSERT_EQ(start.HintTarget(0), 1u);
    const LevelState hinted = start.Hinted(0);
    EXPECT_EQ(hinted.PositionOf(1), (HexPosition{0, 0}));
    EXPECT_EQ(hinted.PositionOf(0), (HexPosition{1, 0}));
    EXPECT_TRUE(hinted.IsLocked(1));
    EXPECT_FALSE(hinted.IsLocked(0));
    EXPECT_TRUE(hinted.HasHintLock());
    EXPECT_FALSE(start.HasHintLock());
    // On a cell already in place the hint only locks it.
    const LevelState inPlace = start.Hinted(2);
    EXPECT_EQ(inPlace.SavedHexes()[0], start.SavedHexes()[0]);
    EXPECT_TRUE(inPlace.IsLocked(2));
}

TEST(LevelState, ARestartKeepsTheHintsLocksAndPutsTheRestBackWhereTheFileHasThem) {
    const LevelState played = LevelState(Crossed()).Hinted(0);
    const LevelState restarted = played.Restarted();
    // The hinted cell stays on the place cell 0 started on, so cell 0 takes the hinted one's start.
    EXPECT_EQ(restarted.PositionOf(1), (HexPosition{0, 0}));
    EXPECT_EQ(restarted.PositionOf(0), (HexPosition{1, 0}));
    EXPECT_TRUE(restarted.IsLocked(1));
    const LevelState swapped = LevelState(Crossed()).Swapped(0, 2).Restarted();
    EXPECT_EQ(swapped.SavedHexes(), LevelState(Crossed()).SavedHexes());
}

TEST(LevelState, ARestoredBoardStandsAndIsJudgedAsStored) {
    const Level file = Fixture("large");
    const LevelState played = LevelState(file).Swapped(3, 7).Hinted(5);
    const auto restored =
        LevelState::Restored(file, Engine::LevelSaveState::LevelSaveState{"levelpack5", 1, played.SavedHexes()});
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->SavedHexes(), played.SavedHexes());
    EXPECT_EQ(SolvedFlags(*restored), SolvedFlags(played));
}

}  // namespace
