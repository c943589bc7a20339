#pragma once

#include <string>
#include <string_view>

#include "progress/GameProgress.h"

namespace Engine::Progress {

// The stored JSON form of the progress: compact, keys in record order.
class ProgressSerializer {
public:
    static std::string Serialize(const GameProgress& gameProgress);
    // Throws std::invalid_argument when the text is not a JSON object.
    static GameProgress Deserialize(std::string_view serialized);
};

}  // namespace Engine::Progress
