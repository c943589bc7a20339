#include "assets/SoundFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/SoundBuffer.h"

namespace Assets {

void SoundFilter::Tune(double frequency, double q) {
    const double nyquistSafe = 0.45 * SoundBuffer::SampleRate;
    const double g = std::tan(std::numbers::pi * std::clamp(frequency, 10.0, nyquistSafe) / SoundBuffer::SampleRate);
    _k = 1.0 / q;
    _a1 = 1.0 / (1.0 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

SoundFilter::Output SoundFilter::Process(float input) {
    const double v3 = input - _state2;
    const double v1 = _a1 * _state1 + _a2 * v3;
    const double v2 = _state2 + _a2 * _state1 + _a3 * v3;
    _state1 = 2 * v1 - _state1;
    _state2 = 2 * v2 - _state2;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(input - _k * v1 - v2)};
}

}  // namespace Assets
