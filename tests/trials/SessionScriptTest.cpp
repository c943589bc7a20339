// The scripted sessions: where they enter, that their taps solve the board they will find, and
// the phase markers they write.
#include <gtest/gtest.h>

#include <sstream>

#include "levels/LevelPackLoader.h"
#include "platform/TextResources.h"
#include "trials/SessionScript.h"

namespace TrialsTests {
namespace {

using Engine::LevelSaveState::LevelSaveState;
using Trials::BoardModel;
using Trials::SessionScript;
using Trials::StoreSnapshot;

class SessionScriptTest : public testing::Test {
protected:
    void SetUp() override { Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR); }

    // Level `number` of the first pack as a board state, its first two movable cells swapped.
    static LevelSaveState Moved(int number) {
        LevelSaveState state{"levelpack1", number, {}};
        std::vector<std::size_t> movable;
        for (const auto& cell : Engine::LevelPack::LevelPackLoader::Load("levelpack1", number - 1).Cells) {
            if (!cell.Locked) movable.push_back(state.Hexes.size());
            state.Hexes.push_back({cell.Id, {cell.X, cell.Y}, cell.Locked});
        }
        std::swap(state.Hexes[movable.at(0)].Coords, state.Hexes[movable.at(1)].Coords);
        return state;
    }

    static StoreSnapshot Store(std::optional<LevelSaveState> save, int hints, int timesRun = 4) {
        StoreSnapshot store;
        store.fileExisted = true;
        store.saveState = std::move(save);
        store.hintCount = hints;
        store.timesRun = timesRun;
        for (int level = 1; level < 9; ++level) {
            if (store.progress.LevelPacksProgress.empty())
                store.progress.LevelPacksProgress.push_back({"levelpack1", {}});
            store.progress.LevelPacksProgress[0].LevelsProgress.push_back({level, true, {10}});
        }
        return store;
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Plays the first level's taps of a script on `board`, pair by pair.
    static void PlayFirstLevel(const std::string& text, BoardModel& board) {
        std::vector<Trials::Position> taps;
        for (const auto& line : Lines(text)) {
            if (line.starts_with("echo phase solved")) break;
            std::istringstream words(line);
            std::string command;
            int q = 0, r = 0;
            if (words >> command >> q >> r && command == "tap-hex") taps.push_back({q, r});
        }
        ASSERT_EQ(taps.size() % 2, 0u);
        for (std::size_t i = 0; i < taps.size(); i += 2) board.Apply({taps[i], taps[i + 1]});
    }
};

TEST_F(SessionScriptTest, AFreshInstallGoesThroughTheLevelMenuIntoBothTutorials) {
    const SessionScript script = SessionScript::Play(StoreSnapshot{});
    const auto& phases = script.Phases();
    const std::vector<std::string> opening = {"menu",   "levelmenu", "level", "swap",  "swap",
                                              "solved", "next",      "hint",  "hinted"};
    ASSERT_GT(phases.size(), opening.size() + 2);
    EXPECT_EQ(std::vector(phases.begin(), phases.begin() + opening.size()), opening);
    EXPECT_EQ(phases[phases.size() - 2], "solved");
    EXPECT_EQ(phases.back(), "end");
    const auto lines = Lines(script.Text());
    EXPECT_EQ(lines[2], "tap-text Play");
    for (const char* line : {"tap-text Tiny", "tap-text 1", "echo phase solved levelpack1 1", "echo phase hint free",
                             "echo phase solved levelpack1 2"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(lines.back(), "quit");
}

TEST_F(SessionScriptTest, ASavedBoardIsResumedFromTheMenuAndItsTapsSolveTheSavedPlaces) {
    const StoreSnapshot store = Store(Moved(5), 0);
    const auto entry = SessionScript::EntryFor(store);
    EXPECT_EQ(entry.buttonLabel, "Tiny 5");
    EXPECT_TRUE(entry.restored);
    EXPECT_FALSE(entry.throughLevelMenu);
    const SessionScript script = SessionScript::Play(store);
    EXPECT_EQ(Lines(script.Text())[2], "tap-text Tiny 5");
    BoardModel board(entry.board);
    PlayFirstLevel(script.Text(), board);
    EXPECT_TRUE(board.IsSolved());
}

TEST_F(SessionScriptTest, StartsThatDoNotResumeAPlacementBeginFromTheFileLayout) {
    struct Case {
        const char* what;
        LevelSaveState save;
        std::string label;
    };
    const std::vector<Case> cases = {
        {"a marker for the next level", {"levelpack1", 4, {}}, "Tiny 4"},
        {"a tutorial level's board", Moved(2), "Tiny 2"},
        {"a board that names one cell twice",
         [] {
             auto save = Moved(6);
             save.Hexes[1].Id = save.Hexes[0].Id;
             return save;
         }(),
         "Tiny 6"},
    };
    for (const auto& c : cases) {
        const auto entry = SessionScript::EntryFor(Store(c.save, 1));
        EXPECT_EQ(entry.buttonLabel, c.label) << c.what;
        EXPECT_FALSE(entry.restored) << c.what;
        EXPECT_EQ(entry.board, Engine::LevelPack::LevelPackLoader::Load("levelpack1", c.save.Level - 1)) << c.what;
    }
}

TEST_F(SessionScriptTest, ASavedLevelOutsideTheCatalogLeavesThePlayButtonToTheFirstUnsolvedLevel) {
    const auto entry = SessionScript::EntryFor(Store(LevelSaveState{"levelpack9", 3, {}}, 1));
    EXPECT_EQ(entry.buttonLabel, "Play");
    EXPECT_TRUE(entry.throughLevelMenu);
    EXPECT_EQ(entry.level, 9);
}

TEST_F(SessionScriptTest, APaidHintOnlyWhileThePlayerOwnsOne) {
    for (const auto& [hints, expected] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {3, 2}}) {
        const auto phases = SessionScript::Play(Store(Moved(5), hints)).Phases();
        EXPECT_EQ(std::count(phases.begin(), phases.end(), "hinted"), expected) << hints << " hints";
    }
}

TEST_F(SessionScriptTest, TheResumeScriptTapsTheStartButtonAndTakesAScreenshot) {
    const auto lines = Lines(SessionScript::Resume(Store(Moved(5), 1), "/tmp/shot.png").Text());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "tap-text Tiny 5"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "screenshot /tmp/shot.png"), lines.end());
    EXPECT_EQ(lines.back(), "quit");
}

TEST_F(SessionScriptTest, PhaseOfReadsOnlyMarkerLines) {
    const std::vector<std::pair<std::string, std::string>> cases = {{"phase solved levelpack1 3", "solved"},
                                                                    {"phase menu", "menu"},
                                                                    {"located hex 1 0 at 3 4", ""},
                                                                    {"phases menu", ""},
                                                                    {" phase menu", ""}};
    for (const auto& [line, phase] : cases) EXPECT_EQ(SessionScript::PhaseOf(line), phase) << line;
}

}  // namespace
}  // namespace TrialsTests
