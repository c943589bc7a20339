// A game killed after the last swap's board was stored but before the check found it solved
// leaves a solved board behind; resuming it must finish the level.
#include <gtest/gtest.h>

#include "tests/play/PlayScene.h"

namespace PlayTests {
namespace {

using Engine::LevelSaveState::LevelSaveState;
using Engine::LevelSaveState::LevelSaveStateSaver;

LevelSaveState SolvedBoard(const std::string& pack, int level) {
    LevelSaveState state{pack, level, {}};
    for (const auto& cell : FileLevel(pack, level).Cells)
        state.Hexes.push_back({cell.Id, {cell.TargetX, cell.TargetY}, cell.Locked});
    return state;
}

TEST(ResumeSolvedBoard, ASolvedSavedBoardIsFinishedWhenItIsResumed) {
    PlayScene play;
    LevelSaveStateSaver::Save(play.store, SolvedBoard("levelpack3", 3));
    play.Resume();
    play.WaitForBoard();
    EXPECT_TRUE(play.Controller().IsSolved());
    EXPECT_TRUE(play.Engine().ProgressManager->IsLevelSolved(Pack("levelpack3"), 3));
    EXPECT_EQ(*play.Saved(), (LevelSaveState{"levelpack3", 4, {}}));
    EXPECT_FALSE(play.Touch().Enabled());
    EXPECT_TRUE(play.Object("NextLevelButton").ActiveSelf());
}

TEST(ResumeSolvedBoard, AnUnsolvedSavedBoardIsResumedForPlay) {
    PlayScene play;
    LevelSaveState saved = SolvedBoard("levelpack3", 3);
    const auto swap = SolvingSwaps(FileLevel("levelpack3", 3)).front();
    for (auto& hex : saved.Hexes) {
        if (hex.Coords == swap.first)
            hex.Coords = swap.second;
        else if (hex.Coords == swap.second)
            hex.Coords = swap.first;
    }
    LevelSaveStateSaver::Save(play.store, saved);
    play.Resume();
    play.WaitForBoard();
    EXPECT_FALSE(play.Controller().IsSolved());
    EXPECT_TRUE(play.Touch().Enabled());
    EXPECT_EQ(*play.Saved(), saved);
}

}  // namespace
}  // namespace PlayTests
