#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "levelgen/lib/MadeLevels.h"
#include "platform/PreferencesStore.h"
#include "progress/LevelSaveStateSaver.h"
#include "progress/MadeLevelSaver.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/RunFolder.h"

namespace {

namespace fs = std::filesystem;

// The real game, headless, driven by a script.
class MenuRun : public testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) { return folder.Write(name, text); }
    Testing::ProcessResult Run(const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> args{"--headless", "--fixed-dt",
                                      "--data-dir", folder.DataDir().string(),
                                      "--script",   Write("script.txt", script).string()};
        args.insert(args.end(), more.begin(), more.end());
        return Testing::ProcessRunner::Run(QUILLORA_BINARY, args);
    }
    // Stores a value before the game starts, as an earlier run would have.
    void Store(const std::string& key, const std::string& value) {
        Platform::PreferencesStore store(folder.PrefsFile());
        store.SetString(key, value);
        store.Save();
    }

    Testing::RunFolder folder{"menus"};
};

TEST_F(MenuRun, TheAboutLinksAreRecordedAndPrintedInsteadOfOpened) {
    const auto settings =
        Write("settings.json",
              R"({"contactEmail": "quillora+help@example.org", "moreGamesUrl": "https://example.org/games"})");
    const auto result =
        Run("wait 0.5\ntap-text About\nwait 0.2\ntap-text More games\ntap-text Privacy policy\n"
            "tap-text Contact us\nquit\n",
            {"--settings", settings.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "open URL https://example.org/games\n"
              "open URL https://www.varnholt.com/mobile_privacy_policy/quillora\n"
              "open URL mailto:quillora%2Bhelp%40example.org?subject=Quillora\n");
}

TEST_F(MenuRun, AStateOfAnUnknownPackShowsThePlainLabelAndOpensTheLevelMenu) {
    Store("save_state", R"({"LevelPackId":"levelpack77","Level":3,"Hexes":[]})");
    // tap-text fails the run when no button reads the text.
    const auto result = Run("wait 0.5\ntap-text Play\nwait 0.5\ntap-text Tiny\nwait 0.2\ntap-text 1\nwait 0.5\nquit\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(MenuRun, FromTheMainMenuToALevelAndBackWithTheBackKey) {
    Store("save_state", R"({"LevelPackId":"levelpack1","Level":4,"Hexes":[]})");
    const auto result =
        Run("wait 0.5\ntap-text Levels\nwait 0.5\ntap-text Small\nwait 0.2\nkey back\nwait 0.2\n"
            "key back\nwait 0.5\ntap-text Tiny 4\nwait 0.5\nquit\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

// The real program on a given day: Daily makes and opens that day's level, which is stored
// with a board of its own; the packs' saved board is not touched.
TEST_F(MenuRun, DailyOpensTheLevelOfTheDayTheProgramIsGiven) {
    Store("save_state", R"({"LevelPackId":"levelpack1","Level":4,"Hexes":[]})");
    // Without the fixed step a wait is real time, which the making thread works in.
    const auto result = Testing::ProcessRunner::Run(
        QUILLORA_BINARY, {"--headless", "--data-dir", folder.DataDir().string(), "--today", "2027-01-10", "--script",
                          Write("script.txt", "wait 0.5\ntap-text Daily\nwait 3\nquit\n").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    Platform::PreferencesStore store(folder.PrefsFile());
    const auto made = Engine::Progress::MadeLevelSaver::Load(store, "daily");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Id, LevelGen::MadeLevels::Daily({2027, 1, 10}).Id);
    EXPECT_EQ(made->Name, "Daily 10 Jan");
    const auto board = Engine::LevelSaveState::LevelSaveStateSaver::Load(store, "daily");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Hexes.size(), made->Level.Cells.size());
    EXPECT_EQ(store.GetString("save_state"), R"({"LevelPackId":"levelpack1","Level":4,"Hexes":[]})");
}

}  // namespace
