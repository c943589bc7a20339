#pragma once

#include <cstdint>
#include <utility>

namespace Engine::LevelSaveState {

// Where one hex cell stood in a saved board and whether it was locked.
class SavedHex {
public:
    std::int32_t Id = 0;
    std::pair<std::int32_t, std::int32_t> Coords;
    bool Locked = false;

    bool operator==(const SavedHex&) const = default;
};

}  // namespace Engine::LevelSaveState
