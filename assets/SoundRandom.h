#pragma once

#include <cstdint>

namespace Assets {

// Small deterministic noise source (xorshift64*): the same seed gives the same sound on every run.
class SoundRandom {
public:
    explicit SoundRandom(std::uint64_t seed) : _state(seed ? seed : 1) {}

    // Uniform in [-1, 1).
    float Bipolar() {
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        const std::uint64_t bits = (_state * 0x2545F4914F6CDD1DULL) >> 40;
        return static_cast<float>(bits) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    std::uint64_t _state;
};

}  // namespace Assets
