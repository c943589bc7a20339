#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/ScreenShape.h"
#include "tests/tutorial/TutorialScene.h"

namespace TutorialTests {
namespace {

constexpr Position First{1, -1};
constexpr Position Second{-1, 0};
constexpr Position Third{0, -1};
// Half a hex in screen pixels at 540 x 960 is far more than this.
constexpr float Near = 4;

float Distance(Platform::Vector2 a, Platform::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class TutorialScript : public testing::Test, public TutorialScene {
protected:
    void OpenLevel(int level) {
        Open("levelpack1", level);
        WaitForBoard();
    }
    void ExpectPointsAt(Position position) {
        EXPECT_LT(Distance(FingerScreen(), HexScreenCentre(position)), Near);
        ASSERT_TRUE(Touch().LockedTouchCoords.has_value());
        EXPECT_EQ(*Touch().LockedTouchCoords, Platform::Vector2(float(position.first), float(position.second)));
    }
    // The finger's move takes a second.
    void TapAndFollow(Position position) {
        TapHex(position);
        host.Step(70);
    }
};

TEST_F(TutorialScript, LevelOneWalksThroughTwoSwapsToTheSolve) {
    OpenLevel(1);
    EXPECT_TRUE(Tutorial().Enabled());
    EXPECT_FALSE(HintButton().ActiveSelf());
    EXPECT_TRUE(FingerShown());
    EXPECT_TRUE(CircleShown());
    EXPECT_EQ(Text().GetText(), "Select hex by touching it.");
    ExpectPointsAt(First);

    TapAndFollow(First);
    EXPECT_EQ(Touch().Cell1.Get(), CellAt(First));
    EXPECT_EQ(Text().GetText(), "Touch second hex to swap them.");
    EXPECT_TRUE(TextShown());
    ExpectPointsAt(Second);

    TapAndFollow(Second);
    EXPECT_FALSE(TextShown());
    ExpectPointsAt(Third);

    TapAndFollow(Third);
    ExpectPointsAt(First);
    EXPECT_TRUE(CircleShown());

    TapAndFollow(First);
    EXPECT_FALSE(Tutorial().Enabled());
    EXPECT_FALSE(FingerShown());
    EXPECT_TRUE(HintButton().ActiveSelf());
    EXPECT_FALSE(Touch().LockedTouchCoords.has_value());
    EXPECT_TRUE(Controller().IsSolved());
}

TEST_F(TutorialScript, LevelOneRefusesEveryCellButThePointedOne) {
    OpenLevel(1);
    const auto before = Positions();
    for (Position other : {Second, Third, Position{0, 0}}) {
        TapAndFollow(other);
        EXPECT_FALSE(Touch().Cell1) << other.first << "," << other.second;
    }
    EXPECT_EQ(Positions(), before);
    EXPECT_EQ(Tutorial().GetStep(), 1);
    ExpectPointsAt(First);
}

TEST_F(TutorialScript, AMoveAskedForDuringAMoveStartsWhereTheFingerIs) {
    OpenLevel(1);
    TapHex(First);
    host.Step(20);
    const Platform::Vector2 midway = Finger().Position();
    TapHex(Second);
    const Platform::Vector2 start = Finger().Position();
    EXPECT_LT(Distance(start, midway), 40.0f);
    EXPECT_TRUE(Finger().Moving());
    EXPECT_FALSE(CircleShown());
    // Past the end of the first move: the second one still runs its full second.
    host.Step(45);
    EXPECT_TRUE(Finger().Moving());
    EXPECT_FALSE(CircleShown());
    host.Step(25);
    ExpectPointsAt(Third);
    EXPECT_TRUE(CircleShown());
}

TEST_F(TutorialScript, LevelTwoGivesOneFreeHintAndKeepsTheButtonHidden) {
    OpenLevel(2);
    const int hints = HintCount();
    ASSERT_EQ(hints, 3);
    EXPECT_TRUE(HintButton().ActiveSelf());
    host.Step(70);
    ExpectPointsAt(First);
    EXPECT_EQ(Text().GetText(), "Let's use hint this time.\nSelect hex.");

    // Before the cell is selected the button does nothing.
    TapHintButton();
    host.Step(5);
    EXPECT_FALSE(Controller().Session().ApplyingHint());
    EXPECT_FALSE(Engine().GamePlayBlocked());

    TapAndFollow(First);
    EXPECT_FALSE(Touch().Enabled());
    EXPECT_EQ(Text().GetText(), "Now click hint button.\nThis hint is free!");
    const Platform::Vector2 button = HintButton().GetComponent<Platform::RectTransform>()->ScreenCentre();
    const float halfWidth = HintButton().GetComponent<Platform::RectTransform>()->GetScreenRect().width / 2;
    EXPECT_LT(Distance(FingerScreen(), {button.x - halfWidth, button.y}), Near);

    Game::HexCell* selected = CellAt(First);
    TapHintButton();
    host.Step(60);
    Game::HexCell* placed = CellAt(First);
    EXPECT_NE(placed, selected);
    EXPECT_TRUE(placed->ShowsLock());
    EXPECT_EQ(placed->HexCoords, Controller().Session().State().TargetOf(placed->Index));
    EXPECT_EQ(HintCount(), hints);
    EXPECT_TRUE(Touch().Enabled());
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(HintButton().ActiveSelf());
    EXPECT_EQ(Text().GetText(), "Solve remaining hexes.");

    TapAndFollow(Second);
    EXPECT_FALSE(TextShown());
    EXPECT_TRUE(Tutorial().Enabled());
    EXPECT_FALSE(HintButton().ActiveSelf());
}

// Turned while the finger points, at a cell and then at the hint button, the finger follows what
// it points at to where the new screen shows it.
TEST_F(TutorialScript, TheFingerFollowsItsTargetWhenTheScreenTurns) {
    OpenLevel(2);
    host.Step(70);
    const Testing::ScreenShape turned({"960x540", 960, 540, std::nullopt});
    Engine().ScreenChanged();
    ExpectPointsAt(First);

    TapAndFollow(First);
    const Testing::ScreenShape upright({"540x960", 540, 960, std::nullopt});
    Engine().ScreenChanged();
    const auto* button = HintButton().GetComponent<Platform::RectTransform>();
    const Platform::Vector2 centre = button->ScreenCentre();
    EXPECT_LT(Distance(FingerScreen(), {centre.x - button->GetScreenRect().width / 2, centre.y}), Near);
}

TEST_F(TutorialScript, PausingWhileTheFingerPointsAtTheHintButtonKeepsTheBoardLocked) {
    OpenLevel(2);
    host.Step(70);
    TapAndFollow(First);
    ASSERT_FALSE(Touch().Enabled());
    Back();
    host.Step(40);
    Back();
    host.Step(40);
    EXPECT_FALSE(Touch().Enabled()) << "a swap now would skip the free hint";
    TapHintButton();
    host.Step(60);
    EXPECT_TRUE(CellAt(First)->ShowsLock());
    EXPECT_TRUE(Touch().Enabled());
}

TEST_F(TutorialScript, ALaterLevelEndsARunningTutorial) {
    OpenLevel(1);
    TapAndFollow(First);
    Engine().StartGame(PlayTests::Pack("levelpack1"), 3);
    Settle();
    WaitForBoard();
    EXPECT_FALSE(Tutorial().Enabled());
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(TextShown());
    EXPECT_TRUE(HintButton().ActiveInHierarchy());
    EXPECT_FALSE(Touch().LockedTouchCoords.has_value());
}

TEST_F(TutorialScript, OtherPacksNeverShowIt) {
    OpenLevel(3);
    EXPECT_FALSE(Tutorial().Enabled());
    EXPECT_FALSE(FingerShown());
    Engine().StartGame(PlayTests::Pack("levelpack2"), 1);
    Settle();
    WaitForBoard();
    EXPECT_FALSE(Tutorial().Enabled());
    EXPECT_FALSE(FingerShown());
    EXPECT_TRUE(HintButton().ActiveInHierarchy());
}

}  // namespace
}  // namespace TutorialTests
