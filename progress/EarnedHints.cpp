#include "progress/EarnedHints.h"

#include <algorithm>

namespace Engine {

EarnedHints::EarnedHints(Platform::PreferencesStore& store, HintCountManager& hints) : _store(store), _hints(hints) {}

// A damaged value reads as the nearest count the game could have written.
std::int32_t EarnedHints::Solves() const { return std::clamp(_store.GetInt(Key, 0), 0, SolvesPerHint - 1); }

bool EarnedHints::CountFirstSolve() {
    const std::int32_t solves = Solves() + 1;
    const bool earned = solves == SolvesPerHint;
    _store.SetInt(Key, earned ? 0 : solves);
    if (earned)
        _hints.IncreaseHints(1);
    else
        _store.Save();
    return earned;
}

std::int32_t EarnedHints::SolvesToNextHint() const { return SolvesPerHint - Solves(); }

}  // namespace Engine
