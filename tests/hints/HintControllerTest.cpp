#include <gtest/gtest.h>

#include <algorithm>

#include "tests/hints/HintScene.h"

namespace HintTests {
namespace {

class Hint : public testing::Test, public HintScene {};

TEST_F(Hint, FirstRunButtonShowsTheThreeStartHints) {
    Open("levelpack5", 1);
    EXPECT_EQ(Count().GetCount(), 3);
    EXPECT_EQ(ButtonLabel(), "3");
}

TEST_F(Hint, WithNothingSelectedTheInstructionShowsAndNoHintIsSpent) {
    OpenWithHints(2);
    PressHint();
    EXPECT_TRUE(Shown("HintInstructionDialog"));
    EXPECT_FALSE(Shown("NoHintsLeftDialog"));
    EXPECT_EQ(Count().GetCount(), 2);
    EXPECT_EQ(store.GetInt("hint_count"), 2);
}

TEST_F(Hint, WithNoHintsLeftTheOfferShowsWhetherOrNotACellIsSelected) {
    for (bool select : {false, true}) {
        OpenWithHints(0);
        if (select) TapHex(At(*CellOutOfPlace()));
        PressHint();
        EXPECT_TRUE(Shown("NoHintsLeftDialog")) << select;
        EXPECT_FALSE(Shown("HintInstructionDialog")) << select;
        EXPECT_EQ(Count().GetCount(), 0);
        Get<Game::Hint::NoHintsLeftDialog>("NoHintsLeftDialog").Close();
        host.Step(30);
    }
}

// The back key over a dialog of the hint flow closes the dialog, as its button would, and does
// not pause the level under it; the next press pauses it as usual.
TEST_F(Hint, TheBackKeyClosesTheDialogAndLeavesTheLevelUnpaused) {
    for (int hints : {2, 0}) {  // the instruction, then the offer of more hints
        const char* name = hints ? "HintInstructionDialog" : "NoHintsLeftDialog";
        OpenWithHints(hints);
        PressHint();
        host.Step(30);
        ASSERT_TRUE(Shown(name));
        Back();
        EXPECT_TRUE(Platform::Input::BackTaken());
        EXPECT_TRUE(StepUntil([&] { return !Shown(name); }, 120)) << name;
        EXPECT_FALSE(Object("MenuBar").ActiveSelf()) << name;
        EXPECT_FALSE(Engine().GamePlayBlocked()) << name;
        Back();
        EXPECT_TRUE(Object("MenuBar").ActiveSelf()) << name;
        Back();
        host.Step(60);
    }
}

TEST_F(Hint, AHintSwapsTheRightCellInLocksItAndStoresBoth) {
    OpenWithHints(2);
    const auto [selected, place, belongs] = PressHintOnACellOutOfPlace();
    EXPECT_EQ(Count().GetCount(), 1);
    EXPECT_EQ(store.GetInt("hint_count"), 1);
    EXPECT_EQ(ButtonLabel(), "1");
    EXPECT_EQ(CellAt(place), belongs);
    host.Step(40);
    EXPECT_TRUE(belongs->ShowsLock());
    EXPECT_FALSE(selected->ShowsLock());
    EXPECT_FALSE(Touch().Cell1);
    EXPECT_FALSE(Controller().Session().ApplyingHint());
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    const auto hex =
        std::find_if(saved->Hexes.begin(), saved->Hexes.end(), [&](const auto& h) { return h.Id == belongs->Id; });
    ASSERT_NE(hex, saved->Hexes.end());
    EXPECT_TRUE(hex->Locked);
    EXPECT_EQ(hex->Coords, place);
}

TEST_F(Hint, PressesWhileAHintIsAppliedAreIgnored) {
    OpenWithHints(3);
    const auto locked = [this] {
        int count = 0;
        for (const Game::HexCell* cell : Grid().HexCells) count += cell->ShowsLock();
        return count;
    };
    const int lockedBefore = locked();
    TapHex(At(*CellOutOfPlace()));
    PressHint();
    ASSERT_TRUE(Controller().Session().ApplyingHint());
    PressHint();
    PressHint();
    host.Step(40);
    EXPECT_EQ(Count().GetCount(), 2);
    EXPECT_FALSE(Shown("HintInstructionDialog"));
    EXPECT_EQ(locked(), lockedBefore + 1);
}

// The hint's routine resumes the frame after its swap lands; a touch in that frame must not
// move the cell it is about to lock (it would be locked away from its place).
TEST_F(Hint, ATouchTheFrameTheHintSwapLandsMovesNothing) {
    OpenWithHints(2);
    const auto [selected, place, belongs] = PressHintOnACellOutOfPlace();
    ASSERT_TRUE(host.StepUntil([this] { return !Controller().Session().SwapFlying(); }));
    const auto landed = Positions();
    TapHex(place);
    host.Step(40);
    EXPECT_EQ(Positions(), landed);
    EXPECT_TRUE(belongs->ShowsLock());
    EXPECT_EQ(belongs->HexCoords, TargetOf(*belongs));
    EXPECT_FALSE(Touch().Cell1);
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(std::all_of(saved->Hexes.begin(), saved->Hexes.end(), [&](const auto& hex) {
        const Game::HexCell* cell = CellAt(hex.Coords);
        return cell && cell->Id == hex.Id && hex.Locked == cell->ShowsLock();
    }));
}

TEST_F(Hint, ACellAlreadyInPlaceIsLockedWhereItIsAndLosesItsSelectedLook) {
    OpenWithHints(2);
    Game::HexCell* cell = CellInPlace();
    ASSERT_NE(cell, nullptr);
    const auto before = Positions();
    TapHex(At(*cell));
    ASSERT_TRUE(cell->GetGameObject().FindChild("HexShadow")->ActiveSelf());
    PressHint();
    host.Step(40);
    EXPECT_EQ(Positions(), before);
    EXPECT_TRUE(cell->ShowsLock());
    EXPECT_EQ(Count().GetCount(), 1);
    EXPECT_FALSE(cell->GetGameObject().FindChild("HexShadow")->ActiveSelf());
    EXPECT_EQ(cell->GetTransform().Position().z, 0);
    EXPECT_FALSE(Touch().Cell1);
}

TEST_F(Hint, AFreeHintWithNothingSelectedIsUsedUpWithoutEffect) {
    OpenWithHints(2);
    Hints().EnableTutorialHint();
    const auto before = Positions();
    PressHint();
    host.Step(40);
    EXPECT_EQ(Positions(), before);
    EXPECT_EQ(Count().GetCount(), 2);
    EXPECT_FALSE(Shown("HintInstructionDialog"));
    // The next press is an ordinary one again.
    PressHint();
    EXPECT_TRUE(Shown("HintInstructionDialog"));
}

TEST_F(Hint, AFreeHintOnASelectedCellCostsNothing) {
    OpenWithHints(2);
    Hints().EnableTutorialHint();
    Game::HexCell* selected = CellOutOfPlace();
    const Position place = At(*selected);
    TapHex(place);
    PressHint();
    host.Step(40);
    EXPECT_TRUE(CellAt(place)->ShowsLock());
    EXPECT_EQ(Count().GetCount(), 2);
    EXPECT_EQ(store.GetInt("hint_count"), 2);
}

// A cell can still be selected in the beat between the last swap landing and the check.
TEST_F(Hint, ASolvedBoardTakesNoHint) {
    OpenWithHints(2);
    const auto swaps = PlayTests::SolvingSwaps(PlayTests::FileLevel("levelpack5", 1));
    ASSERT_EQ(swaps.size(), 2u);
    SwapAndSettle(swaps[0]);
    TapHex(swaps[1].first);
    TapHex(swaps[1].second);
    host.StepUntil([this] { return !Controller().Session().SwapFlying(); });
    TapHex(swaps[0].first);
    ASSERT_TRUE(Touch().Cell1);
    host.StepUntil([this] { return Controller().IsSolved(); });
    const auto solved = Positions();
    PressHint();
    host.Step(40);
    EXPECT_EQ(Positions(), solved);
    EXPECT_EQ(Count().GetCount(), 2);
    EXPECT_FALSE(Shown("HintInstructionDialog"));
}

// While cells fly the player may not act: a press of the hint button opens nothing and spends
// nothing, as a touch on the board selects nothing.
TEST_F(Hint, APressWhileCellsFlyIsIgnored) {
    OpenWithHints(2);
    const auto swaps = PlayTests::SolvingSwaps(PlayTests::FileLevel("levelpack5", 1));
    TapHex(swaps[0].first);
    TapHex(swaps[0].second);
    ASSERT_TRUE(Controller().Session().SwapFlying());
    PressHint();
    host.StepUntil([this] { return !Controller().Session().SwapFlying(); });
    host.Step(40);
    EXPECT_FALSE(Shown("HintInstructionDialog"));
    EXPECT_EQ(Count().GetCount(), 2);
}

TEST_F(Hint, WatchingTheAdToItsRewardAddsThreeHints) {
    OpenWithHints(0);
    ASSERT_TRUE(StepUntil([] { return Engine::Ad::AdProvider::Get()->RewardedAdIsLoaded(); }));
    PressHint();
    Hints().WatchRewardedAd();
    ASSERT_TRUE(StepUntil([this] { return Shown("HintRewardDialog"); }));
    EXPECT_EQ(Count().GetCount(), 3);
    EXPECT_EQ(store.GetInt("hint_count"), 3);
    EXPECT_EQ(ButtonLabel(), "3");
}

TEST_F(Hint, AnAdClosedEarlyGivesNothing) {
    settings.adTest.rewardedShowPattern = {Platform::AdTestSettings::ShowResult::ClosedEarly};
    OpenWithHints(0);
    ASSERT_TRUE(StepUntil([] { return Engine::Ad::AdProvider::Get()->RewardedAdIsLoaded(); }));
    PressHint();
    Hints().WatchRewardedAd();
    // The ad blocks play while it is up; the offer's own close unblocks it first.
    ASSERT_TRUE(StepUntil([] { return Engine::GameEngine::Get()->GamePlayBlocked() && Panel(); }));
    ASSERT_TRUE(StepUntil([] { return !Engine::GameEngine::Get()->GamePlayBlocked(); }));
    host.Step(30);
    EXPECT_FALSE(Shown("HintRewardDialog"));
    EXPECT_EQ(Count().GetCount(), 0);
}

TEST_F(Hint, NoLoadedAdShowsTheNoAdDialogAndLeavesTheCount) {
    settings.adTest.rewardedLoadPattern = {Platform::AdTestSettings::LoadResult::NoAd};
    OpenWithHints(0);
    host.Step(10);
    PressHint();
    Hints().WatchRewardedAd();
    ASSERT_TRUE(StepUntil([this] { return Shown("NoAdDialog"); }, 200));
    EXPECT_EQ(Count().GetCount(), 0);
}

}  // namespace
}  // namespace HintTests
