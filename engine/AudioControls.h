#pragma once

namespace Engine {

// The game's sound as the components play and set it: the clicks and the solved chime, the
// player's two volumes (0 to 1), and silence while a full-screen ad plays.
class AudioControls {
public:
    virtual void PlayClickUi() = 0;
    // A click still sounding is not restarted, so two quick touches give one click.
    virtual void PlayClickHex1() = 0;
    virtual void PlaySolved() = 0;

    virtual float GetSoundsVolume() const = 0;
    virtual float GetMusicVolume() const = 0;
    // Applied at once, stored only by SaveVolumes.
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SaveVolumes() = 0;

    virtual void Mute() = 0;
    virtual void UnMute() = 0;

protected:
    ~AudioControls() = default;
};

}  // namespace Engine
