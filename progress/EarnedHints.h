#pragma once

#include <cstdint>

#include "platform/PreferencesStore.h"
#include "progress/HintCountManager.h"

namespace Engine {

// Hints earned by play, where no ad network offers them for watching: one for every few levels
// solved for the first time. The first solves toward the next hint are kept under their own
// key, so the count survives restarts; the caller counts a level only on its first solve and
// within the commit that records that solve, so no level is ever counted twice.
class EarnedHints {
public:
    static constexpr const char* Key = "earned_hint_solves";
    static constexpr std::int32_t SolvesPerHint = 5;

    EarnedHints(Platform::PreferencesStore& store, HintCountManager& hints);

    // A level solved for the first time; true when it earned a hint (added at once).
    bool CountFirstSolve();
    // First solves still missing for the next hint, 1 to SolvesPerHint.
    std::int32_t SolvesToNextHint() const;

private:
    std::int32_t Solves() const;

    Platform::PreferencesStore& _store;
    HintCountManager& _hints;
};

}  // namespace Engine
