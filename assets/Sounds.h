#pragma once

#include "platform/audio/AudioClip.h"

namespace Assets {

// The game's sounds, each synthesized once on first use and shared afterwards. The music is
// made on a worker thread: its first use starts that, and it sounds once it is ready.
class Sounds {
public:
    static Platform::AudioClipPtr ClickUi();
    static Platform::AudioClipPtr ClickHex();
    static Platform::AudioClipPtr Swap();
    static Platform::AudioClipPtr Solved();
    static Platform::AudioClipPtr Music();
    // Starts making the music now, so that it is ready sooner.
    static void PrepareMusic() { Music(); }
};

}  // namespace Assets
