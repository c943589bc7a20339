// A store whose plain values are damaged: each key the game reads as a number or a short text
// is missing, of any of the three stored types, or holds any value. The readers built on them
// must keep their documented ranges, never overflow, and write back values they read again.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "levels/LevelPacks.h"
#include "platform/PreferencesStore.h"
#include "platform/WindowGeometry.h"
#include "progress/AskForRateManager.h"
#include "progress/HintCountManager.h"
#include "progress/PrefsManager.h"
#include "progress/ProgressManager.h"
#include "stats/StatsData.h"

namespace {

constexpr const char* keys[] = {
    Engine::HintCountManager::Key,
    Engine::PrefsManager::Key,
    Engine::AskForRateManager::AskAgainKey,
    Engine::AskForRateManager::AskedTimeKey,
    Platform::WindowGeometry::Key,
    "stats.first-time",
    "stats.current-day",
    "stats.session-number",
    "stats.session-number-today",
    "stats.last-daily-playing-date",
    "stats.daily-playing-daycount",
    "progress",
};

void FillStore(FuzzedDataProvider& input, Platform::PreferencesStore& store) {
    for (const char* key : keys) {
        switch (input.ConsumeIntegralInRange(0, 3)) {
            case 1:
                store.SetInt(key, input.ConsumeIntegral<int>());
                break;
            case 2:
                store.SetFloat(key, input.ConsumeFloatingPoint<float>());
                break;
            case 3:
                store.SetString(key, input.ConsumeRandomLengthString(64));
                break;
            default:
                break;
        }
    }
}

// Hints never go below zero on a spend and never wrap on a gift; the store holds the count.
void CheckHints(Platform::PreferencesStore& store, std::int32_t gift) {
    Engine::HintCountManager hints(store);
    const std::int64_t before = hints.GetCount();
    hints.DecreaseOne();
    if (hints.GetCount() != std::max<std::int64_t>(before - 1, 0)) __builtin_trap();
    const std::int64_t spent = hints.GetCount();
    hints.IncreaseHints(gift);
    const std::int64_t expected = std::clamp<std::int64_t>(spent + gift, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max());
    if (hints.GetCount() != expected || store.GetInt(Engine::HintCountManager::Key, -1) != hints.GetCount())
        __builtin_trap();
}

void CheckTimesRun(Platform::PreferencesStore& store) {
    Engine::PrefsManager prefs(store);
    const std::int32_t before = prefs.GetTimesRun();
    prefs.IncreaseTimesRun();
    if (prefs.GetTimesRun() < before ||
        (before < std::numeric_limits<std::int32_t>::max() && prefs.GetTimesRun() != before + 1))
        __builtin_trap();
}

// Session counters only grow, and a new day starts its own count at one.
void CheckSessions(Platform::PreferencesStore& store, const std::string& today) {
    StatsClient::StatsData stats(store);
    const int total = stats.GetSessionNumber();
    const int sessionsToday = stats.GetSessionNumberToday();
    const bool sameDay = store.GetString("stats.current-day", "") == today;
    stats.Init(today);
    stats.UpdateSessions(today);
    constexpr int ceiling = std::numeric_limits<int>::max();
    if (stats.GetSessionNumber() <= total && total != ceiling) __builtin_trap();
    if (sameDay ? stats.GetSessionNumberToday() <= sessionsToday && sessionsToday != ceiling
                : stats.GetSessionNumberToday() != 1)
        __builtin_trap();
    if (stats.GetFirstTime().empty()) __builtin_trap();
}

void CheckWindowGeometry(const Platform::PreferencesStore& store) {
    const auto geometry = Platform::WindowGeometry::Load(store);
    if (!geometry) return;
    constexpr int side = Platform::WindowGeometry::MaximumSide;
    if (geometry->width < 1 || geometry->width > side || geometry->height < 1 || geometry->height > side ||
        std::abs(geometry->x) > side || std::abs(geometry->y) > side)
        __builtin_trap();
    if (Platform::WindowGeometry::Parse(geometry->ToText()) != geometry) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    auto store = Platform::PreferencesStore::InMemory();
    FillStore(input, store);
    const auto gift = input.ConsumeIntegral<std::int32_t>();
    // The server's day stamp is never empty; an empty answer ends the session before this.
    std::string today = input.ConsumeRandomLengthString(16);
    if (today.empty()) today = "20240101";

    CheckWindowGeometry(store);
    Engine::ProgressManager progress(store);
    // The rate prompt reads its stored time only for an engaged player.
    if (input.ConsumeBool()) {
        const auto pack = Engine::LevelPack::LevelPacks::GetLevelPacks().front();
        for (std::int32_t level = 1; level <= 20; ++level) progress.Solve(pack, level, 1);
    }
    Engine::PrefsManager prefs(store);
    Engine::AskForRateManager rate(progress, prefs, store);
    rate.CanAskForRate();
    CheckHints(store, gift);
    CheckTimesRun(store);
    CheckSessions(store, today);
    return 0;
}
