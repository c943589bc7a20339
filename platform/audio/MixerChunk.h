#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

struct Mix_Chunk;

namespace Platform {

// A clip in the mixer's own layout, ready to play on a channel.
class MixerChunk {
public:
    MixerChunk(AudioClipPtr clip, const MixerFormat& format);
    MixerChunk(const MixerChunk&) = delete;
    MixerChunk& operator=(const MixerChunk&) = delete;
    ~MixerChunk();

    Mix_Chunk* Get() const { return _chunk; }

private:
    AudioClipPtr _clip;  // played in place when its layout already matches the mixer's
    std::vector<std::uint8_t> _converted;
    Mix_Chunk* _chunk = nullptr;
};

}  // namespace Platform
