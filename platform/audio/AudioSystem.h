#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

class Runtime;
struct RuntimeConfig;

enum class AudioOutput {
    Device,  // SDL_mixer on a sound device
    Dummy,   // SDL_mixer on SDL's silent "dummy" driver (headless runs)
    Silent,  // no mixer at all: audio could not be opened, or the runtime has no SDL
};

// The layout the mixer plays, in SDL's terms.
struct MixerFormat {
    int sampleRate = 44100;
    std::uint16_t sampleFormat = 0;
    int channels = 2;
};

// The run's sound output. Installed once per runtime and closed with it; when audio cannot be
// opened the game goes on silently after one line on standard error.
class AudioSystem {
public:
    static AudioSystem& Install(Runtime& runtime);
    // The installed system; none before Install or after its runtime has gone.
    static std::shared_ptr<AudioSystem> Current();

    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    AudioOutput Output() const { return _output; }
    bool HasMixer() const { return _output != AudioOutput::Silent; }
    const MixerFormat& Format() const { return _format; }
    // Mixer channels sounding right now, as the mixer itself counts them.
    int PlayingChannels() const;

    // A channel of its own for each audio source.
    int AcquireChannel();
    void ReleaseChannel(int channel);

private:
    explicit AudioSystem(const RuntimeConfig& config);
    AudioOutput Open(const RuntimeConfig& config);

    AudioOutput _output = AudioOutput::Silent;
    MixerFormat _format;
    int _allocatedChannels = 0;
    std::vector<int> _freeChannels;
};

}  // namespace Platform
