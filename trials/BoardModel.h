#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "levels/Level.h"

namespace Trials {

using Position = std::pair<int, int>;

struct Swap {
    Position first;
    Position second;
    bool operator==(const Swap&) const = default;
};

// Where every cell of a level stands, where it belongs and whether it is locked: enough to plan
// the taps that solve the board and to follow what swaps and hints do to it.
class BoardModel {
public:
    explicit BoardModel(const Engine::LevelPack::Level& level);

    void Apply(const Swap& swap);
    // The cell that belongs at `selected` is swapped into it and locked there.
    void ApplyHint(Position selected);

    // Swaps of movable cells that put every cell where it belongs, each putting at least one
    // cell in place, so there are fewer swaps than cells out of place.
    std::vector<Swap> SolvingSwaps() const;
    bool IsSolved() const;
    // A movable cell that stands away from its place, if any.
    std::optional<Position> FirstOutOfPlace() const;

private:
    struct Standing {
        Position target;
        bool locked = false;
    };
    Standing& At(Position position);
    std::map<Position, Standing> _cells;
};

}  // namespace Trials
