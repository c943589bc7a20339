#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthesisSteps.h"

namespace Assets {

enum class SoundEffect {
    ClickUi,   // a soft, rounded pop for buttons and menus
    ClickHex,  // a light wooden tick for selecting a hex cell
    Solved,    // a rising major arpeggio of bells for a solved level
};

// The game's short sounds, synthesized from scratch (each call renders anew; Sounds caches).
class SoundEffects {
public:
    // Frames per step of the passes over a whole sound: well under a millisecond each.
    static constexpr std::size_t StepFrames = 1 << 12;

    // The sound's making, in steps of a few milliseconds at most; the passes over the whole sound
    // `framesPerStep` frames at a time.
    static Platform::SynthesisSteps Steps(SoundEffect effect, std::size_t framesPerStep = StepFrames);
    // At once, each pass over the sound in one piece.
    static Platform::AudioClipPtr Synthesize(SoundEffect effect);
    // The same clip at once, its samples made on the side (a worker thread, or the web page's frames).
    static Platform::AudioClipPtr SynthesizeInBackground(SoundEffect effect);
};

}  // namespace Assets
