#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MenuTestBed.h"
#include "game/GameController.h"
#include "menus/AboutLinks.h"
#include "menus/MainMenuController.h"
#include "menus/SettingsDialog.h"
#include "platform/ui/Text.h"
#include "progress/LevelSaveStateSaver.h"
#include "scenes/MainMenuScene.h"

namespace {

using Platform::GameObject;

struct StartCase {
    std::string name;
    std::optional<std::string> saveState;
    std::string label;
    std::string opens;  // the scene the start button leads to
};

class StartButton : public testing::TestWithParam<StartCase> {};

TEST_P(StartButton, ReadsAndLeadsWhereTheSavedStateSays) {
    MenuTest::MenuTestBed bed;
    if (GetParam().saveState)
        bed.store.SetString(Engine::LevelSaveState::LevelSaveStateSaver::Key, *GetParam().saveState);
    bed.Start();
    ASSERT_TRUE(bed.IsOpen("MainMenu"));
    const auto& label = bed.Get<Platform::Text>("MainMenu/MenuButtons/StartButton/Label");
    EXPECT_EQ(label.GetText(), GetParam().label);

    ASSERT_TRUE(bed.Tap(GetParam().label));
    EXPECT_TRUE(bed.ClickUi().IsPlaying());
    ASSERT_TRUE(bed.Settle());
    EXPECT_TRUE(bed.IsOpen(GetParam().opens));
    EXPECT_FALSE(bed.IsOpen("MainMenu"));
}

INSTANTIATE_TEST_SUITE_P(
    SavedStates, StartButton,
    testing::Values(
        StartCase{"Nothing", std::nullopt, Scenes::MainMenuScene::StartLabel, "LevelMenu"},
        StartCase{"NextLevelMarker", R"({"LevelPackId":"levelpack1","Level":4,"Hexes":[]})", "Tiny 4", "Game"},
        StartCase{"LastLevelOfHuge", R"({"LevelPackId":"levelpack5","Level":100,"Hexes":[]})", "Huge 100", "Game"},
        StartCase{"UnknownPack", R"({"LevelPackId":"levelpack9","Level":4,"Hexes":[]})",
                  Scenes::MainMenuScene::StartLabel, "LevelMenu"},
        StartCase{"LevelPastThePack", R"({"LevelPackId":"levelpack1","Level":101,"Hexes":[]})",
                  Scenes::MainMenuScene::StartLabel, "LevelMenu"},
        StartCase{"UnreadableText", "{\"LevelPackId\":", Scenes::MainMenuScene::StartLabel, "LevelMenu"}),
    [](const auto& info) { return info.param.name; });

TEST(MainMenuStart, ContinuesTheSavedLevelInTheGameScene) {
    MenuTest::MenuTestBed bed;
    bed.store.SetString(Engine::LevelSaveState::LevelSaveStateSaver::Key,
                        R"({"LevelPackId":"levelpack2","Level":7,"Hexes":[]})");
    bed.Start();
    ASSERT_TRUE(bed.Tap("Small 7"));
    ASSERT_TRUE(bed.Settle());
    const auto& controller = bed.Get<Game::GameController>("Controllers");
    ASSERT_TRUE(controller.HasLevel());
    EXPECT_EQ(controller.GetLevelPack().Id, "levelpack2");
    EXPECT_EQ(controller.GetLevel(), 7);
}

class MainMenuScreen : public testing::Test {
protected:
    void SetUp() override { bed.Start(); }
    GameObject& Object(const char* path) { return *GameObject::Find(path); }
    MenuTest::MenuTestBed bed;
};

TEST_F(MainMenuScreen, TheLevelsButtonOpensTheLevelMenu) {
    ASSERT_TRUE(bed.Tap("Levels"));
    ASSERT_TRUE(bed.Settle());
    EXPECT_TRUE(bed.IsOpen("LevelMenu"));
}

TEST_F(MainMenuScreen, TheAboutPanelTakesThePlaceOfTheButtonsAndGivesItBack) {
    ASSERT_TRUE(bed.Tap("About"));
    EXPECT_FALSE(Object("MainMenu/MenuButtons").ActiveSelf());
    EXPECT_TRUE(Object("MainMenu/AboutPanel").ActiveSelf());
    EXPECT_FALSE(Platform::UiQueries::FindButtonByLabel("Levels")) << "hidden buttons cannot be tapped";
    ASSERT_TRUE(bed.Tap("Close"));
    EXPECT_TRUE(Object("MainMenu/MenuButtons").ActiveSelf());
    EXPECT_FALSE(Object("MainMenu/AboutPanel").ActiveSelf());
}

// The desktop has no app store: "More games" is there only when the settings name a page.
TEST(MainMenuAbout, MoreGamesIsShownAndOpensOnlyWhereTheSettingsNameAPage) {
    const Engine::AppSettings defaults = Engine::AppSettings::Defaults();
    const std::string mail = "mailto:support%40varnholt.com?subject=Quillora";
    const struct {
        std::string moreGamesUrl;
        std::vector<std::string> opened;
    } cases[] = {
        {"", {defaults.privacyPolicyUrl, mail}},
        {"https://example.org/games", {"https://example.org/games", defaults.privacyPolicyUrl, mail}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moreGamesUrl);
        Engine::AppSettings settings = defaults;
        settings.moreGamesUrl = c.moreGamesUrl;
        Engine::AppSettings::Install(&settings);
        {
            MenuTest::MenuTestBed bed;
            bed.Start();
            ASSERT_TRUE(bed.Tap("About"));
            EXPECT_EQ(bed.Tap("More games"), !c.moreGamesUrl.empty());
            for (const char* label : {"Privacy policy", "Contact us"}) ASSERT_TRUE(bed.Tap(label)) << label;
            EXPECT_EQ(Platform::UrlOpener::Recorded(), c.opened);
        }
        Engine::AppSettings::Install(nullptr);
    }
}

TEST_F(MainMenuScreen, AClickOnTheAboutPanelOutsideTheLinksOpensNothing) {
    ASSERT_TRUE(bed.Tap("About"));
    GameObject& games = Object("AboutPanel/Policy");
    const Platform::ScreenRect row = games.GetComponent<Platform::RectTransform>()->GetScreenRect();
    bed.TapAt({row.x + 4, row.y + row.height / 2});  // the row's far left, beside the words
    bed.TapAt(*Platform::UiQueries::ScreenCentre(Object("AboutPanel/Body")));
    EXPECT_TRUE(Platform::UrlOpener::Recorded().empty());
}

TEST_F(MainMenuScreen, TheSettingsButtonOpensTheSettingsDialog) {
    ASSERT_TRUE(bed.Tap("Settings"));
    bed.host.Step(30);
    EXPECT_TRUE(Object("SettingsDialog").ActiveSelf());
    EXPECT_TRUE(Object("DialogBackdrop").ActiveSelf());
}

// The back key closes what is open on the main menu; the menu itself stays where it is.
TEST_F(MainMenuScreen, TheBackKeyClosesTheAboutPanel) {
    ASSERT_TRUE(bed.Tap("About"));
    ASSERT_TRUE(bed.host.StepUntil([&] { return !bed.ClickUi().IsPlaying(); }));
    bed.Back();
    EXPECT_TRUE(Platform::Input::BackTaken());
    EXPECT_TRUE(bed.ClickUi().IsPlaying());
    EXPECT_TRUE(Object("MainMenu/MenuButtons").ActiveSelf());
    EXPECT_FALSE(Object("MainMenu/AboutPanel").ActiveSelf());
}

TEST_F(MainMenuScreen, TheBackKeyClosesTheSettingsDialogAndStoresTheVolumes) {
    ASSERT_TRUE(bed.Tap("Settings"));
    bed.host.Step(30);
    auto& dialog = bed.Get<MainMenu::SettingsDialog>("SettingsDialog");
    bed.Back();
    EXPECT_TRUE(bed.store.HasKey(Game::AudioController::SoundVolumeKey)) << "closed as by its Close button";
    ASSERT_TRUE(bed.host.StepUntil([&] { return !dialog.Visible(); }));
    EXPECT_FALSE(Object("SettingsDialog").ActiveSelf());
    EXPECT_TRUE(bed.host.StepUntil([&] { return !Object("DialogBackdrop").ActiveSelf(); }));
    EXPECT_TRUE(Object("MainMenu/MenuButtons").ActiveSelf());
}

TEST_F(MainMenuScreen, OneBackPressClosesOnlyTheDialogOnTop) {
    ASSERT_TRUE(bed.Tap("About"));
    auto& dialog = bed.Get<MainMenu::SettingsDialog>("SettingsDialog");
    dialog.Show(true);  // the about panel stays open below it
    bed.host.Step(30);
    bed.Back();
    ASSERT_TRUE(bed.host.StepUntil([&] { return !dialog.Visible(); }));
    EXPECT_TRUE(Object("MainMenu/AboutPanel").ActiveSelf()) << "the press closed the dialog only";
    bed.Back();
    EXPECT_FALSE(Object("MainMenu/AboutPanel").ActiveSelf());
}

TEST_F(MainMenuScreen, TheBackKeyOnTheBareMenuDoesNothing) {
    bed.Back();
    EXPECT_FALSE(Platform::Input::BackTaken()) << "a page leaves on a back the game did not take";
    EXPECT_FALSE(bed.ClickUi().IsPlaying());
    bed.host.Step(30);
    EXPECT_TRUE(bed.IsOpen("MainMenu"));
    EXPECT_TRUE(Object("MainMenu/MenuButtons").ActiveSelf());
}

struct MailCase {
    std::string contact;
    std::string url;
};

TEST(AboutLinks, TheMailAddressIsEscapedAndTheSubjectCarriesNoPlus) {
    const MailCase cases[] = {
        {"support@varnholt.com", "mailto:support%40varnholt.com?subject=Quillora"},
        {"help desk@example.org", "mailto:help+desk%40example.org?subject=Quillora"},
        {"a+b@x.io", "mailto:a%2Bb%40x.io?subject=Quillora"},
        {"ü@x.de", "mailto:%C3%BC%40x.de?subject=Quillora"},
    };
    for (const auto& c : cases) {
        Engine::AppSettings settings;
        settings.contactEmail = c.contact;
        EXPECT_EQ(MainMenu::AboutLinks::EmailUrl(settings), c.url) << c.contact;
    }
}

TEST(AboutLinks, FormEscapingKeepsLettersAndDigitsAndEncodesTheRest) {
    EXPECT_EQ(MainMenu::AboutLinks::Escape("Two Words 2"), "Two+Words+2");
    EXPECT_EQ(MainMenu::AboutLinks::Escape("a-b_c.d~e"), "a-b_c.d~e");
    EXPECT_EQ(MainMenu::AboutLinks::Escape("a&b=c?d#"), "a%26b%3Dc%3Fd%23");
}

TEST(AboutLinks, UnknownIdsOpenNothing) {
    Engine::AppSettings settings;
    EXPECT_FALSE(MainMenu::AboutLinks::UrlFor("games", settings));
    settings.moreGamesUrl = "https://example.org/games";
    EXPECT_EQ(MainMenu::AboutLinks::UrlFor("games", settings), "https://example.org/games");
    EXPECT_EQ(MainMenu::AboutLinks::UrlFor("policy", settings), settings.privacyPolicyUrl);
    EXPECT_FALSE(MainMenu::AboutLinks::UrlFor("Games", settings));
    EXPECT_FALSE(MainMenu::AboutLinks::UrlFor("", settings));
}

}  // namespace
