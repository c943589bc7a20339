#include <gtest/gtest.h>

#include "play/LevelState.h"
#include "progress/LevelSaveState.h"

namespace {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Engine::LevelSaveState::LevelSaveState;
using Game::Play::LevelState;

// Three cells in a row, each one place to the left of its target (the last wraps round).
Level ThreeCells() {
    Level level;
    for (int id : {10, 11, 12}) {
        Cell cell;
        cell.Id = id;
        cell.X = id - 10;
        cell.TargetX = (cell.X + 1) % 3;
        level.Cells.push_back(cell);
    }
    return level;
}

TEST(SavedState, MovesEveryCellToItsSavedPlaceAndLock) {
    const LevelSaveState save{"levelpack3", 2, {{12, {0, 0}, false}, {10, {1, 0}, true}, {11, {2, 0}, false}}};
    const auto state = LevelState::Restored(ThreeCells(), save);
    ASSERT_TRUE(state);
    const Level level = state->LaidOut(ThreeCells());
    EXPECT_EQ(level.Cells[0].X, 1);
    EXPECT_TRUE(level.Cells[0].Locked);
    EXPECT_EQ(level.Cells[1].X, 2);
    EXPECT_EQ(level.Cells[2].X, 0);
}

TEST(SavedState, AStateThatDoesNotFitGivesNoBoard) {
    const std::vector<std::pair<const char*, LevelSaveState>> cases{
        {"one hex short", {"p", 1, {{10, {5, 5}, true}, {11, {6, 6}, false}}}},
        {"an id of no cell", {"p", 1, {{10, {5, 5}, true}, {11, {6, 6}, false}, {99, {7, 7}, false}}}},
        {"one cell named twice, another not at all",
         {"p", 1, {{10, {5, 5}, true}, {10, {6, 6}, false}, {12, {7, 7}, false}}}},
        {"two cells on one position", {"p", 1, {{10, {0, 0}, false}, {11, {0, 0}, false}, {12, {2, 0}, false}}}},
        {"a position the level does not have",
         {"p", 1, {{10, {0, 0}, false}, {11, {1, -1}, false}, {12, {2, 0}, false}}}},
        // Only a hint locks a cell, on its target: such a state was saved on another version of
        // the level, and the cell could never leave its wrong place.
        {"a cell locked off its target", {"p", 1, {{10, {0, 0}, true}, {11, {1, 0}, false}, {12, {2, 0}, false}}}},
    };
    for (const auto& [name, save] : cases) {
        EXPECT_FALSE(LevelState::Restored(ThreeCells(), save)) << name;
    }
}

}  // namespace
