#pragma once

#include <cstdint>

#include "platform/PreferencesStore.h"

namespace Engine {

// The run counter: how many times the game was started on this install ("times_run").
class PrefsManager {
public:
    static constexpr const char* Key = "times_run";

    explicit PrefsManager(Platform::PreferencesStore& store) : _store(store) {}

    std::int32_t GetTimesRun() const;
    void SetTimesRun(std::int32_t timesRun);
    void IncreaseTimesRun();

private:
    Platform::PreferencesStore& _store;
};

}  // namespace Engine
