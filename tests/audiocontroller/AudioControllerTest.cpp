#include <gtest/gtest.h>

#include "assets/Sounds.h"
#include "game/AudioController.h"
#include "platform/GameObject.h"
#include "platform/PreferencesStore.h"
#include "platform/Services.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/TestHost.h"

namespace {

using Game::AudioController;
using Platform::AudioSource;

// Base volumes of the four sounds, each different so a mix-up shows.
const std::pair<const char*, float> bases[] = {{"ClickUi", 0.5f}, {"ClickHex1", 0.25f}, {"Solved", 0.8f}};

AudioSource& AddSource(Platform::GameObject& parent, const char* name, float volume, Platform::AudioClipPtr clip) {
    auto& source = parent.CreateChild(name).AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    return source;
}

// An audio object like the engine scene's, on a store the test fills first.
class Audio : public testing::Test {
protected:
    void SetUp() override {
        Platform::Services::Install(&store, nullptr);
        host.Register("Engine", [](Platform::Scene& scene) {
            Platform::GameObject& object = scene.CreateObject("AudioController");
            for (const auto& [name, base] : bases) AddSource(object, name, base, Assets::Sounds::ClickHex());
            AddSource(object, "Music", 0.9f, Assets::Sounds::ClickUi()).SetLoop(true);
            object.AddComponent<AudioController>();
        });
    }
    void TearDown() override { Platform::Services::Install(nullptr, nullptr); }

    AudioController& Load() {
        host.Load("Engine");
        return *Platform::GameObject::Find("AudioController")->GetComponent<AudioController>();
    }
    static AudioSource& Source(const char* name) {
        return *Platform::GameObject::Find(std::string("AudioController/") + name)->GetComponent<AudioSource>();
    }
    static void ExpectSounds(float factor, const char* why) {
        for (const auto& [name, base] : bases)
            EXPECT_FLOAT_EQ(Source(name).Volume(), factor * base) << name << ": " << why;
    }

    Platform::PreferencesStore store = Platform::PreferencesStore::InMemory();
    Testing::TestHost host;
};

TEST_F(Audio, AFirstRunUsesTheConfiguredDefaults) {
    AudioController& audio = Load();
    EXPECT_FLOAT_EQ(audio.GetSoundsVolume(), audio.SoundsVolume);
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), audio.MusicVolume);
    ExpectSounds(audio.SoundsVolume, "the sounds keep their relative loudness");
}

TEST_F(Audio, StoredVolumesWin) {
    store.SetFloat(AudioController::SoundVolumeKey, 0.5f);
    store.SetFloat(AudioController::MusicVolumeKey, 0.1f);
    AudioController& audio = Load();
    EXPECT_FLOAT_EQ(audio.GetSoundsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 0.1f);
    ExpectSounds(0.5f, "stored sound volume");
}

TEST_F(Audio, TheMusicFadesInOverTwoHundredFrames) {
    AudioController& audio = Load();
    EXPECT_FLOAT_EQ(Source("Music").Volume(), 0) << "the music starts silent";
    host.Step(100);
    EXPECT_NEAR(Source("Music").Volume(), 0.5f * audio.MusicVolume, 1e-4f);
    audio.SetMusicVolume(0.4f);
    EXPECT_NEAR(Source("Music").Volume(), 0.5f * 0.4f, 1e-4f) << "a change during the fade applies at once, scaled";
    host.Step(150);
    EXPECT_FLOAT_EQ(Source("Music").Volume(), 0.4f);
}

TEST_F(Audio, MuteSilencesAllFourAndUnMuteBringsThemBack) {
    AudioController& audio = Load();
    host.Step(220);
    audio.SetSoundVolume(0.5f);
    audio.Mute();
    for (const char* name : {"ClickUi", "ClickHex1", "Solved", "Music"})
        EXPECT_FLOAT_EQ(Source(name).Volume(), 0) << name;
    EXPECT_FLOAT_EQ(audio.GetSoundsVolume(), 0.5f) << "muting leaves the player's volumes alone";
    audio.UnMute();
    ExpectSounds(0.5f, "after UnMute");
    EXPECT_FLOAT_EQ(Source("Music").Volume(), audio.MusicVolume);
}

TEST_F(Audio, VolumesReachTheStoreOnlyThroughSaveVolumes) {
    AudioController& audio = Load();
    audio.SetSoundVolume(0.2f);
    audio.SetMusicVolume(0.3f);
    EXPECT_FALSE(store.HasKey(AudioController::SoundVolumeKey));
    EXPECT_FALSE(store.HasKey(AudioController::MusicVolumeKey));
    audio.SaveVolumes();
    EXPECT_FLOAT_EQ(store.GetFloat(AudioController::SoundVolumeKey), 0.2f);
    EXPECT_FLOAT_EQ(store.GetFloat(AudioController::MusicVolumeKey), 0.3f);
}

TEST_F(Audio, TwoQuickHexTouchesGiveOneClick) {
    AudioController& audio = Load();
    // The click lasts 0.09 s, under six frames: six frames after the first touch it has ended,
    // while one restarted by the second touch, four frames ago, would still sound.
    audio.PlayClickHex1();
    host.Step(2);
    audio.PlayClickHex1();
    host.Step(4);
    EXPECT_FALSE(Source("ClickHex1").IsPlaying());
    audio.PlayClickUi();
    host.Step(1);
    audio.PlayClickUi();
    EXPECT_TRUE(Source("ClickUi").IsPlaying()) << "the interface click always starts again";
}

}  // namespace
