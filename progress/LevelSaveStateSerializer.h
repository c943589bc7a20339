#pragma once

#include <string>
#include <string_view>

#include "progress/LevelSaveState.h"

namespace Engine::LevelSaveState {

// The stored JSON form of a saved level: compact, keys in record order.
class LevelSaveStateSerializer {
public:
    static std::string Serialize(const LevelSaveState& saveState);
    // Throws std::invalid_argument when the text is not a JSON object.
    static LevelSaveState Deserialize(std::string_view serialized);
};

}  // namespace Engine::LevelSaveState
