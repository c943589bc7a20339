// The readers of stored counts and times, each given values only a damaged store holds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "levels/LevelPacks.h"
#include "platform/PreferencesStore.h"
#include "platform/Time.h"
#include "progress/AskForRateManager.h"
#include "progress/HintCountManager.h"
#include "progress/LevelSwapsSaver.h"
#include "progress/PrefsManager.h"
#include "progress/ProgressManager.h"
#include "stats/StatsData.h"

namespace DamagedTests {
namespace {

using Engine::AskForRateManager;
using Engine::HintCountManager;
using Engine::PrefsManager;
constexpr std::int32_t ceiling = std::numeric_limits<std::int32_t>::max();

TEST(DamagedRunCounter, ANegativeCountReadsAsAFirstLaunchAndCountsFromThere) {
    const struct {
        std::int32_t stored;
        std::int32_t read;
        std::int32_t afterIncrease;
    } cases[] = {{-5, 0, 1}, {std::numeric_limits<std::int32_t>::min(), 0, 1}, {4, 4, 5}, {ceiling, ceiling, ceiling}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto store = Platform::PreferencesStore::InMemory();
        store.SetInt(PrefsManager::Key, c.stored);
        PrefsManager counter(store);
        EXPECT_EQ(counter.GetTimesRun(), c.read);
        counter.IncreaseTimesRun();
        EXPECT_EQ(store.GetInt(PrefsManager::Key), c.afterIncrease);
    }
}

TEST(DamagedHintCount, ANegativeCountReadsAsNoneSoGrantedHintsAreNotSwallowed) {
    const struct {
        std::int32_t stored;
        std::int32_t read;
        std::int32_t afterGrant;
    } cases[] = {
        {-7, 0, 3}, {std::numeric_limits<std::int32_t>::min(), 0, 3}, {2, 2, 5}, {ceiling - 1, ceiling - 1, ceiling}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto store = Platform::PreferencesStore::InMemory();
        store.SetInt(HintCountManager::Key, c.stored);
        HintCountManager hints(store);
        EXPECT_EQ(hints.GetCount(), c.read);
        hints.IncreaseHints(3);
        EXPECT_EQ(store.GetInt(HintCountManager::Key), c.afterGrant);
    }
}

// The first day goes out with every session start; one the server could not have handed out
// would switch the statistics off for good.
TEST(DamagedFirstDay, AStoredFirstDayThatIsNoDayStampIsReplacedByToday) {
    const struct {
        std::string stored;
        std::string after;
    } cases[] = {
        {"20231201", "20231201"},
        {"\xc3\xa4\xc3\xb6\xc3\xbc"
         "1234a",
         "\xc3\xa4\xc3\xb6\xc3\xbc"
         "1234a"},  // eight characters, not bytes
        {"", "20240101"},
        {"2023", "20240101"},
        {"202312011", "20240101"},
        {std::string(10 * 1024 * 1024, 'x'), "20240101"},
        {"2023120\xff", "20240101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.substr(0, 16));
        auto store = Platform::PreferencesStore::InMemory();
        store.SetString("stats.first-time", c.stored);
        StatsClient::StatsData data(store);
        data.Init("20240101");
        EXPECT_EQ(data.GetFirstTime(), c.after);
    }
}

TEST(DamagedStatsCounters, NegativeCountersReadAsZero) {
    auto store = Platform::PreferencesStore::InMemory();
    store.SetInt("stats.session-number", -9);
    store.SetInt("stats.session-number-today", std::numeric_limits<int>::min());
    store.SetInt("stats.daily-playing-daycount", -3);
    const StatsClient::StatsData data(store);
    EXPECT_EQ(data.GetSessionNumber(), 0);
    EXPECT_EQ(data.GetSessionNumberToday(), 0);
    EXPECT_EQ(data.GetDailyPlayingDayCount(), 0);
}

TEST(DamagedSwapCount, ACountAtTheIntCeilingReadsAsUnknown) {
    using Engine::Progress::LevelSwapsSaver;
    const struct {
        std::int32_t stored;
        bool known;
    } cases[] = {{ceiling, false}, {ceiling - 1, true}, {0, true}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto store = Platform::PreferencesStore::InMemory();
        LevelSwapsSaver::Write(store, {"levelpack1", 3, c.stored});
        const auto loaded = LevelSwapsSaver::Load(store);
        EXPECT_EQ(loaded.has_value(), c.known);
        if (loaded) {
            EXPECT_EQ(loaded->Swaps, c.stored);
        }
    }
}

// An engaged player whose last answer time is damaged: the prompt's other conditions all hold.
class DamagedRateTime : public testing::Test {
protected:
    void SetUp() override {
        Platform::Time::SetUtcClock([] { return now; });
        store.SetInt(PrefsManager::Key, 9);
        const auto pack = Engine::LevelPack::LevelPacks::GetLevelPacks().front();
        for (int level = 1; level <= 20; ++level) progress.Solve(pack, level, 30);
    }
    void TearDown() override { Platform::Time::SetUtcClock(nullptr); }

    bool CanAskWith(const std::string& stored) {
        store.SetString(AskForRateManager::AskedTimeKey, stored);
        return AskForRateManager(progress, prefs, store).CanAskForRate();
    }
    static std::string DaysAgo(int days) {
        return AskForRateManager::ToStoredTime(now - std::chrono::hours(24 * days));
    }

    static inline const std::chrono::system_clock::time_point now =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14};
    Platform::PreferencesStore store = Platform::PreferencesStore::InMemory();
    Engine::ProgressManager progress{store};
    PrefsManager prefs{store};
};

TEST_F(DamagedRateTime, ANegativeTimeReadsAsNeverAskedLikeAnyUnreadableOne) {
    const struct {
        std::string stored;
        bool canAsk;
    } cases[] = {
        {"-9223372036854775808", true},  // the lowest value: the day arithmetic would overflow
        {"-1", true},
        {"-" + DaysAgo(1), true},
        {"99999999999999999999", true},  // beyond 64 bits
        {"1e308", true},
        {DaysAgo(1), false},
        {DaysAgo(5), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(CanAskWith(c.stored), c.canAsk);
    }
}

}  // namespace
}  // namespace DamagedTests
