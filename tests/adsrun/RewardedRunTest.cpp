// The real program in real time: a player without hints watches a rewarded test ad from the
// no-hints dialog and the three hints it grants are stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/PreferencesStore.h"
#include "tests/play/PlayScene.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/RunFolder.h"

namespace {

namespace fs = std::filesystem;

class RewardedRun : public testing::Test {
protected:
    void SetUp() override {
        // A returning player who has used up every hint.
        Platform::PreferencesStore store(dir / "data" / "prefs.sqlite3");
        store.SetInt("times_run", 5);
        store.SetInt("hint_count", 0);
        store.Save();
    }
    Testing::ProcessResult Play(const std::string& showPattern) {
        std::ofstream(dir / "settings.json") << R"({"adNetwork": "test", "rewardedShowPattern": ")" << showPattern
                                             << R"(", "adLoadLatencySeconds": 0.2, "headlessAdCloseSeconds": 1.0})";
        std::ofstream(dir / "run.txt") << "wait 4\ntap-object HintButton\nwait 1\ntap-text Watch video\nwait 3\nquit\n";
        return Testing::ProcessRunner::Run(
            QUILLORA_BINARY, {"--headless", "--scene", "Game", "--data-dir", (dir / "data").string(), "--resources",
                              PlayTests::FixtureRoot(), "--settings", (dir / "settings.json").string(), "--script",
                              (dir / "run.txt").string()});
    }
    int StoredHints() { return Platform::PreferencesStore(dir / "data" / "prefs.sqlite3").GetInt("hint_count", -1); }

    Testing::RunFolder folder{"rewarded"};
    const fs::path& dir = folder.Path();
};

TEST_F(RewardedRun, AWatchedAdGrantsThreeHints) {
    const auto result = Play("S");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(StoredHints(), 3);
}

TEST_F(RewardedRun, AnAdClosedEarlyGrantsNothing) {
    const auto result = Play("C");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(StoredHints(), 0);
}

}  // namespace
