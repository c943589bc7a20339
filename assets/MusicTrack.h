#pragma once

#include <cstddef>

#include "assets/MusicScore.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthesisSteps.h"

namespace Assets {

// The calm background loop: soft pads, a round bass and a plucked melody in a small room.
// Its end runs straight into its start, so it loops without a seam.
class MusicTrack {
public:
    static constexpr double LoopSeconds = MusicScore::Beats * MusicScore::SecondsPerBeat;
    static constexpr int Channels = 2;
    static constexpr const char* Name = "music";

    static std::size_t Frames();
    // Frames per step of the passes over the whole mix: a millisecond or so each.
    static constexpr std::size_t StepFrames = 1 << 15;

    // The loop's making, in steps of a few milliseconds at most: each note, each `framesPerStep`
    // frames of a pass over the whole mix.
    static Platform::SynthesisSteps Steps(std::size_t framesPerStep = StepFrames);
    // At once, each pass over the mix in one piece.
    static Platform::AudioClipPtr Synthesize();
    // The same clip at once, its samples made on the side (a worker thread, or the web page's
    // frames): a few tenths of a second that the start-up no longer waits for.
    static Platform::AudioClipPtr SynthesizeInBackground();
};

}  // namespace Assets
