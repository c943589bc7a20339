#include "progress/HintCountManager.h"

#include <algorithm>
#include <limits>

namespace Engine {

HintCountManager::HintCountManager(Platform::PreferencesStore& store) : _store(store) { Load(); }

void HintCountManager::IncreaseHints(std::int32_t count) {
    // Saturate rather than wrap: a count that overflowed would read as no hints at all.
    const std::int64_t sum = std::int64_t(_hintCount) + count;
    _hintCount = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                    std::numeric_limits<std::int32_t>::max()));
    Save();
}

void HintCountManager::DecreaseOne() {
    _hintCount = std::max(_hintCount - 1, 0);
    Save();
}

void HintCountManager::Zero() {
    _hintCount = 0;
    Save();
}

void HintCountManager::Save() {
    _store.SetInt(Key, _hintCount);
    _store.Save();
}

// A negative count comes only from a damaged store; it would swallow the hints granted next.
void HintCountManager::Load() { _hintCount = std::max(_store.GetInt(Key, 0), 0); }

}  // namespace Engine
