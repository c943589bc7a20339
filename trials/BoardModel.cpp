#include "trials/BoardModel.h"

#include <stdexcept>
#include <string>

namespace Trials {

namespace {

std::string Describe(Position p) { return "(" + std::to_string(p.first) + ", " + std::to_string(p.second) + ")"; }

}  // namespace

BoardModel::BoardModel(const Engine::LevelPack::Level& level) {
    for (const auto& cell : level.Cells) {
        const bool added =
            _cells.emplace(Position{cell.X, cell.Y}, Standing{{cell.TargetX, cell.TargetY}, cell.Locked}).second;
        if (!added) throw std::invalid_argument("two cells stand on " + Describe({cell.X, cell.Y}));
    }
    for (const auto& [at, standing] : _cells)
        if (!_cells.contains(standing.target))
            throw std::invalid_argument("a cell belongs on " + Describe(standing.target) + ", where no cell stands");
}

BoardModel::Standing& BoardModel::At(Position position) {
    const auto found = _cells.find(position);
    if (found == _cells.end()) throw std::invalid_argument("no cell on " + Describe(position));
    return found->second;
}

void BoardModel::Apply(const Swap& swap) {
    Standing& first = At(swap.first);
    Standing& second = At(swap.second);
    if (first.locked || second.locked) throw std::invalid_argument("a locked cell cannot be swapped");
    std::swap(first, second);
}

void BoardModel::ApplyHint(Position selected) {
    if (At(selected).target != selected) {
        for (const auto& [at, standing] : _cells)
            if (standing.target == selected) {
                Apply({selected, at});
                break;
            }
    }
    At(selected).locked = true;
}

std::vector<Swap> BoardModel::SolvingSwaps() const {
    BoardModel board = *this;
    std::vector<Swap> swaps;
    for (auto& [at, standing] : board._cells) {
        // Each swap sends the cell standing here to its place, until the one that belongs here arrives.
        while (standing.target != at) {
            const Swap swap{at, standing.target};
            board.Apply(swap);
            swaps.push_back(swap);
        }
    }
    return swaps;
}

bool BoardModel::IsSolved() const {
    for (const auto& [at, standing] : _cells)
        if (standing.target != at) return false;
    return true;
}

std::optional<Position> BoardModel::FirstOutOfPlace() const {
    for (const auto& [at, standing] : _cells)
        if (!standing.locked && standing.target != at) return at;
    return std::nullopt;
}

}  // namespace Trials
