#pragma once

#include <functional>

#include "engine/ScopedHold.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class Animator;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform
namespace Game {
class Settings;
}  // namespace Game
namespace Engine::Dialog {
class DialogBackdrop;
}
namespace StatsClient {
class StatsSender;
}
namespace Engine {
class AudioControls;
class GameEngine;
}  // namespace Engine

namespace MainMenu {

// The sound and music volumes on two sliders of 0 to 10, a switch for colour-blind marks on the
// board's lines, and, where the consent layer asks for it, an entry to the privacy options.
// Volumes apply while the sliders move and are stored when the dialog closes; the switch is
// stored as soon as it flips. Opened from the main menu and from the game's menu bar.
class SettingsDialog : public Platform::Component {
public:
    static constexpr const char* HideState = "SettingsDialog_Hide";
    static constexpr const char* IdleState = "SettingsDialog_Idle";
    // The test click after a change of the sound volume comes this long after the last change.
    static constexpr float SoundTestDelay = 0.2f;

    // What the consent layer offers: whether the privacy options must be reachable, and how to
    // open them. Until the consent layer sets them the privacy entry stays hidden.
    struct PrivacyOptions {
        std::function<bool()> Required;
        std::function<void()> Open;
    };

    // Configured.
    Platform::Ref<Platform::RectTransform> Dialog;
    Platform::Ref<Platform::GameObject> AdSettingsPanel;
    Platform::Ref<Platform::Slider> SoundVolumeSlider;
    Platform::Ref<Platform::Slider> MusicVolumeSlider;
    float HeightWithoutAdsSettings = 0;
    float HeightWithAdsSettings = 0;
    Platform::Ref<Platform::Text> AdsTypeText;
    Platform::Ref<Engine::Dialog::DialogBackdrop> DialogBackdrop;
    PrivacyOptions Privacy;
    // The switch's two looks, one shown at a time.
    Platform::Ref<Platform::GameObject> ColorBlindMarksOn;
    Platform::Ref<Platform::GameObject> ColorBlindMarksOff;
    // In the Game scene: the board's look, which draws the marks; none on the main menu.
    Platform::Ref<Game::Settings> BoardSettings;

    // The game's menu bar passes false: the privacy entry belongs to the main menu only.
    // Ignored while the dialog is up.
    void Show(bool canShowAdSettings);
    // Plays the click; ignored while the dialog is hidden or already closing.
    void Close();
    void OnSoundVolumeChange();
    void OnMusicVolumeChange();
    void OnAdsSettingsClick();
    // Flips the stored setting and, over a level, the board's marks with it.
    void OnColorBlindMarksClick();

    // From Show until the close routine has ended.
    bool Visible() const { return _visible; }

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Coroutine CloseCoroutine();
    void ShowVolumes();
    bool PrivacyEntryWanted(bool canShowAdSettings) const;
    void PlayClick();
    void ShowColorBlindMarksSwitch(bool on);

    Engine::AudioControls* _audioController = nullptr;
    Platform::Animator* _animator = nullptr;
    StatsClient::StatsSender* _statsSender = nullptr;
    Engine::GameEngine* _gameEngine = nullptr;
    Engine::ScopedHold _onTop;
    float _soundTestCountown = 0;
    bool _disableChanges = false;
    bool _visible = false;
    bool _closing = false;
};

}  // namespace MainMenu
