#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "menus/BaseDialog.h"
#include "menus/SettingsDialog.h"
#include "platform/Input.h"
#include "tests/play/PlayScene.h"

namespace PlayTests {
namespace {

// One back press over a stack of screens and what stands on them closes the top only and shows
// what was under it.
struct BackCase {
    const char* name;
    std::function<void(PlayScene&)> open;
    std::function<void(PlayScene&)> afterOnePress;
    friend void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }
};

bool Active(PlayScene& play, const std::string& object) { return play.Object(object).ActiveSelf(); }
Engine::Dialog::BaseDialog& Dialog(PlayScene& play, const char* name) {
    return play.Get<Engine::Dialog::BaseDialog>(name);
}
bool SettingsUp(PlayScene& play) { return play.Get<MainMenu::SettingsDialog>("SettingsDialog").Visible(); }

void TapAndWait(PlayScene& play, const char* label) {
    ASSERT_TRUE(play.Tap(label));
    play.host.Step(30);
}
void OpenLevel(PlayScene& play) {
    play.Open("levelpack5", 1);
    play.WaitForBoard();
}
void OpenPauseMenu(PlayScene& play) {
    OpenLevel(play);
    TapAndWait(play, "Menu");
}
void OpenSolvedLevel(PlayScene& play) {
    OpenLevel(play);
    for (const auto& swap : SolvingSwaps(FileLevel("levelpack5", 1))) play.SwapAndSettle(swap);
    play.host.Step(60);
    ASSERT_TRUE(play.Controller().IsSolved());
}
void ExpectLevelInPlay(PlayScene& play, int level) {
    EXPECT_TRUE(play.IsOpen("Game"));
    EXPECT_EQ(play.Controller().GetLevel(), level);
    EXPECT_FALSE(Active(play, "MenuBar")) << "the press did not reach the screen below";
}

class BackKey : public testing::TestWithParam<BackCase> {
protected:
    PlayScene play;
};

TEST_P(BackKey, ClosesOnlyTheTop) {
    const BackCase& c = GetParam();
    c.open(play);
    play.Back();
    EXPECT_TRUE(Platform::Input::BackTaken());
    play.host.Step(60);
    play.Settle();
    c.afterOnePress(play);
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, BackKey,
    testing::Values(BackCase{"MainMenuAndAbout",
                             [](PlayScene& p) {
                                 p.Boot();
                                 TapAndWait(p, "About");
                             },
                             [](PlayScene& p) {
                                 EXPECT_FALSE(Active(p, "MainMenu/AboutPanel"));
                                 EXPECT_TRUE(Active(p, "MainMenu/MenuButtons"));
                             }},
                    BackCase{"MainMenuAndSettings",
                             [](PlayScene& p) {
                                 p.Boot();
                                 TapAndWait(p, "Settings");
                             },
                             [](PlayScene& p) {
                                 EXPECT_FALSE(SettingsUp(p));
                                 EXPECT_TRUE(p.IsOpen("MainMenu"));
                                 EXPECT_TRUE(Active(p, "MainMenu/MenuButtons"));
                             }},
                    BackCase{"MainMenuAboutAndSettings",
                             [](PlayScene& p) {
                                 p.Boot();
                                 ASSERT_TRUE(p.Tap("About"));
                                 p.Get<MainMenu::SettingsDialog>("SettingsDialog").Show(true);
                                 p.host.Step(30);
                             },
                             [](PlayScene& p) {
                                 EXPECT_FALSE(SettingsUp(p));
                                 EXPECT_TRUE(Active(p, "MainMenu/AboutPanel"));
                             }},
                    BackCase{"LevelMenu",
                             [](PlayScene& p) {
                                 p.Boot();
                                 ASSERT_TRUE(p.Tap("Levels"));
                                 p.Settle();
                             },
                             [](PlayScene& p) {
                                 EXPECT_TRUE(p.IsOpen("MainMenu"));
                                 EXPECT_FALSE(p.IsOpen("LevelMenu"));
                             }},
                    BackCase{"Level", OpenLevel,
                             [](PlayScene& p) {
                                 EXPECT_TRUE(Active(p, "MenuBar")) << "the screen's own back action: the pause menu";
                                 EXPECT_FALSE(p.MenuBar().CanResumeGame);
                             }},
                    BackCase{"LevelAndPauseMenu", OpenPauseMenu, [](PlayScene& p) { ExpectLevelInPlay(p, 1); }},
                    BackCase{"LevelPauseMenuAndSettings",
                             [](PlayScene& p) {
                                 OpenPauseMenu(p);
                                 TapAndWait(p, "Settings");
                             },
                             [](PlayScene& p) {
                                 EXPECT_FALSE(SettingsUp(p));
                                 EXPECT_TRUE(Active(p, "MenuBar")) << "back to the pause menu it was opened from";
                                 EXPECT_FALSE(p.MenuBar().CanResumeGame);
                             }},
                    BackCase{"LevelAndNoHintsDialog",
                             [](PlayScene& p) {
                                 OpenLevel(p);
                                 Dialog(p, "NoHintsLeftDialog").Show();
                                 p.host.Step(30);
                             },
                             [](PlayScene& p) {
                                 EXPECT_FALSE(Dialog(p, "NoHintsLeftDialog").Visible);
                                 ExpectLevelInPlay(p, 1);
                             }},
                    BackCase{"LevelAndTwoDialogs",
                             [](PlayScene& p) {
                                 OpenLevel(p);
                                 Dialog(p, "HintInstructionDialog").Show();
                                 Dialog(p, "NoAdDialog").Show();
                                 p.host.Step(30);
                             },
                             [](PlayScene& p) {
                                 EXPECT_FALSE(Dialog(p, "NoAdDialog").Visible);
                                 EXPECT_TRUE(Dialog(p, "HintInstructionDialog").Visible) << "the one below stays";
                                 EXPECT_FALSE(Active(p, "MenuBar"));
                             }},
                    BackCase{"SolvedLevelAndFinishCard", OpenSolvedLevel,
                             [](PlayScene& p) {
                                 ExpectLevelInPlay(p, 2);
                                 EXPECT_FALSE(p.Controller().IsSolved())
                                     << "on to the next level, as the card's button does";
                             }},
                    BackCase{"SolvedLevelFinishCardAndPauseMenu",
                             [](PlayScene& p) {
                                 OpenSolvedLevel(p);
                                 TapAndWait(p, "Menu");
                             },
                             [](PlayScene& p) {
                                 ExpectLevelInPlay(p, 1);
                                 EXPECT_TRUE(p.Controller().IsSolved()) << "the finish card is still up";
                             }}),
    [](const testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PlayTests
