#pragma once

#include "levels/Cell.h"

#include <vector>

namespace Engine::LevelPack {

// One puzzle; the cell order is the board's cell order.
class Level {
public:
    std::vector<Cell> Cells;

    bool operator==(const Level&) const = default;
};

}
