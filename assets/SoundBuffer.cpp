#include "assets/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Assets {

SoundPan SoundPan::At(float position) {
    const float angle = (std::clamp(position, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    // Scaled so the centre keeps unit gain on both sides.
    return {std::cos(angle) * std::numbers::sqrt2_v<float>, std::sin(angle) * std::numbers::sqrt2_v<float>};
}

std::size_t SoundBuffer::FramesFor(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * SampleRate));
}

SoundBuffer::SoundBuffer(int channels, std::size_t frames)
    : _channels(channels), _samples(frames * static_cast<std::size_t>(channels), 0.0f) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("a sound buffer is mono or stereo");
}

void SoundBuffer::Mix(const SoundBuffer& other, float gain, std::size_t startFrame) {
    if (other._channels != _channels) throw std::invalid_argument("mixing buffers of different layouts");
    if (startFrame >= Frames()) return;
    const std::size_t offset = startFrame * static_cast<std::size_t>(_channels);
    const std::size_t count = std::min(_samples.size() - offset, other._samples.size());
    float* into = _samples.data() + offset;
    const float* from = other._samples.data();
    for (std::size_t i = 0; i < count; ++i) into[i] += gain * from[i];
}

void SoundBuffer::RemoveDc() {
    for (int c = 0; c < _channels; ++c) RemoveDc(c);
}

void SoundBuffer::RemoveDc(int channel) {
    const std::size_t frames = Frames();
    if (frames == 0) return;
    double sum = 0;
    for (std::size_t f = 0; f < frames; ++f) sum += At(f, channel);
    const auto mean = static_cast<float>(sum / static_cast<double>(frames));
    for (std::size_t f = 0; f < frames; ++f) At(f, channel) -= mean;
}

void SoundBuffer::FadeEdges(double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t frames = Frames();
    const auto fade = [&](std::size_t length, auto frameAt) {
        length = std::min(length, frames);
        for (std::size_t i = 0; i < length; ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(length);
            const auto gain = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
            for (int c = 0; c < _channels; ++c) At(frameAt(i), c) *= gain;
        }
    };
    fade(FramesFor(fadeInSeconds), [](std::size_t i) { return i; });
    fade(FramesFor(fadeOutSeconds), [&](std::size_t i) { return frames - 1 - i; });
}

void SoundBuffer::NormalizePeak(float decibels) {
    float peak = 0;
    for (float s : _samples) peak = std::max(peak, std::abs(s));
    if (peak == 0) return;
    const float gain = std::pow(10.0f, decibels / 20.0f) / peak;
    for (float& s : _samples) s *= gain;
}

void SoundBuffer::WrapTail(std::size_t loopFrames) {
    if (loopFrames == 0) throw std::invalid_argument("a loop needs at least one frame");
    const std::size_t loopSamples = loopFrames * static_cast<std::size_t>(_channels);
    for (std::size_t i = loopSamples; i < _samples.size(); ++i) _samples[i % loopSamples] += _samples[i];
    _samples.resize(loopSamples, 0.0f);
}

Platform::AudioClipPtr SoundBuffer::ClipMadeNow(std::string name, int channels, Platform::SynthesisSteps steps) {
    steps.RunAll();
    return std::make_shared<const Platform::AudioClip>(std::move(name), SampleRate, channels, steps.TakeSamples());
}

Platform::AudioClipPtr SoundBuffer::ClipMadeOnTheSide(std::string name, int channels, std::size_t frames,
                                                      Platform::SynthesisSteps steps) {
    return std::make_shared<const Platform::AudioClip>(std::move(name), SampleRate, channels, frames, std::move(steps));
}

}  // namespace Assets
