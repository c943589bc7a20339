/*
 * Works out swaps from a map of where the cell at each position belongs, and formats positions as
 * script lines.
 */
#include "tests/support/SolvingSwaps.h"

#include <map>

namespace Testing {

namespace {

using TargetAt = std::map<BoardPosition, BoardPosition>;  // position -> where its cell belongs

TargetAt Targets(const Engine::LevelPack::Level& level) {
    TargetAt targetAt;
    for (const auto& cell : level.Cells) targetAt[{cell.X, cell.Y}] = {cell.TargetX, cell.TargetY};
    return targetAt;
}

std::vector<BoardSwap> Solve(TargetAt targetAt) {
    std::vector<BoardSwap> swaps;
    for (auto& [at, target] : targetAt)
        while (target != at) {
            // Copies, because `target` refers into the map and changes with the swap. With A->B,
            // B->C, C->A, swapping A and B settles B and leaves A->C; swapping A and C settles
            // both: two swaps for three cells.
            const BoardPosition from = at, to = target;
            swaps.push_back({from, to});
            std::swap(targetAt[from], targetAt[to]);
        }
    return swaps;
}

}  // namespace

std::vector<BoardSwap> SolvingSwaps::For(const Engine::LevelPack::Level& level) { return Solve(Targets(level)); }

std::vector<BoardSwap> SolvingSwaps::AfterHint(const Engine::LevelPack::Level& level, BoardPosition hinted) {
    TargetAt targetAt = Targets(level);
    for (const auto& [at, target] : targetAt)
        if (target == hinted) {
            // Replays the hint's swap on the map, so the solution starts from the board as it
            // stands afterwards.
            std::swap(targetAt[at], targetAt[hinted]);
            break;
        }
    return Solve(targetAt);
}

std::string SolvingSwaps::TapHexLine(BoardPosition position) {
    return "tap-hex " + std::to_string(position.first) + " " + std::to_string(position.second) + "\n";
}

}  // namespace Testing
