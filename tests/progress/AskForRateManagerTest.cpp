#include <gtest/gtest.h>

#include <chrono>

#include "levels/LevelPacks.h"
#include "platform/PreferencesStore.h"
#include "platform/Time.h"
#include "progress/AskForRateManager.h"
#include "progress/MadeLevelResults.h"

namespace {

using namespace std::chrono_literals;
using Engine::AskForRateManager;

class RatePrompt : public testing::Test {
protected:
    void SetUp() override {
        Platform::Time::SetUtcClock([this] { return now; });
    }
    void TearDown() override { Platform::Time::SetUtcClock(nullptr); }

    void Given(int timesRun, int solvedLevels) {
        prefs.SetTimesRun(timesRun);
        const auto pack = Engine::LevelPack::LevelPacks::GetLevelPacks().at(0);
        for (int level = 1; level <= solvedLevels; ++level) progress.Solve(pack, level, 10);
    }

    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 1} + 9h;
    Platform::PreferencesStore store = Platform::PreferencesStore::InMemory();
    Engine::ProgressManager progress{store};
    Engine::PrefsManager prefs{store};
};

TEST_F(RatePrompt, NeedsFiveRunsAndTwentySolvedLevels) {
    struct Case {
        int runs, solved;
        bool asks;
    };
    for (const Case c : {Case{4, 100, false}, Case{5, 19, false}, Case{5, 20, true}, Case{9, 30, true}}) {
        auto fresh = Platform::PreferencesStore::InMemory();
        Engine::ProgressManager p(fresh);
        Engine::PrefsManager r(fresh);
        r.SetTimesRun(c.runs);
        for (int level = 1; level <= c.solved; ++level)
            p.Solve(Engine::LevelPack::LevelPacks::GetLevelPacks().at(level % 5), level, 1);
        EXPECT_EQ(AskForRateManager(p, r, fresh).CanAskForRate(), c.asks)
            << c.runs << " runs, " << c.solved << " solved";
    }
}

// Levels made on the device count as the packs' levels do: nineteen of the packs and one made.
TEST_F(RatePrompt, MadeLevelsSolvedCountTowardTheTwenty) {
    Given(5, 19);
    EXPECT_FALSE(AskForRateManager(progress, prefs, store).CanAskForRate());
    store.SetInt(Engine::Progress::MadeLevelResults::SolvedKey, 1);
    EXPECT_TRUE(AskForRateManager(progress, prefs, store).CanAskForRate());
}

TEST_F(RatePrompt, AskAgainWaitsForMoreThanThreeWholeDaysAndALaterRun) {
    Given(5, 20);
    AskForRateManager manager(progress, prefs, store);
    ASSERT_TRUE(manager.CanAskForRate());
    manager.AskedForRate(true);
    EXPECT_FALSE(manager.CanAskForRate()) << "not again in the same run";

    now += 96h - 1min;
    EXPECT_FALSE(AskForRateManager(progress, prefs, store).CanAskForRate()) << "3 days and 23 hours are not enough";
    now += 1min;
    EXPECT_TRUE(AskForRateManager(progress, prefs, store).CanAskForRate());
}

TEST_F(RatePrompt, YesOrNoEndsThePromptForGood) {
    Given(5, 20);
    AskForRateManager(progress, prefs, store).AskedForRate(false);
    EXPECT_EQ(store.GetInt("rate_ask_again"), 0);
    now += 24h * 365;
    EXPECT_FALSE(AskForRateManager(progress, prefs, store).CanAskForRate());
}

TEST_F(RatePrompt, TheAnswerTimeIsStoredAsMarkedUtcTicks) {
    const auto epoch = std::chrono::system_clock::time_point{};
    EXPECT_EQ(AskForRateManager::ToStoredTime(epoch), std::to_string(621355968000000000LL | (1LL << 62)));
    Given(5, 20);
    AskForRateManager(progress, prefs, store).AskedForRate(true);
    EXPECT_EQ(store.GetString("rate_asked_time"), AskForRateManager::ToStoredTime(now));
}

TEST_F(RatePrompt, AnAnswerTimeInTheFutureOrUnreadable) {
    Given(5, 20);
    store.SetString("rate_asked_time", AskForRateManager::ToStoredTime(now + 240h));
    EXPECT_FALSE(AskForRateManager(progress, prefs, store).CanAskForRate());
    store.SetString("rate_asked_time", "yesterday");
    EXPECT_TRUE(AskForRateManager(progress, prefs, store).CanAskForRate());
}

}  // namespace
