#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Platform {

namespace {
std::weak_ptr<AudioSystem> current;
constexpr int firstChannelCount = 16;
constexpr int bufferFrames = 1024;  // about 23 ms: low enough for a click to feel immediate
// Nobody hears the silent driver, and SDL lets two buffers drain when a device closes: a short
// one keeps the end of a headless run from waiting for nothing.
constexpr int silentBufferFrames = 128;
}  // namespace

AudioSystem& AudioSystem::Install(Runtime& runtime) {
    if (auto existing = current.lock()) return *existing;
    auto system = std::shared_ptr<AudioSystem>(new AudioSystem(runtime.Config()));
    current = system;
    // The runtime's handler list owns the system: the mixer closes with the runtime, after
    // its scenes (and every source in them) are gone.
    runtime.AddStageHandler(Runtime::Stage::Network, [system] {});
    return *system;
}

std::shared_ptr<AudioSystem> AudioSystem::Current() { return current.lock(); }

AudioSystem::AudioSystem(const RuntimeConfig& config) { _output = Open(config); }

AudioOutput AudioSystem::Open(const RuntimeConfig& config) {
    // A runtime without a window has no SDL at all; it stays silent on purpose.
    if (!config.window) return AudioOutput::Silent;
    if (config.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (config.headless) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        Log::Error(std::string("no sound, audio cannot start: ") + SDL_GetError());
        return AudioOutput::Silent;
    }
    if (Mix_OpenAudioDevice(_format.sampleRate, AUDIO_F32SYS, _format.channels,
                            config.headless ? silentBufferFrames : bufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
        Log::Error(std::string("no sound, the mixer cannot open: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return AudioOutput::Silent;
    }
    Uint16 sampleFormat = 0;
    Mix_QuerySpec(&_format.sampleRate, &sampleFormat, &_format.channels);
    _format.sampleFormat = sampleFormat;
    const std::string driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    return driver == "dummy" ? AudioOutput::Dummy : AudioOutput::Device;
}

AudioSystem::~AudioSystem() {
    if (!HasMixer()) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioSystem::PlayingChannels() const { return HasMixer() ? Mix_Playing(-1) : 0; }

int AudioSystem::AcquireChannel() {
    if (!HasMixer()) return -1;
    if (_freeChannels.empty()) {
        const int previous = _allocatedChannels;
        _allocatedChannels = Mix_AllocateChannels(previous == 0 ? firstChannelCount : previous * 2);
        for (int channel = _allocatedChannels - 1; channel >= previous; --channel) _freeChannels.push_back(channel);
    }
    if (_freeChannels.empty()) return -1;
    const int channel = _freeChannels.back();
    _freeChannels.pop_back();
    return channel;
}

void AudioSystem::ReleaseChannel(int channel) {
    if (!HasMixer() || channel < 0) return;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    _freeChannels.push_back(channel);
}

}  // namespace Platform
