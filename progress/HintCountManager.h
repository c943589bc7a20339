#pragma once

#include <cstdint>

#include "platform/PreferencesStore.h"

namespace Engine {

// The hints the player owns, kept under "hint_count"; every change is saved at once.
class HintCountManager {
public:
    static constexpr const char* Key = "hint_count";
    // Granted once, on the very first run.
    static constexpr std::int32_t FirstRunHints = 3;

    explicit HintCountManager(Platform::PreferencesStore& store);

    void IncreaseHints(std::int32_t count);
    void DecreaseOne();
    void Zero();
    std::int32_t GetCount() const { return _hintCount; }

private:
    void Save();
    void Load();

    Platform::PreferencesStore& _store;
    std::int32_t _hintCount = 0;
};

}  // namespace Engine
