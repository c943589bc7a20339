#pragma once

#include "engine/AudioControls.h"
#include "platform/Component.h"

namespace Platform {
class AudioSource;
}

namespace Game {

// The game's sounds and music on the "AudioController" object, with the player's two volumes
// (kept in the preferences store) and a mute for full-screen ads.
class AudioController : public Platform::Component, public Engine::AudioControls {
public:
    static constexpr const char* MusicVolumeKey = "volume_music";
    static constexpr const char* SoundVolumeKey = "volume_sound";
    // Fade-in of the music per frame: 200 frames from silence to full volume.
    static constexpr float MusicFadeStep = 0.005f;

    // Configured: the volumes of a first run, before the player chose any.
    float MusicVolume = 0.6f;
    float SoundsVolume = 0.8f;

    void PlayClickUi() override;
    void PlayClickHex1() override;
    void PlaySolved() override;

    void Mute() override;
    void UnMute() override;

    float GetSoundsVolume() const override { return _soundsVolume; }
    float GetMusicVolume() const override { return _musicVolume; }
    void SetSoundVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    void SaveVolumes() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateSourceVolumes();
    Platform::AudioSource* SourceOf(const char* child) const;

    Platform::AudioSource* _clickUi = nullptr;
    Platform::AudioSource* _clickHex1 = nullptr;
    Platform::AudioSource* _solved = nullptr;
    Platform::AudioSource* _music = nullptr;
    float _musicVolume = 0;
    float _soundsVolume = 0;
    float _musicVolumePercentage = 0;
    float _clickUiVolume = 0;
    float _clickHex1Volume = 0;
    float _solvedVolume = 0;
    float _muteVolume = 1;
};

}  // namespace Game
