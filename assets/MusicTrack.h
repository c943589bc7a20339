#pragma once

#include <cstddef>
#include <stop_token>

#include "assets/MusicScore.h"
#include "assets/SoundBuffer.h"
#include "platform/audio/AudioClip.h"

namespace Assets {

// The calm background loop: soft pads, a round bass and a plucked melody in a small room.
// Its end runs straight into its start, so it loops without a seam.
class MusicTrack {
public:
    static constexpr double LoopSeconds = MusicScore::Beats * MusicScore::SecondsPerBeat;
    static constexpr int Channels = 2;
    static constexpr const char* Name = "music";

    static std::size_t Frames();
    // The finished loop; once `stop` is requested it gives up early with an unfinished one.
    static SoundBuffer Render(std::stop_token stop = {});
    static Platform::AudioClipPtr Synthesize();
    // The same clip at once, its samples made on a worker thread: a few tenths of a second
    // that the start-up no longer waits for.
    static Platform::AudioClipPtr SynthesizeInBackground();
};

}  // namespace Assets
