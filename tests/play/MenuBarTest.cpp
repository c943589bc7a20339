#include <gtest/gtest.h>

#include "game/FinishedLayer.h"
#include "menus/SettingsDialog.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "tests/play/PlayScene.h"

namespace PlayTests {
namespace {

class MenuBarTest : public testing::Test {
protected:
    void SetUp() override {
        play.Open("levelpack5", 1);
        play.WaitForBoard();
    }
    bool MenuOpen() { return play.Object("MenuBar").ActiveSelf(); }
    bool ClickPlaying() { return play.Get<Platform::AudioSource>("AudioController/ClickUi").IsPlaying(); }

    PlayScene play;
};

TEST_F(MenuBarTest, TheMenuButtonPausesTouchUntilResume) {
    ASSERT_TRUE(play.Tap("Menu"));
    EXPECT_TRUE(ClickPlaying());
    EXPECT_TRUE(MenuOpen());
    EXPECT_FALSE(play.MenuBar().CanResumeGame);
    EXPECT_FALSE(play.Touch().Enabled());
    play.host.Step(20);
    ASSERT_TRUE(play.Tap("Resume"));
    bool sawHide = false;
    auto& animator = play.Get<Platform::Animator>("MenuBar");
    ASSERT_TRUE(play.host.StepUntil([&] {
        sawHide |= animator.IsInState(Game::MenuBar::MenuBar::HideState);
        return !MenuOpen();
    }));
    EXPECT_TRUE(sawHide);
    EXPECT_TRUE(play.MenuBar().CanResumeGame);
    play.host.Step();
    EXPECT_TRUE(play.Touch().Enabled());
}

TEST_F(MenuBarTest, TheBackKeyOpensItAndTheNextPressClosesItOnce) {
    play.Back();
    EXPECT_TRUE(MenuOpen());
    play.host.Step(30);
    EXPECT_TRUE(MenuOpen()) << "the opening press does not close it";
    play.Back();
    play.Back();
    play.host.Step(30);
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(play.MenuBar().CanResumeGame);
    play.host.Step(5);
    EXPECT_FALSE(MenuOpen()) << "the closing presses do not reopen it";
    EXPECT_TRUE(play.Touch().Enabled());
}

TEST_F(MenuBarTest, ATouchOnTheBackdropCloses) {
    play.Back();
    play.host.Step(20);
    play.TapAt({270, 940});
    play.host.Step(30);
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(play.Touch().Enabled());
}

// The dialog closes by its button or by the back key; either way the menu bar it was opened
// from comes back, and play goes on only once that is closed too.
class MenuBarSettings : public MenuBarTest, public testing::WithParamInterface<bool> {
protected:
    void CloseTheDialog() {
        if (GetParam())
            play.Back();
        else
            ASSERT_TRUE(play.Tap("Close"));
    }
};

TEST_P(MenuBarSettings, ReturnToTheMenuBarWithoutThePrivacyEntry) {
    play.Back();
    play.host.Step(20);
    ASSERT_TRUE(play.Tap("Settings"));
    play.host.Step(30);
    auto& dialog = play.Get<MainMenu::SettingsDialog>("SettingsDialog");
    EXPECT_TRUE(dialog.IsActiveAndEnabled());
    EXPECT_FALSE(play.Object("SettingsDialog/Panel/AdSettings").ActiveSelf());
    EXPECT_FALSE(play.MenuBar().CanResumeGame);
    CloseTheDialog();
    ASSERT_TRUE(play.host.StepUntil([&] { return !dialog.Visible(); }));
    play.host.Step(30);
    EXPECT_TRUE(MenuOpen());
    EXPECT_FALSE(play.MenuBar().CanResumeGame);
    EXPECT_FALSE(play.Touch().Enabled());
    ASSERT_TRUE(play.Tap("Resume"));
    ASSERT_TRUE(play.host.StepUntil([&] { return play.MenuBar().CanResumeGame; }));
    play.host.Step();
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(play.Touch().Enabled());
}

INSTANTIATE_TEST_SUITE_P(ClosedBy, MenuBarSettings, testing::Bool(),
                         [](const auto& info) { return info.param ? "BackKey" : "CloseButton"; });

TEST_F(MenuBarTest, MainMenuLeavesTheGameAndKeepsTheBoard) {
    play.SwapAndSettle(SolvingSwaps(FileLevel("levelpack5", 1)).front());
    const auto saved = play.Saved();
    play.Back();
    play.host.Step(20);
    ASSERT_TRUE(play.Tap("Main Menu"));
    play.Settle();
    EXPECT_TRUE(play.IsOpen("MainMenu"));
    EXPECT_EQ(play.Saved(), saved);
}

TEST_F(MenuBarTest, TheNextButtonHidesWithATransparentNormalTintAndShowsItAgain) {
    auto& button = play.Get<Platform::Button>("NextLevelButton");
    const Platform::ColorBlock hidden = button.Colors();  // hidden at the level start
    EXPECT_EQ(hidden.NormalColor.a, 0);
    Platform::ColorBlock shown = hidden;
    shown.NormalColor.a = 1;
    for (const auto& swap : SolvingSwaps(FileLevel("levelpack5", 1))) play.SwapAndSettle(swap);
    play.host.Step(60);
    EXPECT_EQ(button.Colors(), shown);
    play.Get<Game::MenuBar::NextLevelButton>("NextLevelButton").Hide();
    EXPECT_EQ(button.Colors(), hidden) << "only the normal tint's alpha changes";
}

}  // namespace
}  // namespace PlayTests
