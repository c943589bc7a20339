#pragma once

#include <string>
#include <utility>
#include <vector>

#include "levels/Level.h"

namespace Testing {

using BoardPosition = std::pair<int, int>;
using BoardSwap = std::pair<BoardPosition, BoardPosition>;

// Swaps that solve a level from its pack file: each sends the cell standing at a position to
// where it belongs, so a cycle of k misplaced cells takes k - 1 swaps. Locked cells already
// stand where they belong.
class SolvingSwaps {
public:
    static std::vector<BoardSwap> For(const Engine::LevelPack::Level& level);
    // After a hint has swapped the cell that belongs at `hinted` into it.
    static std::vector<BoardSwap> AfterHint(const Engine::LevelPack::Level& level, BoardPosition hinted);
    // The script line that taps a board position.
    static std::string TapHexLine(BoardPosition position);
};

}  // namespace Testing
