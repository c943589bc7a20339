#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ColorBlindMarks.h"
#include "menus/SettingsDialog.h"
#include "platform/ui/RectTransform.h"
#include "tests/play/PlayScene.h"

namespace {

using Game::ColorBlindMarks;
using PlayTests::PlayScene;

// Marks of the board's lines, and how many of them show.
struct MarkCount {
    int made = 0;
    int shown = 0;
};

MarkCount CountMarks(const Game::HexGrid& grid) {
    MarkCount count;
    for (const Game::HexCell* cell : grid.HexCells) {
        for (const auto& line : cell->GetGameObject().FindChild("HexLines")->Children()) {
            if (const Platform::GameObject* mark = line->FindChild("Path Mark")) {
                ++count.made;
                count.shown += mark->ActiveInHierarchy() ? 1 : 0;
            }
        }
    }
    return count;
}

class MarksSwitch : public testing::Test {
protected:
    void OpenLevel() {
        play.Open("levelpack5", 1);
        play.WaitForBoard();
    }
    void OpenSettingsOverTheLevel() {
        ASSERT_TRUE(play.Tap("Menu"));
        play.host.Step(20);
        ASSERT_TRUE(play.Tap("Settings"));
        play.host.Step(30);
        ASSERT_TRUE(Dialog().Visible());
    }
    void Flip() {
        ASSERT_TRUE(play.Tap("Colour-blind marks"));
        play.host.Step();
    }
    MainMenu::SettingsDialog& Dialog() { return play.Get<MainMenu::SettingsDialog>("SettingsDialog"); }
    bool SwitchShowsOn() {
        const bool on = play.Object("SettingsDialog/Panel/ColorBlindMarks/Switch/On").ActiveSelf();
        EXPECT_NE(on, play.Object("SettingsDialog/Panel/ColorBlindMarks/Switch/Off").ActiveSelf())
            << "exactly one look of the switch shows";
        return on;
    }
    MarkCount Marks() { return CountMarks(play.Grid()); }

    PlayScene play;
};

TEST_F(MarksSwitch, FlippedOverALevelShowsAndHidesEveryMarkAtOnceAndStoresEachChange) {
    OpenLevel();
    ASSERT_GT(Marks().made, 0);
    EXPECT_EQ(Marks().shown, 0);
    OpenSettingsOverTheLevel();
    EXPECT_FALSE(SwitchShowsOn());

    Flip();
    EXPECT_EQ(Marks().shown, Marks().made);
    EXPECT_TRUE(SwitchShowsOn());
    EXPECT_EQ(play.store.GetInt(ColorBlindMarks::Key, -1), 1);

    Flip();
    EXPECT_EQ(Marks().shown, 0);
    EXPECT_FALSE(SwitchShowsOn());
    EXPECT_EQ(play.store.GetInt(ColorBlindMarks::Key, -1), 0);
}

TEST_F(MarksSwitch, ALevelOpenedWithTheSettingOnShowsMarksFromItsFirstFrame) {
    ColorBlindMarks(play.store).Set(true);
    play.Open("levelpack5", 1);
    ASSERT_GT(Marks().made, 0);
    EXPECT_EQ(Marks().shown, Marks().made);
    OpenSettingsOverTheLevel();
    EXPECT_TRUE(SwitchShowsOn());
}

TEST_F(MarksSwitch, TheMainMenusDialogStoresTheSettingForTheNextLevel) {
    play.Boot();
    ASSERT_TRUE(play.Tap("Settings"));
    play.host.Step(30);
    Flip();
    EXPECT_TRUE(ColorBlindMarks(play.store).IsOn());
    ASSERT_TRUE(play.Tap("Close"));
    ASSERT_TRUE(play.host.StepUntil([&] { return !Dialog().Visible(); }));

    play.Engine().StartGame(PlayTests::Pack("levelpack5"), 1);
    play.Settle();
    EXPECT_EQ(Marks().shown, Marks().made);
}

// The dialog grows for the switch: every line of it, privacy entry or not, lies inside the panel
// and clear of the next.
TEST_F(MarksSwitch, TheDialogsLinesStackInsideThePanelWithAndWithoutThePrivacyEntry) {
    play.Boot();
    for (const bool privacy : {false, true}) {
        SCOPED_TRACE(privacy ? "with the privacy entry" : "without it");
        Dialog().Privacy.Required = [privacy] { return privacy; };
        ASSERT_TRUE(play.Tap("Settings"));
        play.host.Step(40);
        std::vector<std::string> lines{"Title", "Sound", "Music", "ColorBlindMarks"};
        if (privacy) lines.push_back("AdSettings");
        lines.push_back("Close");
        const auto rectOf = [&](const std::string& path) {
            return play.Object(path).GetComponent<Platform::RectTransform>()->GetScreenRect();
        };
        const Platform::ScreenRect panel = rectOf("SettingsDialog/Panel");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Platform::ScreenRect line = rectOf("SettingsDialog/Panel/" + lines[i]);
            EXPECT_GE(line.y, panel.y) << lines[i];
            EXPECT_LE(line.y + line.height, panel.y + panel.height) << lines[i];
            if (i + 1 < lines.size()) {
                EXPECT_LE(line.y + line.height, rectOf("SettingsDialog/Panel/" + lines[i + 1]).y) << lines[i];
            }
        }
        ASSERT_TRUE(play.Tap("Close"));
        ASSERT_TRUE(play.host.StepUntil([&] { return !Dialog().Visible(); }));
    }
}

}  // namespace
