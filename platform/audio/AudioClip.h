#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/audio/SynthesisSteps.h"

namespace Platform {

class PendingSynthesis;

enum class SampleFormat { Float32, Int16 };

// Immutable PCM sound: interleaved frames at 44.1 or 48 kHz, mono or stereo.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    // A clip whose float samples, of a length known beforehand, are made on the side (see
    // PendingSynthesis), started at once, so that a long sound costs the start-up nothing.
    // Reading its samples waits for them; a clip destroyed first stops the work. A synthesis
    // that fails or delivers another length throws where the samples are read.
    AudioClip(std::string name, int sampleRate, int channels, std::size_t frames, SynthesisSteps synthesis);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    SampleFormat Format() const;
    std::size_t Frames() const { return _frames; }
    // Seconds.
    double Length() const { return static_cast<double>(_frames) / _sampleRate; }
    // False while the samples of a clip made on the side are not there yet.
    bool Ready() const;
    // One sample scaled to -1..1, whatever the storage format.
    float Sample(std::size_t frame, int channel) const;
    // The interleaved samples as stored.
    std::span<const std::byte> Bytes() const;

private:
    AudioClip(std::string name, int sampleRate, int channels, std::size_t sampleCount);
    // Takes the synthesized samples in, once; every reader of samples calls it first.
    void Arrive() const;

    std::string _name;
    int _sampleRate;
    int _channels;
    std::size_t _frames;
    mutable std::variant<std::vector<float>, std::vector<std::int16_t>> _samples;
    mutable std::once_flag _arrival;
    mutable std::exception_ptr _failure;  // a synthesis that failed fails every read
    // Kept for the clip's life, so that Ready() may ask it from any thread.
    std::unique_ptr<PendingSynthesis> _pending;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Platform
