#include "platform/audio/MixerChannel.h"

#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerChunk.h"

namespace Platform {

MixerChannel::MixerChannel(const std::shared_ptr<AudioSystem>& system) : _system(system) {
    if (system) _index = system->AcquireChannel();
}

MixerChannel::~MixerChannel() {
    if (auto system = _system.lock()) system->ReleaseChannel(_index);
}

bool MixerChannel::Open() const { return _index >= 0 && !_system.expired(); }

void MixerChannel::Play(const MixerChunk& chunk, bool loop) {
    if (Open()) Mix_PlayChannel(_index, chunk.Get(), loop ? -1 : 0);
}

void MixerChannel::Halt() {
    if (Open()) Mix_HaltChannel(_index);
}

void MixerChannel::Pause() {
    if (Open()) Mix_Pause(_index);
}

void MixerChannel::Resume() {
    if (Open()) Mix_Resume(_index);
}

void MixerChannel::SetVolume(float volume) {
    if (Open()) Mix_Volume(_index, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

float MixerChannel::Volume() const {
    return Open() ? static_cast<float>(Mix_Volume(_index, -1)) / MIX_MAX_VOLUME : 0.0f;
}

bool MixerChannel::Playing() const { return Open() && Mix_Playing(_index) != 0; }

}  // namespace Platform
