#pragma once

#include "platform/audio/AudioClip.h"

namespace Assets {

enum class SoundEffect { ClickUi, ClickHex, Swap, Solved };

// The game's short sounds, synthesized from scratch (each call renders anew; Sounds caches).
class SoundEffects {
public:
    static Platform::AudioClipPtr Synthesize(SoundEffect effect);
    // The same clip at once, its samples made on a worker thread.
    static Platform::AudioClipPtr SynthesizeInBackground(SoundEffect effect);

    // A soft, rounded pop for buttons and menus.
    static Platform::AudioClipPtr ClickUi();
    // A light wooden tick for selecting a hex cell.
    static Platform::AudioClipPtr ClickHex();
    // Filtered noise sweeping upwards and across, for two cells changing places.
    static Platform::AudioClipPtr Swap();
    // A rising major arpeggio of bells for a solved level.
    static Platform::AudioClipPtr Solved();
};

}  // namespace Assets
