#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "levelgen/lib/ParSolver.h"
#include "levelgen/lib/Rng.h"
#include "levelgen/lib/Scrambler.h"
#include "tests/support/SolvingSwaps.h"

namespace LevelGen {
namespace {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;

// Swaps that take every cell to its own target: the cells out of place less the cycles.
int SwapsToOwnTargets(const Level& level) { return static_cast<int>(Testing::SolvingSwaps::For(level).size()); }

// A row of `cells` cells, each starting one place to the right of its target: one long cycle.
Level OneLongCycle(int cells) {
    Level level;
    for (int index = 0; index < cells; ++index) {
        level.Cells.push_back(Cell{.Id = index,
                                   .X = (index + 1) % cells,
                                   .Y = 0,
                                   .TargetX = index,
                                   .TargetY = 0,
                                   .Lines = {},
                                   .Locked = false});
    }
    return level;
}

TEST(ScramblerTest, LimitSwapsSplitsCyclesUntilTheLimitAndMovesEveryCell) {
    for (const int limit : {20, 16, 14}) {
        Level level = OneLongCycle(21);
        Rng rng(static_cast<std::uint64_t>(limit));
        Scrambler::LimitSwaps(level, limit, rng);
        EXPECT_EQ(SwapsToOwnTargets(level), limit);
        std::set<std::pair<int, int>> starts;
        for (const Cell& cell : level.Cells) {
            EXPECT_FALSE(cell.X == cell.TargetX && cell.Y == cell.TargetY) << "cell " << cell.Id << " left in place";
            starts.insert({cell.X, cell.Y});
        }
        EXPECT_EQ(starts.size(), level.Cells.size()) << "every position still holds one cell";
    }
}

TEST(ScramblerTest, LimitSwapsLeavesAStartWithinTheLimitAsItWas) {
    Level level = OneLongCycle(8);
    const Level before = level;
    Rng rng(1);
    Rng untouched(1);
    Scrambler::LimitSwaps(level, 7, rng);
    EXPECT_TRUE(level == before);
    EXPECT_EQ(rng.Next(), untouched.Next()) << "nothing drawn, so the levels after it stay as they were";
}

}  // namespace
}  // namespace LevelGen
