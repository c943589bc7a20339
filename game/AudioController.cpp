#include "game/AudioController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/FrameWake.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/audio/AudioSource.h"

namespace Game {

namespace {
// Volumes run from 0 to 1. A damaged stored value is brought back into that range; one that is
// not a finite number reads as the default.
float StoredVolume(const Platform::PreferencesStore& store, const char* key, float fallback) {
    const float volume = store.GetFloat(key, fallback);
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : fallback;
}
}  // namespace

Platform::AudioSource* AudioController::SourceOf(const char* child) const {
    Platform::GameObject* object = GetGameObject().FindChild(child);
    Platform::AudioSource* source = object ? object->GetComponent<Platform::AudioSource>() : nullptr;
    if (!source) throw std::logic_error(std::string("AudioController needs a child \"") + child + "\" with a sound");
    return source;
}

void AudioController::Awake() {
    _clickUi = SourceOf("ClickUi");
    _clickHex1 = SourceOf("ClickHex1");
    _solved = SourceOf("Solved");
    _music = SourceOf("Music");

    _clickUiVolume = _clickUi->Volume();
    _clickHex1Volume = _clickHex1->Volume();
    _solvedVolume = _solved->Volume();

    const Platform::PreferencesStore& store = Platform::Services::Preferences();
    _soundsVolume = StoredVolume(store, SoundVolumeKey, SoundsVolume);
    _musicVolume = StoredVolume(store, MusicVolumeKey, MusicVolume);
    UpdateSourceVolumes();
}

void AudioController::Update() {
    if (_musicVolumePercentage >= 1) return;
    // The fade-in moves a step a frame: at the full frame rate, whatever the screen shows.
    Platform::FrameWake::KeepAwake();
    _musicVolumePercentage = std::min(1.0f, _musicVolumePercentage + MusicFadeStep);
    UpdateSourceVolumes();
}

void AudioController::UpdateSourceVolumes() {
    _music->SetVolume(_muteVolume * _musicVolumePercentage * _musicVolume);
    const float sounds = _muteVolume * _soundsVolume;
    _clickUi->SetVolume(sounds * _clickUiVolume);
    _clickHex1->SetVolume(sounds * _clickHex1Volume);
    _solved->SetVolume(sounds * _solvedVolume);
}

void AudioController::PlayClickUi() { _clickUi->Play(); }

void AudioController::PlayClickHex1() {
    if (!_clickHex1->IsPlaying()) _clickHex1->Play();
}

void AudioController::PlaySolved() { _solved->Play(); }

void AudioController::Mute() {
    _muteVolume = 0;
    UpdateSourceVolumes();
}

void AudioController::UnMute() {
    _muteVolume = 1;
    UpdateSourceVolumes();
}

void AudioController::SetSoundVolume(float volume) {
    _soundsVolume = volume;
    UpdateSourceVolumes();
}

void AudioController::SetMusicVolume(float volume) {
    _musicVolume = volume;
    UpdateSourceVolumes();
}

void AudioController::SaveVolumes() {
    Platform::PreferencesStore& store = Platform::Services::Preferences();
    store.SetFloat(MusicVolumeKey, _musicVolume);
    store.SetFloat(SoundVolumeKey, _soundsVolume);
    store.Save();
}

}  // namespace Game
