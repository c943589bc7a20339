#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progress/SavedHex.h"

namespace Engine::LevelSaveState {

// The level to continue: a board state (every hex cell) or, with no hexes, a marker for the
// level after the one just finished.
class LevelSaveState {
public:
    std::string LevelPackId;
    std::int32_t Level = 0;
    std::vector<SavedHex> Hexes;

    bool operator==(const LevelSaveState&) const = default;
};

}  // namespace Engine::LevelSaveState
