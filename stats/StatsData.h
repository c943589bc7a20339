#pragma once

#include <cstddef>
#include <string>

#include "platform/PreferencesStore.h"

namespace StatsClient {

// The statistics client's memory across runs: the first day, the session counters and the
// days for which "daily_playing" went out. Day stamps come from the server and are only
// stored and compared for equality. Every write is saved at once.
class StatsData {
public:
    static constexpr const char* KeyPrefix = "stats.";
    // Day stamps from the server are this many characters long.
    static constexpr std::size_t DayStampLength = 8;

    explicit StatsData(Platform::PreferencesStore& preferences) : _preferences(preferences) {}

    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue) const;
    void SetInt(const std::string& key, int value);

    // Records the first day; later days leave it alone. A stored first day that is no day stamp
    // (only a damaged store holds one) is replaced, or every session start would send it.
    void Init(const std::string& todayDate);
    // Counts one session start, beginning a new day when the stamp differs from the stored one.
    void UpdateSessions(const std::string& todayDate);

    int GetSessionNumber() const;
    int GetSessionNumberToday() const;
    std::string GetFirstTime() const;
    std::string GetLastDailyPlayingDate() const;
    void SetLastDailyPlayingDate(const std::string& date);
    int GetDailyPlayingDayCount() const;
    void SetDailyPlayingDayCount(int count);

    // One more than a stored counter; a damaged one at the ceiling stays there instead of
    // wrapping negative.
    static int NextCount(int count);

private:
    int GetCount(const std::string& key) const;

    Platform::PreferencesStore& _preferences;
};

}  // namespace StatsClient
