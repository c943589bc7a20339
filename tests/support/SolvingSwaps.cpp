#include "tests/support/SolvingSwaps.h"

#include <set>

#include "play/LevelState.h"

namespace Testing {

namespace {

using Game::HexUtils::HexPosition;
using Game::Play::LevelState;

// Position by position in order, the cell standing there trades places with the cell standing
// where it belongs, until the one that belongs there has arrived.
std::vector<BoardSwap> Solve(LevelState state) {
    std::set<HexPosition> positions;
    for (std::size_t cell = 0; cell < state.CellCount(); ++cell) positions.insert(state.PositionOf(cell));
    std::vector<BoardSwap> swaps;
    for (const HexPosition at : positions) {
        for (std::size_t cell = *state.CellAt(at); state.TargetOf(cell) != at; cell = *state.CellAt(at)) {
            const HexPosition to = state.TargetOf(cell);
            swaps.push_back({{at.x, at.y}, {to.x, to.y}});
            state = std::move(state).Swapped(cell, *state.CellAt(to));
        }
    }
    return swaps;
}

}  // namespace

std::vector<BoardSwap> SolvingSwaps::For(const Engine::LevelPack::Level& level) { return Solve(LevelState(level)); }

std::vector<BoardSwap> SolvingSwaps::AfterHint(const Engine::LevelPack::Level& level, BoardPosition hinted) {
    const LevelState state(level);
    return Solve(state.Hinted(*state.CellAt({hinted.first, hinted.second})));
}

std::string SolvingSwaps::TapHexLine(BoardPosition position) {
    return "tap-hex " + std::to_string(position.first) + " " + std::to_string(position.second) + "\n";
}

}  // namespace Testing
