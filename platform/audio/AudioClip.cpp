#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace Platform {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::size_t sampleCount)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels) {
    if (sampleRate != 44100 && sampleRate != 48000)
        throw std::invalid_argument("audio clip " + _name + ": sample rate must be 44100 or 48000 Hz");
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("audio clip " + _name + ": must be mono or stereo");
    if (sampleCount % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("audio clip " + _name + ": incomplete last frame");
    _frames = sampleCount / static_cast<std::size_t>(channels);
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : AudioClip(std::move(name), sampleRate, channels, samples.size()) {
    _samples = std::move(samples);
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : AudioClip(std::move(name), sampleRate, channels, samples.size()) {
    _samples = std::move(samples);
}

SampleFormat AudioClip::Format() const {
    return std::holds_alternative<std::vector<float>>(_samples) ? SampleFormat::Float32 : SampleFormat::Int16;
}

float AudioClip::Sample(std::size_t frame, int channel) const {
    const std::size_t index = frame * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(channel);
    if (const auto* floats = std::get_if<std::vector<float>>(&_samples)) return floats->at(index);
    return static_cast<float>(std::get<std::vector<std::int16_t>>(_samples).at(index)) / 32768.0f;
}

std::span<const std::byte> AudioClip::Bytes() const {
    return std::visit([](const auto& samples) { return std::as_bytes(std::span(samples)); }, _samples);
}

}  // namespace Platform
