#pragma once

#include "assets/SoundBuffer.h"

namespace Assets {

// A small room: parallel damped combs into two allpasses per channel, the right channel's
// delays slightly longer for width.
class SoundReverb {
public:
    struct Settings {
        float feedback = 0.84f;  // longer tail when closer to 1
        float damping = 0.25f;   // high frequencies fade faster when larger
        float wet = 0.25f;
    };

    explicit SoundReverb(Settings settings) : _settings(settings) {}

    // Adds the room's answer to the buffer's own sound; leave room at the end for the tail.
    void Apply(SoundBuffer& buffer) const;

private:
    Settings _settings;
};

}  // namespace Assets
