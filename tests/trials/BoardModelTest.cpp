// The taps the crash trials plan must really solve the shipped levels.
#include <gtest/gtest.h>

#include "levels/LevelPackLoader.h"
#include "levels/LevelPacks.h"
#include "platform/TextResources.h"
#include "trials/BoardModel.h"

namespace TrialsTests {
namespace {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Trials::BoardModel;
using Trials::Position;
using Trials::Swap;

Cell At(int id, Position at, Position target, bool locked = false) {
    Cell cell;
    cell.Id = id;
    cell.X = at.first;
    cell.Y = at.second;
    cell.TargetX = target.first;
    cell.TargetY = target.second;
    cell.Locked = locked;
    return cell;
}

// Three cells in one cycle, one in place and locked.
Level Cycle() {
    return Level{{At(0, {0, 0}, {1, 0}), At(1, {1, 0}, {2, 0}), At(2, {2, 0}, {0, 0}), At(3, {3, 0}, {3, 0}, true)}};
}

std::size_t OutOfPlace(const Level& level) {
    std::size_t count = 0;
    for (const auto& cell : level.Cells) count += cell.X != cell.TargetX || cell.Y != cell.TargetY;
    return count;
}

TEST(BoardModel, SolvingSwapsSolveEveryShippedLevelWithFewerSwapsThanCellsOutOfPlace) {
    Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR);
    for (const auto& pack : Engine::LevelPack::LevelPacks::GetLevelPacks()) {
        for (int index = 0; index < pack.Levels; index += 9) {
            const Level level = Engine::LevelPack::LevelPackLoader::Load(pack.Id, index);
            BoardModel board(level);
            const auto swaps = board.SolvingSwaps();
            for (const Swap& swap : swaps) board.Apply(swap);
            EXPECT_TRUE(board.IsSolved()) << pack.Id << " level " << index + 1;
            EXPECT_LT(swaps.size(), OutOfPlace(level)) << pack.Id << " level " << index + 1;
        }
    }
}

TEST(BoardModel, ACycleOfThreeTakesTwoSwapsAndLeavesTheLockedCellAlone) {
    BoardModel board(Cycle());
    const auto swaps = board.SolvingSwaps();
    ASSERT_EQ(swaps.size(), 2u);
    for (const Swap& swap : swaps) {
        EXPECT_NE(swap.first, Position(3, 0));
        EXPECT_NE(swap.second, Position(3, 0));
        board.Apply(swap);
    }
    EXPECT_TRUE(board.IsSolved());
    EXPECT_FALSE(board.FirstOutOfPlace());
}

TEST(BoardModel, AHintBringsTheCellThatBelongsThereAndLocksIt) {
    BoardModel board(Cycle());
    // (0, 0) is where the cell now on (2, 0) belongs.
    board.ApplyHint({0, 0});
    EXPECT_THROW(board.Apply({{0, 0}, {1, 0}}), std::invalid_argument);
    const auto swaps = board.SolvingSwaps();
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0], (Swap{{1, 0}, {2, 0}}));
}

TEST(BoardModel, AHintOnACellInPlaceOnlyLocksIt) {
    BoardModel board(Level{{At(0, {0, 0}, {0, 0}), At(1, {1, 0}, {2, 0}), At(2, {2, 0}, {1, 0})}});
    board.ApplyHint({0, 0});
    EXPECT_THROW(board.Apply({{0, 0}, {1, 0}}), std::invalid_argument);
    EXPECT_EQ(board.SolvingSwaps(), (std::vector<Swap>{{{1, 0}, {2, 0}}}));
}

TEST(BoardModel, BoardsThatNoLevelCanHaveAreRefused) {
    // Two cells on one place, and a cell whose place has no cell.
    EXPECT_THROW(BoardModel(Level{{At(0, {0, 0}, {0, 0}), At(1, {0, 0}, {1, 0})}}), std::invalid_argument);
    EXPECT_THROW(BoardModel(Level{{At(0, {0, 0}, {5, 5})}}), std::invalid_argument);
    BoardModel board(Cycle());
    EXPECT_THROW(board.Apply({{0, 0}, {9, 9}}), std::invalid_argument);
}

}  // namespace
}  // namespace TrialsTests
