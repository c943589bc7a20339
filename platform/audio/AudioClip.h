#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

enum class SampleFormat { Float32, Int16 };

// Immutable PCM sound: interleaved frames at 44.1 or 48 kHz, mono or stereo.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    SampleFormat Format() const;
    std::size_t Frames() const { return _frames; }
    // Seconds.
    double Length() const { return static_cast<double>(_frames) / _sampleRate; }
    // One sample scaled to -1..1, whatever the storage format.
    float Sample(std::size_t frame, int channel) const;
    // The interleaved samples as stored.
    std::span<const std::byte> Bytes() const;

private:
    AudioClip(std::string name, int sampleRate, int channels, std::size_t sampleCount);

    std::string _name;
    int _sampleRate;
    int _channels;
    std::size_t _frames;
    std::variant<std::vector<float>, std::vector<std::int16_t>> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Platform
