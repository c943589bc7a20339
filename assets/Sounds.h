#pragma once

#include "platform/audio/AudioClip.h"

namespace Assets {

// The game's sounds, each synthesized once and shared. Each is made on a worker thread that
// its first use starts, and sounds once it is ready.
class Sounds {
public:
    static Platform::AudioClipPtr ClickUi();
    static Platform::AudioClipPtr ClickHex();
    static Platform::AudioClipPtr Solved();
    static Platform::AudioClipPtr Music();
    // Starts making the music now, so that it is ready sooner.
    static void PrepareMusic() { Music(); }
};

}  // namespace Assets
