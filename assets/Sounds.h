#pragma once

#include "platform/audio/AudioClip.h"

namespace Assets {

// The game's sounds, each synthesized once on first use and shared afterwards.
class Sounds {
public:
    static Platform::AudioClipPtr ClickUi();
    static Platform::AudioClipPtr ClickHex();
    static Platform::AudioClipPtr Swap();
    static Platform::AudioClipPtr Solved();
    static Platform::AudioClipPtr Music();
};

}  // namespace Assets
