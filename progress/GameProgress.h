#pragma once

#include <vector>

#include "progress/LevelPackProgress.h"

namespace Engine::Progress {

// The player's progress over every pack, in the order the packs were first asked about.
class GameProgress {
public:
    std::vector<LevelPackProgress> LevelPacksProgress;

    bool operator==(const GameProgress&) const = default;
};

}  // namespace Engine::Progress
