#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "levels/LevelPacks.h"
#include "platform/PreferencesStore.h"
#include "progress/AskForRateManager.h"
#include "progress/PrefsManager.h"
#include "progress/ProgressManager.h"
#include "stats/QueryEncoder.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/RunFolder.h"
#include "tests/support/StatsServer.h"

namespace {

namespace fs = std::filesystem;
using RateTests::StatsServer;

// The real program, headless and in real time (statistics requests take real time), with its
// statistics sent to a loopback server.
class StatsEndToEnd : public testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) { return folder.Write(name, text); }
    fs::path PrefsFile() const { return folder.PrefsFile(); }

    Testing::ProcessResult Run(const std::string& script) {
        const auto settings = Write("settings.json", R"({"statsUrl": ")" + server.Url() +
                                                         R"(", "storePageUrl": "https://store.example.org/quillora",)"
                                                         R"( "moreGamesUrl": "https://store.example.org/varnholt"})");
        return Testing::ProcessRunner::Run(
            QUILLORA_BINARY, {"--headless", "--data-dir", folder.DataDir().string(), "--settings", settings.string(),
                              "--script", Write("run.txt", script).string()});
    }
    // Index of the first request the server saw that starts with `prefix`; -1 if none.
    long IndexOf(const std::string& prefix) const {
        const auto targets = server.Targets();
        const auto found =
            std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.starts_with(prefix); });
        return found == targets.end() ? -1 : found - targets.begin();
    }

    Testing::RunFolder folder{"rate"};
    StatsServer server;
};

TEST_F(StatsEndToEnd, AnAboutLinkReachesTheServerAfterTheSessionAndTheStartEvent) {
    const auto result = Run("wait 1\ntap-text About\ntap-text More games\nwait 2\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("open URL https://store.example.org/varnholt"), std::string::npos) << result.out;

    const long init = IndexOf("/init");
    const long start = IndexOf("/start?sk=abc123&gn=quilloraandroid&ft=20240101&sn=1&snd=1");
    const long startEvent = IndexOf(StatsServer::EventTarget("start", {"version", QUILLORA_VERSION}));
    const long about = IndexOf(StatsServer::EventTarget("about_games"));
    EXPECT_EQ(init, 0);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(startEvent, 2);
    EXPECT_GT(about, startEvent);
}

TEST_F(StatsEndToEnd, ASolvedLevelReachesTheServerAfterTheSession) {
    // The first level of the first pack, solved by the tutorial's two swaps.
    const auto result =
        Run("wait 1\ntap-text Levels\nwait 1\ntap-text Tiny\nwait 1\ntap-text 1\nwait 3\n"
            "tap-hex 1 -1\nwait 0.3\ntap-hex -1 0\nwait 1.2\ntap-hex 0 -1\nwait 0.3\ntap-hex 1 -1\n"
            "wait 3\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const long startEvent = IndexOf(StatsServer::EventTarget("start", {"version", QUILLORA_VERSION}));
    const long finished = IndexOf(
        StatsServer::EventTarget("level_finished", {"level", StatsClient::QueryEncoder::Escape("levelpack1 / 001")}));
    EXPECT_EQ(IndexOf("/init"), 0);
    EXPECT_EQ(startEvent, 2);
    EXPECT_GT(finished, startEvent);
}

TEST_F(StatsEndToEnd, AnEngagedPlayerRatesFromTheMainMenu) {
    {
        Platform::PreferencesStore store(PrefsFile());
        store.SetInt(Engine::PrefsManager::Key, 4);
        Engine::ProgressManager progress(store);
        for (int level = 1; level <= 20; ++level)
            progress.Solve(Engine::LevelPack::LevelPacks::GetLevelPacks().front(), level, 40);
        store.Save();
    }
    const auto result = Run("wait 1.5\ntap-text Rate now\nwait 2\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("open URL https://store.example.org/quillora"), std::string::npos) << result.out;
    EXPECT_GE(IndexOf(StatsServer::EventTarget("rate_ask", {"answer", "yes"})), 0);

    Platform::PreferencesStore store(PrefsFile());
    EXPECT_EQ(store.GetInt(Engine::AskForRateManager::AskAgainKey), 0);
    EXPECT_EQ(store.GetInt(Engine::PrefsManager::Key), 5);
}

}  // namespace
