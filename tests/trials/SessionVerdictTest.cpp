// What the trials call a fault in a store a kill left behind, on small hand-made stores.
#include <gtest/gtest.h>

#include "levels/LevelPackLoader.h"
#include "platform/TextResources.h"
#include "progress/LevelSaveStateSerializer.h"
#include "trials/SessionVerdict.h"

namespace TrialsTests {
namespace {

using Engine::LevelSaveState::LevelSaveState;
using Trials::SessionVerdict;
using Trials::StoreSnapshot;

class SessionVerdictTest : public testing::Test {
protected:
    void SetUp() override { Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR); }

    // Levels of the first pack solved, each with the given number of solve times.
    static StoreSnapshot Solved(std::vector<std::pair<int, int>> levels, int hints = 3, int timesRun = 2) {
        StoreSnapshot store;
        store.fileExisted = true;
        store.hintCount = hints;
        store.timesRun = timesRun;
        store.progress.LevelPacksProgress.push_back({"levelpack1", {}});
        for (const auto& [level, times] : levels)
            store.progress.LevelPacksProgress[0].LevelsProgress.push_back({level, true, std::vector<int>(times, 5)});
        return store;
    }

    static LevelSaveState Board(int number) {
        LevelSaveState state{"levelpack1", number, {}};
        for (const auto& cell : Engine::LevelPack::LevelPackLoader::Load("levelpack1", number - 1).Cells)
            state.Hexes.push_back({cell.Id, {cell.X, cell.Y}, cell.Locked});
        return state;
    }

    static LevelSaveState SolvedBoard(int number) {
        auto state = Board(number);
        for (auto& hex : state.Hexes)
            for (const auto& cell : Engine::LevelPack::LevelPackLoader::Load("levelpack1", number - 1).Cells)
                if (cell.Id == hex.Id) hex.Coords = {cell.TargetX, cell.TargetY};
        return state;
    }

    static StoreSnapshot WithSave(StoreSnapshot store, LevelSaveState save) {
        store.saveStateText = Engine::LevelSaveState::LevelSaveStateSerializer::Serialize(save);
        store.saveState = std::move(save);
        return store;
    }

    static bool Mentions(const std::vector<std::string>& faults, const std::string& part) {
        for (const auto& fault : faults)
            if (fault.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SessionVerdictTest, EverySolveMarkedOrStoredBeforeMustStayInTheStore) {
    struct Case {
        const char* what;
        StoreSnapshot after;
        const char* fault;  // nullptr: no fault
    };
    const StoreSnapshot before = Solved({{1, 1}, {2, 1}});
    const std::vector<std::string> lines = {"phase menu", "phase solved levelpack1 3", "phase next levelpack1 4"};
    const std::vector<Case> cases = {
        {"all kept", Solved({{1, 1}, {2, 1}, {3, 1}}, 3, 3), nullptr},
        {"a marked solve missing", Solved({{1, 1}, {2, 1}}, 3, 3), "solve of levelpack1 3 is not in the store"},
        {"an earlier solve lost", Solved({{2, 1}, {3, 1}}, 3, 3), "solve of levelpack1 1 is not in the store"},
        {"an earlier solve time lost", Solved({{1, 0}, {2, 1}, {3, 1}}, 3, 3), "levelpack1 1 keeps 0 solve times"},
        {"a solve stored but not yet marked", Solved({{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 3, 3), nullptr},
    };
    for (const auto& c : cases) {
        const auto faults = SessionVerdict::AfterKill(before, c.after, lines);
        if (c.fault)
            EXPECT_TRUE(Mentions(faults, c.fault)) << c.what << ": " << testing::PrintToString(faults);
        else
            EXPECT_TRUE(faults.empty()) << c.what << ": " << testing::PrintToString(faults);
    }
}

TEST_F(SessionVerdictTest, CountsTheSolvesASessionStoredAndMarked) {
    const StoreSnapshot before = Solved({{1, 1}, {2, 1}});
    const StoreSnapshot after = Solved({{1, 2}, {2, 1}, {3, 1}});
    EXPECT_EQ(SessionVerdict::SolvesAdded(before, after), 2);
    EXPECT_EQ(SessionVerdict::SolvesAdded(after, after), 0);
    EXPECT_EQ(SessionVerdict::SolvesMarked(
                  {"phase solved levelpack1 1", "phase next levelpack1 2", "phase solved levelpack1 2"}),
              2);
}

TEST_F(SessionVerdictTest, HintsAndRunsCountOnlyWhatTheMarkersAllow) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int storedHints;
        int storedRuns;
        bool fault;
    };
    // A first run: three hints are granted at the start.
    const StoreSnapshot before = Solved({}, 0, 0);
    const std::vector<Case> cases = {
        {"killed before the first frame", {}, 0, 0, false},
        {"started, no hint", {"phase menu"}, 3, 1, false},
        {"the start not counted", {"phase menu"}, 3, 0, true},
        {"the free hints not stored", {"phase menu"}, 0, 1, true},
        {"killed while the hint is pressed, not yet spent", {"phase menu", "phase hint paid"}, 3, 1, false},
        {"killed while the hint is pressed, spent", {"phase menu", "phase hint paid"}, 2, 1, false},
        {"a hint marked as spent but not stored", {"phase menu", "phase hint paid", "phase hinted paid"}, 3, 1, true},
        {"spent twice", {"phase menu", "phase hint paid", "phase hinted paid"}, 1, 1, true},
        {"the free tutorial hint costs nothing", {"phase menu", "phase hint free", "phase hinted free"}, 3, 1, false},
    };
    for (const auto& c : cases) {
        StoreSnapshot after = Solved({}, c.storedHints, c.storedRuns);
        const auto faults = SessionVerdict::AfterKill(before, after, c.lines);
        EXPECT_EQ(!faults.empty(), c.fault) << c.what << ": " << testing::PrintToString(faults);
    }
}

TEST_F(SessionVerdictTest, ASavedLevelMustBeOneTheGameCanResume) {
    auto twice = Board(4);
    twice.Hexes[1].Id = twice.Hexes[0].Id;
    struct Case {
        const char* what;
        StoreSnapshot store;
        const char* fault;
    };
    const StoreSnapshot progress = Solved({{1, 1}, {2, 1}, {3, 1}});
    const std::vector<Case> cases = {
        {"a fresh board", WithSave(progress, Board(4)), nullptr},
        {"a marker after a stored solve", WithSave(progress, {"levelpack1", 4, {}}), nullptr},
        {"a marker ahead of the progress", WithSave(progress, {"levelpack1", 6, {}}), "level before it is not solved"},
        {"a cell named twice", WithSave(progress, twice), "does not fit"},
        {"a pack the catalog lacks", WithSave(progress, {"levelpack9", 1, {}}), "no level of the catalog"},
        {"a level beyond the pack", WithSave(progress, {"levelpack1", 101, {}}), "no level of the catalog"},
    };
    for (const auto& c : cases) {
        const auto faults = SessionVerdict::SavedLevel(c.store);
        if (c.fault)
            EXPECT_TRUE(Mentions(faults, c.fault)) << c.what << ": " << testing::PrintToString(faults);
        else
            EXPECT_TRUE(faults.empty()) << c.what << ": " << testing::PrintToString(faults);
    }
}

TEST_F(SessionVerdictTest, TheStartAfterTheKillMustKeepTheResumedBoardAndReportNothing) {
    auto moved = Board(5);
    std::swap(moved.Hexes[0].Coords, moved.Hexes[1].Coords);
    const StoreSnapshot killed = WithSave(Solved({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), moved);
    Trials::GameRun clean;
    clean.exitCode = 0;
    StoreSnapshot resumed = killed;
    EXPECT_TRUE(SessionVerdict::AfterResume(killed, clean, resumed).empty());

    Trials::GameRun reported = clean;
    reported.errors = "quillora: something went wrong\n";
    EXPECT_TRUE(Mentions(SessionVerdict::AfterResume(killed, reported, resumed), "reported"));
    Trials::GameRun crashed = clean;
    crashed.exitCode = 139;
    EXPECT_TRUE(Mentions(SessionVerdict::AfterResume(killed, crashed, resumed), "exited with 139"));

    StoreSnapshot reset = WithSave(killed, Board(5));
    EXPECT_TRUE(Mentions(SessionVerdict::AfterResume(killed, clean, reset), "the resumed board unchanged"));
}

TEST_F(SessionVerdictTest, AMarkerResumesAsTheLevelsFreshBoard) {
    const StoreSnapshot killed = WithSave(Solved({{1, 1}, {2, 1}, {3, 1}}), {"levelpack1", 4, {}});
    Trials::GameRun clean;
    clean.exitCode = 0;
    EXPECT_TRUE(SessionVerdict::AfterResume(killed, clean, WithSave(killed, Board(4))).empty());
    EXPECT_TRUE(Mentions(SessionVerdict::AfterResume(killed, clean, killed), "the level's fresh board"));
}

TEST_F(SessionVerdictTest, ASolvedBoardLeftByAKillIsFinishedByTheNextStart) {
    const StoreSnapshot killed = WithSave(Solved({{1, 1}, {2, 1}, {3, 1}}), SolvedBoard(4));
    EXPECT_TRUE(SessionVerdict::SavedLevel(killed).empty());
    Trials::GameRun clean;
    clean.exitCode = 0;
    const StoreSnapshot finished = WithSave(Solved({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), {"levelpack1", 5, {}});
    EXPECT_TRUE(SessionVerdict::AfterResume(killed, clean, finished).empty());
    // A start that shows the solved board and stops there.
    const auto faults = SessionVerdict::AfterResume(killed, clean, killed);
    EXPECT_TRUE(Mentions(faults, "was not recorded as a solve")) << testing::PrintToString(faults);
    EXPECT_TRUE(Mentions(faults, "instead of the next level's marker")) << testing::PrintToString(faults);
}

}  // namespace
}  // namespace TrialsTests
