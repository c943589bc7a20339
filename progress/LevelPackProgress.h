#pragma once

#include <string>
#include <vector>

#include "progress/LevelProgress.h"

namespace Engine::Progress {

// The levels of one pack that have ever been asked about, in creation order.
class LevelPackProgress {
public:
    std::string LevelPackId;
    std::vector<LevelProgress> LevelsProgress;

    bool operator==(const LevelPackProgress&) const = default;
};

}  // namespace Engine::Progress
