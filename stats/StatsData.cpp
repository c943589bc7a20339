#include "stats/StatsData.h"

#include <algorithm>
#include <limits>

#include "stats/Utf8.h"

namespace StatsClient {

namespace {
constexpr const char* firstTimeKey = "first-time";
constexpr const char* currentDayKey = "current-day";
constexpr const char* sessionNumberKey = "session-number";
constexpr const char* sessionNumberTodayKey = "session-number-today";
constexpr const char* lastDailyPlayingDateKey = "last-daily-playing-date";
constexpr const char* dailyPlayingDayCountKey = "daily-playing-daycount";

std::string Stored(const std::string& key) { return StatsData::KeyPrefix + key; }

bool IsDayStamp(const std::string& text) {
    return Utf8::IsValid(text) && Utf8::CharacterStarts(text).size() == StatsData::DayStampLength;
}
}  // namespace

std::string StatsData::GetString(const std::string& key, const std::string& defaultValue) const {
    return _preferences.GetString(Stored(key), defaultValue);
}

void StatsData::SetString(const std::string& key, const std::string& value) {
    _preferences.SetString(Stored(key), value);
    _preferences.Save();
}

int StatsData::GetInt(const std::string& key, int defaultValue) const {
    return _preferences.GetInt(Stored(key), defaultValue);
}

void StatsData::SetInt(const std::string& key, int value) {
    _preferences.SetInt(Stored(key), value);
    _preferences.Save();
}

void StatsData::Init(const std::string& todayDate) {
    if (!IsDayStamp(GetFirstTime())) SetString(firstTimeKey, todayDate);
}

void StatsData::UpdateSessions(const std::string& todayDate) {
    if (GetString(currentDayKey, "") != todayDate) {
        SetString(currentDayKey, todayDate);
        SetInt(sessionNumberTodayKey, 0);
    }
    SetInt(sessionNumberTodayKey, NextCount(GetSessionNumberToday()));
    SetInt(sessionNumberKey, NextCount(GetSessionNumber()));
}

// Counters start at 0; a negative one comes only from a damaged store and reads as 0.
int StatsData::GetCount(const std::string& key) const { return std::max(GetInt(key, 0), 0); }

int StatsData::GetSessionNumber() const { return GetCount(sessionNumberKey); }

int StatsData::GetSessionNumberToday() const { return GetCount(sessionNumberTodayKey); }

std::string StatsData::GetFirstTime() const { return GetString(firstTimeKey, ""); }

std::string StatsData::GetLastDailyPlayingDate() const { return GetString(lastDailyPlayingDateKey, ""); }

void StatsData::SetLastDailyPlayingDate(const std::string& date) { SetString(lastDailyPlayingDateKey, date); }

int StatsData::GetDailyPlayingDayCount() const { return GetCount(dailyPlayingDayCountKey); }

void StatsData::SetDailyPlayingDayCount(int count) { SetInt(dailyPlayingDayCountKey, count); }

int StatsData::NextCount(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }

}  // namespace StatsClient
