#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/PreferencesStore.h"
#include "progress/PrefsManager.h"
#include "progress/ProgressManager.h"

namespace Engine {

// When to ask an engaged player to rate the game, and what they answered.
class AskForRateManager {
public:
    static constexpr const char* AskAgainKey = "rate_ask_again";
    static constexpr const char* AskedTimeKey = "rate_asked_time";

    AskForRateManager(ProgressManager& progressManager, PrefsManager& prefsManager, Platform::PreferencesStore& store);

    bool CanAskForRate();
    void AskedForRate(bool askAgain);

    // The stored form of a UTC time: 100 ns ticks since 0001-01-01 with bit 62 marking UTC.
    static std::string ToStoredTime(std::chrono::system_clock::time_point utc);
    static std::int64_t TicksOf(std::chrono::system_clock::time_point utc);

private:
    int GetDaysSinceAskedTime() const;
    bool CanAskForRateAndroid();

    ProgressManager& _progressManager;
    PrefsManager& _prefsManager;
    Platform::PreferencesStore& _store;
    bool _askedInThisSession = false;
};

}  // namespace Engine
