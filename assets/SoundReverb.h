#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "assets/SoundBuffer.h"
#include "platform/audio/SynthesisSteps.h"

namespace Assets {

// A small room: parallel damped combs into two allpasses per channel, the right channel's
// delays slightly longer for width. The room keeps its state from one range of frames to the
// next, so a long buffer can go through it a piece at a time with the same result.
class SoundReverb {
public:
    struct Settings {
        float feedback = 0.84f;  // longer tail when closer to 1
        float damping = 0.25f;   // high frequencies fade faster when larger
        float wet = 0.25f;
    };

    explicit SoundReverb(Settings settings) : _settings(settings) {}

    // Steps that pass the first `frames` frames of `buffer` through a fresh room, `framesPerStep`
    // at a time.
    static void AddSteps(Platform::SynthesisSteps& steps, Settings settings, std::shared_ptr<SoundBuffer> buffer,
                         std::size_t frames, std::size_t framesPerStep);

    // Adds the room's answer to `count` frames of the buffer's own sound from `first`, which
    // follows on from the frames of the last call (the first call starts at frame 0). Leave room
    // at the end of the buffer for the tail.
    void Apply(SoundBuffer& buffer, std::size_t first, std::size_t count);

private:
    // A channel's delay lines, their places and the combs' low-pass states.
    struct Channel {
        std::array<std::vector<float>, 4> combs;
        std::array<std::size_t, 4> combPositions{};
        std::array<float, 4> combFilters{};
        std::array<std::vector<float>, 2> allpasses;
        std::array<std::size_t, 2> allpassPositions{};
    };

    void Start(int channels);
    void Combs(Channel& channel, const std::vector<float>& input, std::vector<float>& output) const;

    Settings _settings;
    std::vector<Channel> _channels;
    std::size_t _nextFrame = 0;
};

}  // namespace Assets
