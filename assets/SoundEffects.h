#pragma once

#include "platform/audio/AudioClip.h"

namespace Assets {

enum class SoundEffect {
    ClickUi,   // a soft, rounded pop for buttons and menus
    ClickHex,  // a light wooden tick for selecting a hex cell
    Swap,      // filtered noise sweeping upwards and across, for two cells changing places
    Solved,    // a rising major arpeggio of bells for a solved level
};

// The game's short sounds, synthesized from scratch (each call renders anew; Sounds caches).
class SoundEffects {
public:
    static Platform::AudioClipPtr Synthesize(SoundEffect effect);
    // The same clip at once, its samples made on a worker thread.
    static Platform::AudioClipPtr SynthesizeInBackground(SoundEffect effect);
};

}  // namespace Assets
