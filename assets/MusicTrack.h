#pragma once

#include "assets/MusicScore.h"
#include "platform/audio/AudioClip.h"

namespace Assets {

// The calm background loop: soft pads, a round bass and a plucked melody in a small room.
// Its end runs straight into its start, so it loops without a seam.
class MusicTrack {
public:
    static constexpr double LoopSeconds = MusicScore::Beats * MusicScore::SecondsPerBeat;

    static Platform::AudioClipPtr Synthesize();
};

}  // namespace Assets
