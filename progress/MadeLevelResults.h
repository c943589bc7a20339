#pragma once

#include <cstdint>

#include "levels/MadeLevelPack.h"
#include "platform/PreferencesStore.h"

namespace Engine::Progress {

// A solve of a made level goes to its kind's record rather than the packs' progress: the
// daily record marks the level's day, the endless record counts the solve and keeps the best
// time of its size and grade.
class MadeLevelResults {
public:
    struct Result {
        // The best time to show beside this solve's.
        std::int32_t BestSeconds = 0;
        // No solve of this level was recorded before (a level of the day may be played again).
        bool FirstSolve = false;
    };

    static Result Record(Platform::PreferencesStore& store, const LevelPack::MadeLevelPack& pack, std::int32_t seconds);
};

}  // namespace Engine::Progress
