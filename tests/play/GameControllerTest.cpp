#include <gtest/gtest.h>

#include "game/FinishedLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/ProgressSaver.h"
#include "tests/play/PlayScene.h"

namespace PlayTests {
namespace {

using Engine::LevelSaveState::LevelSaveState;
using Engine::LevelSaveState::LevelSaveStateSaver;
using Engine::LevelSaveState::SavedHex;

std::vector<Position> FilePositions(const Engine::LevelPack::Level& level) {
    std::vector<Position> positions;
    for (const auto& cell : level.Cells) positions.push_back({cell.X, cell.Y});
    return positions;
}

// The file layout with the first solving swap made, the cell at the second position locked.
LevelSaveState HalfPlayed(const std::string& pack, int level) {
    const auto file = FileLevel(pack, level);
    const auto swap = SolvingSwaps(file).front();
    LevelSaveState state{pack, level, {}};
    for (const auto& cell : file.Cells) {
        Position at{cell.X, cell.Y};
        if (at == swap.first)
            at = swap.second;
        else if (at == swap.second)
            at = swap.first;
        state.Hexes.push_back({cell.Id, at, cell.Locked || at == swap.second});
    }
    return state;
}

std::vector<Position> PositionsOf(const LevelSaveState& state) {
    std::vector<Position> positions;
    for (const auto& hex : state.Hexes) positions.push_back(hex.Coords);
    return positions;
}

void Solve(PlayScene& play) {
    play.WaitForBoard();
    for (const auto& swap : SolvingSwaps(FileLevel(play.Controller().GetLevelPack().Id, play.Controller().GetLevel())))
        play.SwapAndSettle(swap);
    play.host.Step(60);  // the finish animations have played
}

TEST(GameController, AFreshLevelShowsItsNameAndIsStoredAtOnce) {
    PlayScene play;
    play.Open("levelpack5", 1);
    EXPECT_EQ(play.Get<Platform::Text>("Header/LevelLabel").GetText(), "Huge 1");
    EXPECT_EQ(play.Positions(), FilePositions(FileLevel("levelpack5", 1)));
    ASSERT_TRUE(play.Saved());
    EXPECT_EQ(PositionsOf(*play.Saved()), FilePositions(FileLevel("levelpack5", 1)));
    EXPECT_TRUE(play.Touch().Enabled());
    EXPECT_FALSE(play.Object("NextLevelButton").ActiveSelf());
}

TEST(GameController, AResumedLevelStandsAsSavedAndIsNotRewritten) {
    PlayScene play;
    const LevelSaveState saved = HalfPlayed("levelpack3", 3);
    LevelSaveStateSaver::Save(play.store, saved);
    const std::string text = play.store.GetString(LevelSaveStateSaver::Key);
    play.Resume();
    EXPECT_EQ(play.Positions(), PositionsOf(saved));
    EXPECT_TRUE(play.CellAt(SolvingSwaps(FileLevel("levelpack3", 3)).front().second)->ShowsLock());
    EXPECT_EQ(play.store.GetString(LevelSaveStateSaver::Key), text);
    EXPECT_EQ(play.Get<Platform::Text>("Header/LevelLabel").GetText(), "Medium 3");
}

TEST(GameController, TheTutorialLevelsAlwaysStartFromTheirFile) {
    PlayScene play;
    LevelSaveStateSaver::Save(play.store, HalfPlayed("levelpack1", 2));
    play.Resume();
    EXPECT_EQ(play.Positions(), FilePositions(FileLevel("levelpack1", 2)));
    EXPECT_EQ(PositionsOf(*play.Saved()), FilePositions(FileLevel("levelpack1", 2)));
}

TEST(GameController, ANextLevelMarkerStartsItsLevelFreshAndStoresIt) {
    PlayScene play;
    LevelSaveStateSaver::Save(play.store, {"levelpack5", 8, {}});
    play.Resume();
    EXPECT_EQ(play.Controller().GetLevel(), 8);
    EXPECT_EQ(play.Saved()->Level, 8);
    EXPECT_EQ(PositionsOf(*play.Saved()), FilePositions(FileLevel("levelpack5", 8)));
}

TEST(GameController, ASavedStateThatDoesNotFitStartsFromTheFileLayout) {
    const LevelSaveState good = HalfPlayed("levelpack3", 3);
    auto damaged = [&](auto change) {
        LevelSaveState state = good;
        change(state.Hexes);
        return state;
    };
    const std::vector<std::pair<const char*, LevelSaveState>> cases{
        {"a hex short", damaged([](auto& hexes) { hexes.pop_back(); })},
        {"an id of no cell", damaged([](auto& hexes) { hexes[2].Id = 99; })},
        {"one cell twice", damaged([](auto& hexes) { hexes[2].Id = hexes[3].Id; })},
        {"two cells on one position", damaged([](auto& hexes) { hexes[2].Coords = hexes[3].Coords; })},
        {"a position off the board", damaged([](auto& hexes) {
             hexes[2].Coords = {7, 7};
         })},
    };
    for (const auto& [name, state] : cases) {
        PlayScene play;
        LevelSaveStateSaver::Save(play.store, state);
        play.Resume();
        EXPECT_EQ(play.Positions(), FilePositions(FileLevel("levelpack3", 3))) << name;
        EXPECT_EQ(PositionsOf(*play.Saved()), FilePositions(FileLevel("levelpack3", 3))) << name;
    }
}

TEST(GameController, ASavedStateNamingNoLevelIsDeletedAndTheLevelMenuOpens) {
    for (const LevelSaveState& state : {LevelSaveState{"levelpack9", 3, {}}, LevelSaveState{"levelpack5", 0, {}},
                                        LevelSaveState{"levelpack5", 101, {}}}) {
        PlayScene play;
        LevelSaveStateSaver::Save(play.store, state);
        play.Resume();
        play.Settle();
        EXPECT_FALSE(play.Saved()) << state.LevelPackId << " " << state.Level;
        EXPECT_TRUE(play.IsOpen("LevelMenu")) << state.LevelPackId << " " << state.Level;
    }
}

TEST(GameController, ALevelThatCannotBeLoadedOffersTheLevelMenuAndChangesNothingStored) {
    PlayScene play;
    LevelSaveStateSaver::Save(play.store, HalfPlayed("levelpack3", 3));
    const std::string saved = play.store.GetString(LevelSaveStateSaver::Key);
    play.Open("levelpack2", 1);
    EXPECT_TRUE(play.Object("LoadError").ActiveInHierarchy());
    EXPECT_TRUE(play.Grid().HexCells.empty());
    EXPECT_FALSE(play.Touch().Enabled());
    EXPECT_EQ(play.store.GetString(LevelSaveStateSaver::Key), saved);
    EXPECT_EQ(play.store.GetString(Engine::Progress::ProgressSaver::Key), "");
    ASSERT_TRUE(play.Tap("Level Menu"));
    play.Settle();
    EXPECT_TRUE(play.IsOpen("LevelMenu"));
}

TEST(GameController, ASolveRecordsItsTimeAndLeavesAMarkerForTheNextLevel) {
    PlayScene play;
    play.Open("levelpack5", 7);
    play.WaitForBoard();
    const auto swaps = SolvingSwaps(FileLevel("levelpack5", 7));
    play.SwapAndSettle(swaps[0]);
    play.TapHex(swaps[1].first);
    play.TapHex(swaps[1].second);
    ASSERT_TRUE(play.host.StepUntil([&] { return play.Controller().IsSolved(); }));
    // The clock runs on after the solve; the time recorded is the one of the solving frame.
    const int seconds = Game::GameController::SolveTime(play.Controller().GetTime());
    play.host.Step(60);
    EXPECT_FALSE(play.Touch().Enabled());
    EXPECT_TRUE(play.Object("FinishedLayer").ActiveSelf());
    EXPECT_TRUE(play.Object("NextLevelButton").ActiveSelf());
    EXPECT_EQ(play.Get<Platform::Text>("NextLevelButton/Label").GetText(), "Next");
    EXPECT_EQ(*play.Saved(), (LevelSaveState{"levelpack5", 8, {}}));
    auto& progress = *play.Engine().ProgressManager;
    EXPECT_TRUE(progress.IsLevelSolved(Pack("levelpack5"), 7));
    EXPECT_GT(seconds, 0);
    EXPECT_EQ(progress.GetLevelProgress(Pack("levelpack5"), 7).Times, std::vector<std::int32_t>{seconds});
}

TEST(GameController, SolveTimesAreRoundedDown) {
    for (const auto& [seconds, whole] : std::vector<std::pair<float, int>>{{0.9f, 0}, {65.9f, 65}, {66.0f, 66}, {0, 0}})
        EXPECT_EQ(Game::GameController::SolveTime(seconds), whole) << seconds;
}

TEST(GameController, EventsNameALevelByPackAndThreeDigits) {
    EXPECT_EQ(Game::GameController::LevelName(Pack("levelpack1"), 7), "levelpack1 / 007");
    EXPECT_EQ(Game::GameController::LevelName(Pack("levelpack5"), 100), "levelpack5 / 100");
    EXPECT_EQ(Game::GameController::LevelName(Pack("levelpack5"), 1234), "levelpack5 / 1234");
}

TEST(GameController, NextStartsTheFollowingLevelInTheSameScene) {
    PlayScene play;
    play.Open("levelpack5", 1);
    Solve(play);
    ASSERT_TRUE(play.Tap("Next"));
    play.host.Step(3);
    EXPECT_EQ(play.Controller().GetLevel(), 2);
    EXPECT_FALSE(play.Controller().IsSolved());
    EXPECT_TRUE(play.Touch().Enabled());
    EXPECT_EQ(play.Get<Platform::Text>("Header/LevelLabel").GetText(), "Huge 2");
    EXPECT_FALSE(play.Object("FinishedLayer").ActiveSelf());
    EXPECT_FALSE(play.Object("NextLevelButton").ActiveSelf());
    EXPECT_EQ(play.Positions(), FilePositions(FileLevel("levelpack5", 2)));
    EXPECT_EQ(PositionsOf(*play.Saved()), FilePositions(FileLevel("levelpack5", 2)));
    EXPECT_EQ(play.Saved()->Level, 2);
}

TEST(GameController, ThePacksLastLevelEndsInTheLevelMenu) {
    PlayScene play;
    play.Open("levelpack5", 100);
    Solve(play);
    ASSERT_TRUE(play.Controller().IsSolved());
    EXPECT_FALSE(play.Saved());
    auto& next = play.Get<Game::MenuBar::NextLevelButton>("NextLevelButton");
    EXPECT_TRUE(next.IsLastLevel());
    EXPECT_EQ(play.Get<Platform::Image>("NextLevelButton").Picture, next.LastLevelSprite);
    ASSERT_TRUE(play.Tap("Done"));
    play.Settle();
    EXPECT_TRUE(play.IsOpen("LevelMenu"));
    EXPECT_FALSE(play.IsOpen("Game"));
}

TEST(GameController, ASolvedBoardStaysUntouchableAfterTheMenuBarCloses) {
    PlayScene play;
    play.Open("levelpack5", 1);
    Solve(play);
    ASSERT_TRUE(play.Tap("Menu"));
    play.host.Step(20);
    ASSERT_TRUE(play.Tap("Resume"));
    play.host.Step(30);
    EXPECT_TRUE(play.MenuBar().CanResumeGame);
    EXPECT_FALSE(play.Touch().Enabled());
    const auto before = play.Positions();
    play.SwapAndSettle(SolvingSwaps(FileLevel("levelpack5", 1)).front());
    EXPECT_EQ(play.Positions(), before);
    EXPECT_EQ(*play.Saved(), (LevelSaveState{"levelpack5", 2, {}}));
    EXPECT_EQ(play.Engine().ProgressManager->GetLevelProgress(Pack("levelpack5"), 1).Times.size(), 1u);
}

}  // namespace
}  // namespace PlayTests
