#include "menus/SettingsDialog.h"

#include "board/ColorBlindMarks.h"
#include "board/Settings.h"
#include "engine/GameEngine.h"
#include "menus/DialogBackdrop.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "stats/StatsSender.h"

namespace MainMenu {

namespace {
constexpr float sliderSteps = 10;
}

void SettingsDialog::Awake() {
    _animator = GetComponent<Platform::Animator>();
    _statsSender = StatsClient::StatsSender::Get();
    _gameEngine = Engine::GameEngine::Get();
    _audioController = _gameEngine ? _gameEngine->Audio.Get() : nullptr;
    AdsTypeText->SetText("Privacy settings");
}

void SettingsDialog::Show(bool canShowAdSettings) {
    if (_visible) return;
    _visible = true;
    GetGameObject().SetActive(true);
    if (_gameEngine) _onTop = _gameEngine->BackStack.Push([this] { Close(); });
    DialogBackdrop->Show();
    _animator->SetTrigger("Show");

    ShowVolumes();
    ShowColorBlindMarksSwitch(Game::ColorBlindMarks(Platform::Services::Preferences()).IsOn());

    const bool privacy = PrivacyEntryWanted(canShowAdSettings);
    Dialog->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical,
                                      privacy ? HeightWithAdsSettings : HeightWithoutAdsSettings);
    AdSettingsPanel->SetActive(privacy);
}

void SettingsDialog::ShowVolumes() {
    if (!_audioController) return;
    _disableChanges = true;
    SoundVolumeSlider->SetValue(_audioController->GetSoundsVolume() * sliderSteps);
    MusicVolumeSlider->SetValue(_audioController->GetMusicVolume() * sliderSteps);
    _disableChanges = false;
}

bool SettingsDialog::PrivacyEntryWanted(bool canShowAdSettings) const {
    return canShowAdSettings && Privacy.Required && Privacy.Required();
}

void SettingsDialog::Update() {
    if (_soundTestCountown <= 0) return;
    _soundTestCountown -= Platform::Time::DeltaTime();
    if (_soundTestCountown <= 0) PlayClick();
}

void SettingsDialog::OnSoundVolumeChange() {
    if (_disableChanges || !_audioController) return;
    _audioController->SetSoundVolume(SoundVolumeSlider->Value() / sliderSteps);
    _soundTestCountown = SoundTestDelay;
}

void SettingsDialog::OnMusicVolumeChange() {
    if (_disableChanges || !_audioController) return;
    _audioController->SetMusicVolume(MusicVolumeSlider->Value() / sliderSteps);
}

void SettingsDialog::OnAdsSettingsClick() {
    PlayClick();
    if (_statsSender) _statsSender->Event("ad_consent_manual");
    if (Privacy.Open) Privacy.Open();
}

void SettingsDialog::OnColorBlindMarksClick() {
    PlayClick();
    Game::ColorBlindMarks marks(Platform::Services::Preferences());
    const bool on = !marks.IsOn();
    marks.Set(on);
    ShowColorBlindMarksSwitch(on);
    if (Game::Settings* board = BoardSettings.Get()) board->ShowPathMarks = on;
}

void SettingsDialog::PlayClick() {
    if (_audioController) _audioController->PlayClickUi();
}

void SettingsDialog::ShowColorBlindMarksSwitch(bool on) {
    ColorBlindMarksOn->SetActive(on);
    ColorBlindMarksOff->SetActive(!on);
}

void SettingsDialog::Close() {
    PlayClick();
    if (!_visible || _closing) return;
    _closing = true;
    StartCoroutine(CloseCoroutine());
}

Platform::Coroutine SettingsDialog::CloseCoroutine() {
    if (_audioController) _audioController->SaveVolumes();
    _animator->SetTrigger("Hide");
    DialogBackdrop->Hide();
    co_await Platform::WaitUntil([this] { return _animator->IsInState(HideState); });
    co_await Platform::WaitUntil([this] { return _animator->IsInState(IdleState); });
    _visible = false;
    _closing = false;
    _onTop.Release();
    _soundTestCountown = 0;
    GetGameObject().SetActive(false);
}

}  // namespace MainMenu
