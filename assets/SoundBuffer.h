#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthesisSteps.h"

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

    // Room for `frames` frames in all, so that growing up to them never moves the samples.
    void Reserve(std::size_t frames) { _samples.reserve(frames * static_cast<std::size_t>(_channels)); }
    // Adds `frames` silent frames at the end: a long buffer can grow a piece at a time, its pages
    // first touched a few at a time too.
    void AddSilence(std::size_t frames) {
        _samples.resize(_samples.size() + frames * static_cast<std::size_t>(_channels));
    }
    // Adds `other` from `startFrame` on, as far as this buffer reaches.
    void Mix(const SoundBuffer& other, float gain, std::size_t startFrame = 0);
    // Subtracts each channel's mean; a pure offset, so a loop's seam stays intact.
    void RemoveDc();
    void RemoveDc(int channel);
    // Raised-cosine fades at both ends; the first and last frames become silent.
    void FadeEdges(double fadeInSeconds, double fadeOutSeconds);
    // Scales so the highest sample sits at `decibels` below full scale.
    void NormalizePeak(float decibels);
    // Folds everything after `loopFrames` back onto the start and drops it: sounds that ring past
    // the end of a loop go on at its beginning, so the loop joins without a seam.
    void WrapTail(std::size_t loopFrames);

    // A clip of the game's sample rate from the steps that make its samples: run at once, or
    // started now and run on the side while the clip already stands.
    static Platform::AudioClipPtr ClipMadeNow(std::string name, int channels, Platform::SynthesisSteps steps);
    static Platform::AudioClipPtr ClipMadeOnTheSide(std::string name, int channels, std::size_t frames,
                                                    Platform::SynthesisSteps steps);
    // The interleaved samples, for a clip made elsewhere.
    std::vector<float> TakeSamples() && { return std::move(_samples); }

private:
    int _channels;
    std::vector<float> _samples;
};

}  // namespace Assets
