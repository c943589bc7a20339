#include "progress/PrefsManager.h"

#include <algorithm>
#include <limits>

namespace Engine {

// A negative count comes only from a damaged store: it reads as a first launch.
std::int32_t PrefsManager::GetTimesRun() const { return std::max(_store.GetInt(Key, 0), 0); }

void PrefsManager::SetTimesRun(std::int32_t timesRun) {
    _store.SetInt(Key, timesRun);
    _store.Save();
}

void PrefsManager::IncreaseTimesRun() {
    const std::int32_t timesRun = GetTimesRun();
    // The counter only grows; at its ceiling it stays there instead of wrapping negative.
    SetTimesRun(timesRun == std::numeric_limits<std::int32_t>::max() ? timesRun : timesRun + 1);
}

}  // namespace Engine
