// The real program in real time, playing fixture levels with the local test ad network: an
// interstitial between levels when the schedule says so, and a network that always fails
// never holding the game up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/PreferencesStore.h"
#include "progress/EarnedHints.h"
#include "progress/LevelSaveStateSaver.h"
#include "tests/play/PlayScene.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/RunFolder.h"
#include "tests/support/StatsServer.h"

namespace {

namespace fs = std::filesystem;

class InterstitialRun : public testing::Test {
protected:
    void SetUp() override { Platform::TextResources::SetRoot(PlayTests::FixtureRoot()); }

    // Solves level `level` of the Huge fixture pack with its two known swaps, then presses Next.
    static std::string SolveAndGoOn(int level) {
        std::string script;
        for (const auto& [from, to] : PlayTests::SolvingSwaps(PlayTests::FileLevel("levelpack5", level))) {
            script += "tap-hex " + std::to_string(from.first) + " " + std::to_string(from.second) + "\nwait 0.2\n";
            script += "tap-hex " + std::to_string(to.first) + " " + std::to_string(to.second) + "\nwait 0.9\n";
        }
        return script + "wait 1.5\ntap-text Next\n";
    }

    // An ad is due after every solved level, loads in 0.2 s and closes itself after 1 s.
    Testing::ProcessResult Play(const std::string& loadPattern, const std::string& script,
                                const std::string& network = "test") {
        std::ofstream(dir / "settings.json")
            << R"({"adNetwork": ")" << network << R"(", "statsUrl": ")" << server.Url()
            << R"(", "interstitialLoadPattern": ")" << loadPattern
            << R"(", "adLoadLatencySeconds": 0.2, "headlessAdCloseSeconds": 1.0, "levelsSolvedTotalRequired": 1,)"
            << R"( "levelsSolvedInSessionRequired": 1, "levelsToShowAd": 1, "requiredSecondsBetweenAds": 0})";
        std::ofstream(dir / "run.txt") << script;
        return Testing::ProcessRunner::Run(
            QUILLORA_BINARY, {"--headless", "--scene", "Game", "--data-dir", (dir / "data").string(), "--resources",
                              PlayTests::FixtureRoot(), "--settings", (dir / "settings.json").string(), "--script",
                              (dir / "run.txt").string()});
    }
    int SavedLevel() {
        Platform::PreferencesStore store(dir / "data" / "prefs.sqlite3");
        const auto saved = Engine::LevelSaveState::LevelSaveStateSaver::Load(store);
        return saved ? saved->Level : 0;
    }
    long Count(const std::string& target) const {
        const auto targets = server.Targets();
        return std::count(targets.begin(), targets.end(), target);
    }

    Testing::RunFolder folder{"adsrun"};
    const fs::path& dir = folder.Path();
    RateTests::StatsServer server;
};

TEST_F(InterstitialRun, AnAdDueBetweenLevelsIsShownClosedAndTheNextLevelFollows) {
    const auto shot = dir / "ad.png";
    const auto result = Play("L", "wait 4\n" + SolveAndGoOn(1) + "wait 0.5\nscreenshot " + shot.string() +
                                      "\nwait 3\n" + SolveAndGoOn(2) + "wait 3\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(Count(RateTests::StatsServer::EventTarget("ad_interstitial")), 2);
    EXPECT_EQ(SavedLevel(), 3) << "after each ad the next level started";
}

// The build's own settings choose no network: where an ad would be due there is none, no
// consent form, and no ad event; the solves count toward an earned hint instead.
TEST_F(InterstitialRun, WithoutANetworkNoAdIsDueAndTheSolvesCountTowardAHint) {
    const auto result =
        Play("L", "wait 4\n" + SolveAndGoOn(1) + "wait 1\n" + SolveAndGoOn(2) + "wait 1\nquit\n", "none");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(SavedLevel(), 3);
    for (const auto& target : server.Targets()) {
        EXPECT_EQ(target.find("n=ad_"), std::string::npos) << target;
        EXPECT_EQ(target.find("n=rewarded"), std::string::npos) << target;
    }
    const auto targets = server.Targets();
    EXPECT_EQ(std::count_if(targets.begin(), targets.end(),
                            [](const auto& t) { return t.find("n=level_finished") != std::string::npos; }),
              2)
        << "the statistics did reach the server";
    Platform::PreferencesStore store(dir / "data" / "prefs.sqlite3");
    EXPECT_EQ(store.GetInt(Engine::EarnedHints::Key), 2);
}

TEST_F(InterstitialRun, ANetworkThatAlwaysFailsNeverHoldsTheGameUp) {
    const auto result = Play("E", "wait 4\n" + SolveAndGoOn(1) + "wait 1\n" + SolveAndGoOn(2) + "wait 1\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(Count(RateTests::StatsServer::EventTarget("ad_interstitial")), 0);
    EXPECT_EQ(SavedLevel(), 3);
}

}  // namespace
