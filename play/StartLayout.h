#pragma once

#include <cstdint>
#include <vector>

#include "hex/HexPosition.h"
#include "levels/Level.h"

namespace Game {

// Where the cells go when a level is started over: every movable cell back to its start
// position in the pack file, locked cells (file anchors and hint locks) where they are.
class StartLayout {
public:
    struct PlacedCell {
        std::int32_t Id = 0;
        HexUtils::HexPosition At;
        bool Locked = false;
    };

    // One position per board cell, in board order. A movable cell whose start position is held
    // by a locked cell takes one of the start positions the locked cells have left, in board
    // order on both sides: the first such cell gets the first free one. Cells the file does not
    // name stay where they are.
    static std::vector<HexUtils::HexPosition> Restart(const std::vector<PlacedCell>& board,
                                                      const Engine::LevelPack::Level& file);
};

}  // namespace Game
