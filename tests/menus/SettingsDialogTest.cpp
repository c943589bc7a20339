#include <gtest/gtest.h>

#include "MenuTestBed.h"
#include "menus/DialogBackdrop.h"
#include "menus/SettingsDialog.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace {

using MainMenu::SettingsDialog;
using Platform::GameObject;

class Settings : public testing::Test {
protected:
    void SetUp() override {
        bed.host.Runtime().AddStageHandler(Platform::Runtime::Stage::Render, [this] { CountClicks(); });
        bed.Start();
    }
    void CountClicks() {
        if (!GameObject::Find("AudioController")) return;
        const bool playing = bed.ClickUi().IsPlaying();
        if (playing && !clickWasPlaying) ++clicks;
        clickWasPlaying = playing;
    }

    SettingsDialog& Dialog() { return bed.Get<SettingsDialog>("SettingsDialog"); }
    Platform::Slider& Slider(const char* row) { return bed.Get<Platform::Slider>(std::string(row) + "/Slider"); }
    Game::AudioController& Audio() {
        return *Platform::GameObject::Find("AudioController")->GetComponent<Game::AudioController>();
    }
    void Open() {
        ASSERT_TRUE(bed.Tap("Settings"));
        bed.host.Step(30);
        ASSERT_TRUE(Dialog().Visible());
    }
    bool CloseAndWait() {
        if (!bed.Tap("Close")) return false;
        return bed.host.StepUntil([&] { return !Dialog().Visible(); });
    }

    MenuTest::MenuTestBed bed;
    int clicks = 0;
    bool clickWasPlaying = false;
};

TEST_F(Settings, SlidersShowTheVolumesTimesTen) {
    Audio().SetSoundVolume(0.3f);
    Open();
    EXPECT_FLOAT_EQ(Slider("Sound").Value(), 3);
    EXPECT_FLOAT_EQ(Slider("Music").Value(), Audio().MusicVolume * 10);
}

TEST_F(Settings, VolumesApplyAtOnceAndAreStoredOnlyWhenTheDialogCloses) {
    Open();
    Slider("Sound").SetValue(4);
    Slider("Music").SetValue(2);
    EXPECT_FLOAT_EQ(Audio().GetSoundsVolume(), 0.4f);
    EXPECT_FLOAT_EQ(Audio().GetMusicVolume(), 0.2f);
    EXPECT_FALSE(bed.store.HasKey(Game::AudioController::SoundVolumeKey));
    ASSERT_TRUE(CloseAndWait());
    EXPECT_FLOAT_EQ(bed.store.GetFloat(Game::AudioController::SoundVolumeKey), 0.4f);
    EXPECT_FLOAT_EQ(bed.store.GetFloat(Game::AudioController::MusicVolumeKey), 0.2f);
}

TEST_F(Settings, ClosingWithoutChangesStillStoresBothVolumes) {
    Open();
    ASSERT_TRUE(CloseAndWait());
    EXPECT_FLOAT_EQ(bed.store.GetFloat(Game::AudioController::SoundVolumeKey, -1), Audio().SoundsVolume);
    EXPECT_FLOAT_EQ(bed.store.GetFloat(Game::AudioController::MusicVolumeKey, -1), Audio().MusicVolume);
    EXPECT_FALSE(GameObject::Find("DialogBackdrop")->ActiveSelf());
}

TEST_F(Settings, ARunOfSoundChangesGivesOneTestClickAfterTheLast) {
    Open();
    bed.host.Step(20);
    clicks = 0;
    for (float value : {3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f}) {
        Slider("Sound").SetValue(value);
        bed.host.Step(2);
    }
    EXPECT_EQ(clicks, 0) << "no click while the slider keeps moving";
    bed.host.Step(10);
    EXPECT_EQ(clicks, 0) << "0.2 s have not passed yet";
    bed.host.Step(30);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Settings, MusicChangesPlayNoTestSound) {
    Open();
    bed.host.Step(20);
    clicks = 0;
    Slider("Music").SetValue(1);
    Slider("Music").SetValue(9);
    bed.host.Step(60);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Settings, ThePrivacyEntryAppearsOnlyWhereTheConsentLayerAsksAndTheCallerAllows) {
    const struct {
        bool wired;
        bool required;
        bool canShowAdSettings;
        bool shown;
    } cases[] = {
        {false, false, true, false},
        {true, false, true, false},
        {true, true, false, false},
        {true, true, true, true},
    };
    for (const auto& c : cases) {
        SettingsDialog& dialog = Dialog();
        if (c.wired)
            dialog.Privacy.Required = [&] { return c.required; };
        else
            dialog.Privacy = {};
        dialog.Show(c.canShowAdSettings);
        bed.host.Step(30);
        const GameObject& entry = *GameObject::Find("SettingsDialog/Panel/AdSettings");
        EXPECT_EQ(entry.ActiveSelf(), c.shown);
        EXPECT_FLOAT_EQ(dialog.Dialog->Size().y,
                        c.shown ? dialog.HeightWithAdsSettings : dialog.HeightWithoutAdsSettings);
        dialog.Close();
        ASSERT_TRUE(bed.host.StepUntil([&] { return !dialog.Visible(); }));
    }
}

TEST_F(Settings, ThePrivacyEntryOpensTheConsentForm) {
    int opened = 0;
    Dialog().Privacy = {[] { return true; }, [&] { ++opened; }};
    Dialog().Show(true);
    bed.host.Step(30);
    ASSERT_TRUE(bed.Tap("Privacy settings"));
    EXPECT_EQ(opened, 1);
}

TEST_F(Settings, ShowTwiceAndCloseTwiceKeepTheBackdropCountRight) {
    Dialog().Show(true);
    Dialog().Show(true);
    auto& backdrop = bed.Get<Engine::Dialog::DialogBackdrop>("DialogBackdrop");
    EXPECT_EQ(backdrop.ShowCount(), 1);
    bed.host.Step(30);
    Dialog().Close();
    Dialog().Close();
    EXPECT_EQ(backdrop.ShowCount(), 0);
    ASSERT_TRUE(bed.host.StepUntil([&] { return !Dialog().Visible(); }));
}

}  // namespace
