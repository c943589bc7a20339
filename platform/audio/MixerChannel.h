#pragma once

#include <memory>

namespace Platform {

class AudioSystem;
class MixerChunk;

// One mixer channel, held by one audio source for its whole life.
class MixerChannel {
public:
    // Empty (every call does nothing) when the system has no mixer or no free channel.
    explicit MixerChannel(const std::shared_ptr<AudioSystem>& system);
    MixerChannel(const MixerChannel&) = delete;
    MixerChannel& operator=(const MixerChannel&) = delete;
    ~MixerChannel();

    void Play(const MixerChunk& chunk, bool loop);
    void Halt();
    void Pause();
    void Resume();
    void SetVolume(float volume);
    // 0..1 as the mixer holds it; none without a mixer.
    float Volume() const;
    bool Playing() const;
    bool Open() const;

private:
    std::weak_ptr<AudioSystem> _system;  // the mixer may close before a stray source dies
    int _index = -1;
};

}  // namespace Platform
