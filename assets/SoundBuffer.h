#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Assets {

// Gains of a constant-power pan, -1 (left) to 1 (right).
struct SoundPan {
    float left = 1;
    float right = 1;
    static SoundPan At(float position);
};

// A float sound being synthesized: interleaved, mono or stereo, at the game's sample rate.
class SoundBuffer {
public:
    static constexpr int SampleRate = 44100;
    static std::size_t FramesFor(double seconds);

    SoundBuffer(int channels, std::size_t frames);

    int Channels() const { return _channels; }
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    float At(std::size_t frame, int channel) const { return _samples[frame * _channels + channel]; }
    float& At(std::size_t frame, int channel) { return _samples[frame * _channels + channel]; }
    // Adds a mono value; a stereo buffer spreads it with the pan's gains.
    void Add(std::size_t frame, float value, SoundPan pan) {
        if (_channels == 1) {
            _samples[frame] += value;
        } else {
            _samples[2 * frame] += value * pan.left;
            _samples[2 * frame + 1] += value * pan.right;
        }
    }

    // Adds `other` from `startFrame` on, as far as this buffer reaches.
    void Mix(const SoundBuffer& other, float gain, std::size_t startFrame = 0);
    // Subtracts each channel's mean; a pure offset, so a loop's seam stays intact.
    void RemoveDc();
    // Raised-cosine fades at both ends; the first and last frames become silent.
    void FadeEdges(double fadeInSeconds, double fadeOutSeconds);
    // Scales so the highest sample sits at `decibels` below full scale.
    void NormalizePeak(float decibels);
    // Folds everything after `loopFrames` back onto the start and drops it: sounds that ring past
    // the end of a loop go on at its beginning, so the loop joins without a seam.
    void WrapTail(std::size_t loopFrames);

    Platform::AudioClipPtr ToClip(std::string name) &&;
    // The interleaved samples, for a clip made elsewhere.
    std::vector<float> TakeSamples() && { return std::move(_samples); }

private:
    int _channels;
    std::vector<float> _samples;
};

}  // namespace Assets
