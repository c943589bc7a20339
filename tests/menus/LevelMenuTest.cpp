#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MenuTestBed.h"
#include "game/GameController.h"
#include "levels/LevelPacks.h"
#include "menus/LevelButton.h"
#include "menus/LevelGridLayout.h"
#include "menus/LevelMenuController.h"
#include "menus/LevelsPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LevelMenuScene.h"

namespace {

using LevelMenu::LevelButton;
using LevelMenu::LevelGridLayout;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using State = LevelButton::StateEnum;

struct CentreCase {
    float width;
    int inRow;
    int level;
    Vector2 centre;
};

TEST(LevelGridLayout, FillsRowsLeftToRightEachButtonCentredInItsCell) {
    const CentreCase cases[] = {
        {960, 5, 1, {96, 96}},      {960, 5, 5, {864, 96}},  {960, 5, 6, {96, 288}},  {960, 5, 13, {480, 480}},
        {960, 5, 100, {864, 3744}}, {300, 1, 1, {150, 150}}, {300, 1, 3, {150, 750}}, {900, 4, 7, {562.5f, 337.5f}},
    };
    for (const auto& c : cases) {
        const Vector2 centre = LevelGridLayout(c.width, c.inRow).ButtonCentre(c.level);
        EXPECT_FLOAT_EQ(centre.x, c.centre.x) << c.inRow << " in a row, level " << c.level;
        EXPECT_FLOAT_EQ(centre.y, c.centre.y) << c.inRow << " in a row, level " << c.level;
    }
}

TEST(LevelGridLayout, ContentHoldsEveryRowStartedEvenWhenItIsNotFull) {
    const struct {
        int inRow;
        int levels;
        int rows;
    } cases[] = {{5, 100, 20}, {5, 101, 21}, {5, 4, 1}, {5, 0, 0}, {1, 3, 3}, {3, 7, 3}};
    for (const auto& c : cases) {
        const LevelGridLayout grid(600, c.inRow);
        EXPECT_FLOAT_EQ(grid.ContentHeight(c.levels), grid.Cell() * float(c.rows)) << c.levels << " levels";
    }
}

TEST(LevelGridLayout, ScrollsTheTargetRowToTheTopButNotPastTheEnd) {
    const struct {
        float centreDepth, buttonHeight, content, viewport, offset;
    } cases[] = {
        {96, 164, 3840, 1500, 14},      // the first row: its button's top edge at the window's top
        {480, 164, 3840, 1500, 398},    // row three
        {3744, 164, 3840, 1500, 2340},  // the last row: the grid's end meets the window's bottom
        {96, 164, 192, 1500, 0},        // a grid shorter than its window stays where it is
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LevelGridLayout::ScrollOffset(c.centreDepth, c.buttonHeight, c.content, c.viewport), c.offset);
}

class LevelMenuScreen : public testing::Test {
protected:
    void Open(bool withProgress) {
        if (withProgress) bed.store.SetString("progress", MenuTest::Fixture("progress-tiny.json"));
        bed.Start();
        ASSERT_TRUE(bed.Tap("Levels"));
        ASSERT_TRUE(bed.Settle());
        ASSERT_TRUE(bed.IsOpen("LevelMenu"));
    }
    void OpenPack(const std::string& name) {
        ASSERT_TRUE(bed.Tap(name));
        bed.host.Step(2);
    }

    LevelMenu::LevelMenuController& Controller() {
        return *Platform::GameObject::Find("LevelMenuController")->GetComponent<LevelMenu::LevelMenuController>();
    }
    std::string Header() { return bed.Get<Platform::Text>("HeaderLabel").GetText(); }
    static std::vector<GameObject*> Buttons(const char* content) {
        std::vector<GameObject*> buttons;
        for (const auto& child : GameObject::Find(content)->Children())
            if (child->ActiveSelf()) buttons.push_back(child.get());
        return buttons;
    }
    static std::string TextOf(const GameObject& button, const char* child) {
        return button.FindChild(child)->GetComponent<Platform::Text>()->GetText();
    }
    // Canvas units from the top-left corner of the content to the element's centre, x right, y down.
    static Vector2 FromContentTopLeft(const GameObject& content, const GameObject& element) {
        const auto outer = content.GetComponent<RectTransform>()->GetWorldRect();
        const auto inner = element.GetComponent<RectTransform>()->GetWorldRect();
        return {inner.Center().x - outer.Min().x, outer.Max().y - inner.Center().y};
    }
    LevelButton& Level(int level) {
        return *Buttons("Levels/Viewport/Content").at(level - 1)->GetComponent<LevelButton>();
    }

    MenuTest::MenuTestBed bed;
};

TEST_F(LevelMenuScreen, PackButtonsStackFromTheTopOnePerPackWithTheirSolvedCounts) {
    Open(true);
    EXPECT_EQ(Header(), "Level Packs");
    const auto packs = Engine::LevelPack::LevelPacks::GetLevelPacks();
    const auto buttons = Buttons("LevelPacks/Content");
    ASSERT_EQ(buttons.size(), packs.size());
    const GameObject& content = *GameObject::Find("LevelPacks/Content");
    const float contentWidth = content.GetComponent<RectTransform>()->Size().x;
    const std::vector<std::string> counts{"13 / 100", "3 / 100", "0 / 100", "0 / 100", "0 / 100"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const float top =
            float(i) * (Scenes::LevelMenuScene::PackButtonHeight + Scenes::LevelMenuScene::PackButtonMargin);
        const Vector2 centre = FromContentTopLeft(content, *buttons[i]);
        EXPECT_FLOAT_EQ(centre.y, top + Scenes::LevelMenuScene::PackButtonHeight / 2) << packs[i].Name;
        EXPECT_FLOAT_EQ(centre.x, contentWidth / 2);
        EXPECT_FLOAT_EQ(buttons[i]->GetComponent<RectTransform>()->Size().x, contentWidth) << "full width";
        EXPECT_EQ(TextOf(*buttons[i], "Name"), packs[i].Name);
        EXPECT_EQ(TextOf(*buttons[i], "LevelCount"), counts[i]);
    }
}

TEST_F(LevelMenuScreen, TheGridShowsSolvedOpenAndLockedLevelsFromTheProgress) {
    Open(true);
    OpenPack("Tiny");
    EXPECT_EQ(Header(), "Levels");
    ASSERT_EQ(Buttons("Levels/Viewport/Content").size(), 100u);
    for (int level = 1; level <= 100; ++level) {
        const State expected = (level <= 12 || level == 14)   ? State::Solved
                               : (level == 13 || level == 15) ? State::Normal
                                                              : State::Locked;
        EXPECT_EQ(Level(level).State(), expected) << "level " << level;
    }
    const GameObject& solved = Level(14).GetGameObject();
    EXPECT_TRUE(solved.FindChild("Solved")->ActiveSelf());
    EXPECT_TRUE(solved.FindChild("Number")->ActiveSelf());
    EXPECT_FALSE(solved.FindChild("Locked")->ActiveSelf());

    const GameObject& open = Level(13).GetGameObject();
    EXPECT_FALSE(open.FindChild("Solved")->ActiveSelf());
    EXPECT_EQ(TextOf(open, "Number"), "13");
    EXPECT_FLOAT_EQ(open.GetComponent<Platform::Image>()->Color.a, 1);

    const GameObject& locked = Level(16).GetGameObject();
    EXPECT_FALSE(locked.FindChild("Number")->ActiveSelf());
    EXPECT_FALSE(locked.FindChild("Solved")->ActiveSelf());
    const auto& lock = *locked.FindChild("Locked")->GetComponent<Platform::Image>();
    EXPECT_TRUE(lock.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(lock.Color.a, LevelButton::LockedAlpha);
    const Platform::Color image = locked.GetComponent<Platform::Image>()->Color;
    EXPECT_EQ((Platform::Color{image.r, image.g, image.b, 1}),
              (Platform::Color{lock.Color.r, lock.Color.g, lock.Color.b, 1}));
    EXPECT_FLOAT_EQ(image.a, LevelButton::LockedAlpha);
    EXPECT_FALSE(locked.GetComponent<Platform::Button>()->Interactable());
    EXPECT_FALSE(Platform::UiQueries::FindButtonByLabel("16"));
}

TEST_F(LevelMenuScreen, TheGridIsPlacedByButtonsInRowAndOpensAtTheLastSolvedRow) {
    Open(true);
    OpenPack("Tiny");
    const auto& panel = bed.Get<LevelMenu::LevelsPanel>("Levels");
    const LevelGridLayout grid(panel.GetComponent<RectTransform>()->Size().x, panel.ButtonsInRow);
    const GameObject& content = *GameObject::Find("Levels/Viewport/Content");
    for (int level : {1, 5, 6, 14, 99, 100}) {
        const Vector2 centre = FromContentTopLeft(content, Level(level).GetGameObject());
        EXPECT_NEAR(centre.x, grid.ButtonCentre(level).x, 0.01f) << "level " << level;
        EXPECT_NEAR(centre.y, grid.ButtonCentre(level).y, 0.01f) << "level " << level;
    }
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->Size().y, grid.ContentHeight(100));

    // Level 14 sits in the third row; that row's buttons start at the top of the window.
    const float buttonTop = grid.ButtonCentre(14).y - Scenes::LevelMenuScene::LevelButtonSize / 2;
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->AnchoredPosition.y, buttonTop);
}

TEST_F(LevelMenuScreen, AFirstRunOpensOnlyLevelOneAndStartsAtTheTop) {
    Open(false);
    for (const auto* button : Buttons("LevelPacks/Content")) EXPECT_EQ(TextOf(*button, "LevelCount"), "0 / 100");
    OpenPack("Huge");
    EXPECT_EQ(Level(1).State(), State::Normal);
    for (int level = 2; level <= 100; ++level) ASSERT_EQ(Level(level).State(), State::Locked) << level;
    // Level 1 is the target: the first row's buttons start at the top of the window.
    const float cell =
        LevelGridLayout(bed.Get<LevelMenu::LevelsPanel>("Levels").GetComponent<RectTransform>()->Size().x,
                        Scenes::LevelMenuScene::LevelButtonsInRow)
            .Cell();
    EXPECT_FLOAT_EQ(GameObject::Find("Levels/Viewport/Content")->GetComponent<RectTransform>()->AnchoredPosition.y,
                    (cell - Scenes::LevelMenuScene::LevelButtonSize) / 2);
}

TEST_F(LevelMenuScreen, BackStepsFromTheGridToTheListAndFromTheListToTheMainMenu) {
    Open(true);
    OpenPack("Small");
    ASSERT_TRUE(Controller().InLevelSelection());
    bed.Back();
    EXPECT_FALSE(Controller().InLevelSelection());
    EXPECT_EQ(Header(), "Level Packs");
    EXPECT_TRUE(GameObject::Find("LevelPacks")->ActiveSelf());
    EXPECT_FALSE(GameObject::Find("Levels")->ActiveSelf());
    bed.Back();
    ASSERT_TRUE(bed.Settle());
    EXPECT_TRUE(bed.IsOpen("MainMenu"));
    EXPECT_FALSE(bed.IsOpen("LevelMenu"));
}

TEST_F(LevelMenuScreen, TheOnScreenBackButtonDoesTheSame) {
    Open(true);
    OpenPack("Tiny");
    ASSERT_TRUE(bed.Tap("Back"));
    EXPECT_EQ(Header(), "Level Packs");
    EXPECT_TRUE(bed.ClickUi().IsPlaying());
    ASSERT_TRUE(bed.Tap("Back"));
    ASSERT_TRUE(bed.Settle());
    EXPECT_TRUE(bed.IsOpen("MainMenu"));
}

TEST_F(LevelMenuScreen, CountsAreFreshAfterComingBackFromTheGrid) {
    Open(true);
    OpenPack("Medium");
    Engine::LevelPack::LevelPack medium = Engine::LevelPack::LevelPacks::GetLevelPacks().at(2);
    bed.Engine().ProgressManager->Solve(medium, 1, 20);
    bed.Back();
    bed.host.Step(2);
    EXPECT_EQ(TextOf(*Buttons("LevelPacks/Content").at(2), "LevelCount"), "1 / 100");
}

TEST_F(LevelMenuScreen, PickingALevelStartsItInTheGameScene) {
    Open(true);
    OpenPack("Tiny");
    ASSERT_TRUE(bed.Tap("13"));
    ASSERT_TRUE(bed.Settle());
    ASSERT_TRUE(bed.IsOpen("Game"));
    EXPECT_FALSE(bed.IsOpen("LevelMenu"));
    const auto& controller = bed.Get<Game::GameController>("Controllers");
    EXPECT_EQ(controller.GetLevelPack().Id, "levelpack1");
    EXPECT_EQ(controller.GetLevel(), 13);
}

}  // namespace
