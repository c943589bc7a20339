#pragma once

#include <cstdint>

#include "levels/MadeLevelPack.h"
#include "platform/PreferencesStore.h"

namespace Engine::Progress {

// A solve of a made level goes to its kind's record rather than the packs' progress: the
// daily record marks the level's day, the endless record counts the solve and keeps the best
// time of its size and grade; a first solve also joins the count of made levels solved.
class MadeLevelResults {
public:
    // How many made levels have been solved for the first time, for the schedules that count
    // solves: the interstitials' and the rate prompt's.
    static constexpr const char* SolvedKey = "made_levels_solved";
    struct Result {
        // The best time to show beside this solve's.
        std::int32_t BestSeconds = 0;
        // No solve of this level was recorded before (a level of the day may be played again).
        bool FirstSolve = false;
    };

    static Result Record(Platform::PreferencesStore& store, const LevelPack::MadeLevelPack& pack, std::int32_t seconds);
    static int SolvedCount(const Platform::PreferencesStore& store);
};

}  // namespace Engine::Progress
