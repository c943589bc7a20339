/*
 * Decides whether the rating question may be shown now, and stores the player's answer with its
 * time. The gate joins play counts, the stored answer, the days since it and a flag kept in
 * memory; recording an answer updates the last three.
 */
#include "progress/AskForRateManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/Time.h"

namespace Engine {

namespace {
constexpr int runsRequired = 5;
constexpr int solvedLevelsRequired = 20;
constexpr int daysBetweenAsks = 3;
constexpr std::int64_t utcMarker = std::int64_t(1) << 62;
constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t ticksPerDay = ticksPerSecond * 86'400;
constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
}  // namespace

AskForRateManager::AskForRateManager(ProgressManager& progressManager, PrefsManager& prefsManager,
                                     Platform::PreferencesStore& store)
    : _progressManager(progressManager), _prefsManager(prefsManager), _store(store) {}

bool AskForRateManager::CanAskForRate() { return CanAskForRateAndroid(); }

bool AskForRateManager::CanAskForRateAndroid() {
    // With nothing stored, the last two tests pass: the answer defaults to 1 and a missing time
    // counts as the largest int. The days must exceed 3, so 3 days and 23 hours still fail while 4
    // full days pass.
    return !_askedInThisSession && _prefsManager.GetTimesRun() >= runsRequired &&
           _progressManager.GetSolvedCountWithMadeLevels() >= solvedLevelsRequired &&
           _store.GetInt(AskAgainKey, 1) == 1 && GetDaysSinceAskedTime() > daysBetweenAsks;
}

void AskForRateManager::AskedForRate(bool askAgain) {
    _store.SetInt(AskAgainKey, askAgain ? 1 : 0);
    _store.SetString(AskedTimeKey, ToStoredTime(Platform::Time::UtcNow()));
    _store.Save();
    // Holds for the life of this object, even if the clock is moved ahead past the waiting days.
    _askedInThisSession = true;
}

std::int64_t AskForRateManager::TicksOf(std::chrono::system_clock::time_point utc) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, ticksPerSecond>>>(
            utc.time_since_epoch());
    return unixEpochTicks + sinceEpoch.count();
}

std::string AskForRateManager::ToStoredTime(std::chrono::system_clock::time_point utc) {
    // The marker bit lies above the tick bits of present-day times, so it can be masked off again
    // without loss: the Unix epoch is stored as 5233041986427387904.
    return std::to_string(TicksOf(utc) | utcMarker);
}

// A stored time that is not a number, or a negative one that this game never writes, is treated
// like none: the answer it belonged to is lost, and only "rate_ask_again" still decides.
int AskForRateManager::GetDaysSinceAskedTime() const {
    const std::string stored = _store.GetString(AskedTimeKey, "");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    if (stored.empty() || error != std::errc() || end != stored.data() + stored.size() || value < 0)
        return std::numeric_limits<int>::max();
    const std::int64_t askedTicks = value & ~utcMarker;
    // A clock set back before the stored time gives zero or a negative count, which keeps the
    // question away.
    const std::int64_t days = (TicksOf(Platform::Time::UtcNow()) - askedTicks) / ticksPerDay;
    return static_cast<int>(
        std::clamp<std::int64_t>(days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Engine
