// The real program, headless, playing the fixture packs by script; what it stored is read back
// from its preferences file with SQLite.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "hex/GridContainerLayout.h"
#include "progress/LevelSaveStateSerializer.h"
#include "progress/ProgressSerializer.h"
#include "tests/play/PlayScene.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/RunFolder.h"
#include "tests/support/StoredValue.h"

extern char** environ;

namespace PlayTests {
namespace {

namespace fs = std::filesystem;
using Engine::LevelSaveState::LevelSaveState;

std::string TapHex(Position position) {
    return "tap-hex " + std::to_string(position.first) + " " + std::to_string(position.second) + "\n";
}

class PlayRun : public testing::Test {
protected:
    void SetUp() override {
        Platform::TextResources::SetRoot(FixtureRoot());
        swaps = SolvingSwaps(FileLevel("levelpack5", 1));
    }

    std::vector<std::string> Args(const std::string& script, bool gameScene) {
        std::ofstream(dir / script) << scripts[script];
        std::vector<std::string> args{"--headless",  "--fixed-dt",           "--data-dir", (dir / "data").string(),
                                      "--resources", FixtureRoot(),          "--size",     "540x960",
                                      "--script",    (dir / script).string()};
        if (gameScene) args.insert(args.end(), {"--scene", "Game"});
        return args;
    }
    Testing::ProcessResult Run(const std::string& script, bool gameScene) {
        return Testing::ProcessRunner::Run(QUILLORA_BINARY, Args(script, gameScene));
    }

    std::optional<std::string> Stored(const std::string& key) {
        return Testing::StoredValue::Read(dir / "data" / "prefs.sqlite3", key);
    }
    std::optional<LevelSaveState> SavedState() {
        const auto text = Stored("save_state");
        if (!text) return std::nullopt;
        return Engine::LevelSaveState::LevelSaveStateSerializer::Deserialize(*text);
    }
    // The board of level 1 after the first solving swap.
    std::vector<Position> HalfPlayedPositions() {
        std::vector<Position> positions;
        for (const auto& cell : FileLevel("levelpack5", 1).Cells) {
            Position at{cell.X, cell.Y};
            if (at == swaps[0].first)
                at = swaps[0].second;
            else if (at == swaps[0].second)
                at = swaps[0].first;
            positions.push_back(at);
        }
        return positions;
    }
    static std::vector<Position> PositionsOf(const LevelSaveState& state) {
        std::vector<Position> positions;
        for (const auto& hex : state.Hexes) positions.push_back(hex.Coords);
        return positions;
    }
    void ExpectSolvedOnceWithMarker() {
        const auto progress = Stored("progress");
        ASSERT_TRUE(progress);
        // Other packs show up too: the menus ask about them.
        const auto packs = Engine::Progress::ProgressSerializer::Deserialize(*progress).LevelPacksProgress;
        const auto pack =
            std::find_if(packs.begin(), packs.end(), [](const auto& p) { return p.LevelPackId == "levelpack5"; });
        ASSERT_NE(pack, packs.end()) << *progress;
        ASSERT_EQ(pack->LevelsProgress.size(), 1u) << *progress;
        EXPECT_EQ(pack->LevelsProgress[0].Level, 1);
        EXPECT_TRUE(pack->LevelsProgress[0].Solved);
        EXPECT_EQ(pack->LevelsProgress[0].Times.size(), 1u) << *progress;
        EXPECT_EQ(Stored("save_state"), R"({"LevelPackId":"levelpack5","Level":2,"Hexes":[]})");
    }
    // The resume from the main menu's start button, then the second swap solves the level.
    std::string ResumeAndFinish() {
        return "wait 1\ntap-text Huge 1\nwait 2\nscreenshot " + (dir / "resumed.png").string() + "\n" +
               TapHex(swaps[1].first) + TapHex(swaps[1].second) + "wait 1\nquit\n";
    }

    Testing::RunFolder folder{"play"};
    const fs::path& dir = folder.Path();
    std::vector<std::pair<Position, Position>> swaps;
    std::map<std::string, std::string> scripts;
};

TEST_F(PlayRun, ALevelIsPlayedToItsSolveAndStored) {
    auto shot = [&](const char* name) { return "screenshot " + (dir / name).string() + "\n"; };
    scripts["play.txt"] = "wait 2\n" + shot("board.png") + TapHex(swaps[0].first) + "frames 20\n" +
                          shot("selected.png") + TapHex(swaps[0].second) + "frames 45\n" + TapHex(swaps[1].first) +
                          TapHex(swaps[1].second) + "wait 2\n" + shot("finished.png") + "tap-text Menu\nwait 0.6\n" +
                          shot("menu.png") + "tap-text Resume\nframes 30\nquit\n";
    const auto result = Run("play.txt", true);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (const char* name : {"board.png", "selected.png", "finished.png", "menu.png"})
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    ExpectSolvedOnceWithMarker();
}

// Swaps, an undo, a hint and an undo the hint refuses: the stored records, byte for byte, are
// the ones the game has always written for this play.
TEST_F(PlayRun, APlayedSequenceStoresItsBoardAndCountByteForByte) {
    const std::string swapOut = TapHex({1, 0}) + TapHex({0, -1}) + "wait 1\n";
    scripts["sequence.txt"] = "wait 2\n" + TapHex({-1, 1}) + TapHex({0, 1}) + "wait 1\n" + swapOut +
                              "tap-object UndoButton\nwait 1\n" + swapOut + TapHex({1, -1}) +
                              "tap-object HintButton\nwait 2\ntap-object UndoButton\nwait 1\nquit\n";
    const auto result = Run("sequence.txt", true);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(Stored("level_swaps"), R"({"LevelPackId":"levelpack5","Level":1,"Swaps":2})");
    EXPECT_EQ(Stored("save_state"),
              R"({"LevelPackId":"levelpack5","Level":1,"Hexes":[{"Id":0,"X":0,"Y":0,"Locked":true},)"
              R"({"Id":1,"X":0,"Y":-1,"Locked":false},{"Id":2,"X":0,"Y":1,"Locked":false},)"
              R"({"Id":3,"X":-1,"Y":1,"Locked":false},{"Id":4,"X":-1,"Y":0,"Locked":false},)"
              R"({"Id":5,"X":1,"Y":0,"Locked":false},{"Id":6,"X":1,"Y":-1,"Locked":true}]})");
}

TEST_F(PlayRun, ASecondRunResumesAHalfPlayedLevelExactly) {
    scripts["half.txt"] = "wait 2\n" + TapHex(swaps[0].first) + TapHex(swaps[0].second) + "frames 45\nquit\n";
    const auto first = Run("half.txt", true);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto saved = SavedState();
    ASSERT_TRUE(saved);
    EXPECT_EQ(PositionsOf(*saved), HalfPlayedPositions());

    scripts["resume.txt"] = ResumeAndFinish();
    const auto second = Run("resume.txt", false);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ExpectSolvedOnceWithMarker();
}

std::string LocateHex(Position position) {
    return "locate-hex " + std::to_string(position.first) + " " + std::to_string(position.second) + "\n";
}

// The screen pixels each `locate-hex` printed, in order.
std::vector<Platform::Vector2> Located(const std::string& out) {
    std::vector<Platform::Vector2> points;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        int q = 0, r = 0, x = 0, y = 0;
        if (std::sscanf(line.c_str(), "located hex %d %d at %d %d", &q, &r, &x, &y) == 4)
            points.push_back({float(x), float(y)});
    }
    return points;
}

// Turned while its cells fly, the board is fitted to the landscape screen and the swap lands
// and is stored; turned again, a swap through the turned board and one after turning back
// solve the level. The board stands where it stood whenever the screen is upright again.
TEST_F(PlayRun, ALevelTurnedMidSwapIsFittedAgainAndKeepsItsSwaps) {
    const std::string landscape = "resize 960 540 0 0 960 540\n", upright = "resize 540 960 0 0 540 960\n";
    const Position mark = swaps[0].first;
    scripts["turn.txt"] = "wait 2\n" + LocateHex(mark) + TapHex(swaps[0].first) + TapHex(swaps[0].second) +
                          "frames 10\n" + landscape + "frames 45\n" + LocateHex(mark) + "quit\n";
    const auto first = Run("turn.txt", true);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto saved = SavedState();
    ASSERT_TRUE(saved);
    EXPECT_EQ(PositionsOf(*saved), HalfPlayedPositions());
    const auto turned = Located(first.out);
    ASSERT_EQ(turned.size(), 2u) << first.out;
    // Where a level started on the landscape screen would show it.
    std::vector<Game::HexUtils::HexPosition> board;
    for (const auto& cell : FileLevel("levelpack5", 1).Cells) board.push_back({cell.X, cell.Y});
    const auto fit = Game::GridContainerLayout::Fit(
        {board, Game::GridContainerLayout::Screen::WithGameHeader(960, 540, {0, 0, 960, 540})});
    const Platform::Vector2 expected = fit.CentreOf({mark.first, mark.second});
    EXPECT_NEAR(turned[1].x, expected.x, 1) << "fitted again";
    EXPECT_NEAR(turned[1].y, expected.y, 1) << "fitted again";

    scripts["again.txt"] = "wait 1\ntap-text Huge 1\nwait 2\n" + landscape + "frames 5\n" + TapHex(swaps[1].first) +
                           upright + "frames 5\n" + LocateHex(mark) + TapHex(swaps[1].second) + "wait 1\nquit\n";
    const auto second = Run("again.txt", false);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ExpectSolvedOnceWithMarker();
    const auto back = Located(second.out);
    ASSERT_EQ(back.size(), 1u) << second.out;
    EXPECT_EQ(back[0], turned[0]);
}

TEST_F(PlayRun, ARunKilledRightAfterASwapResumesTheBoardAsItWasAfterIt) {
    scripts["kill.txt"] = "wait 2\n" + TapHex(swaps[0].first) + TapHex(swaps[0].second) + "wait 100000\n";
    std::vector<std::string> args = Args("kill.txt", true);
    args.insert(args.begin(), QUILLORA_BINARY);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, QUILLORA_BINARY, nullptr, nullptr, argv.data(), environ), 0);
    // Killed as soon as the swap is on disk.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool swapped = false;
    while (!swapped && std::chrono::steady_clock::now() < deadline) {
        const auto saved = SavedState();
        swapped = saved && PositionsOf(*saved) == HalfPlayedPositions();
        if (!swapped) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(swapped);
    ASSERT_TRUE(WIFSIGNALED(status));

    scripts["resume.txt"] = ResumeAndFinish();
    const auto second = Run("resume.txt", false);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ExpectSolvedOnceWithMarker();
}

}  // namespace
}  // namespace PlayTests
