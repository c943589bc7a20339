#pragma once

#include <cstdint>

#include "assets/SoundFilter.h"
#include "assets/SoundRandom.h"

namespace Assets {

// Deterministic noise through two band-pass stages in a row: skirts steep enough that no hiss
// is left around the band.
class SoundNoiseBand {
public:
    explicit SoundNoiseBand(std::uint64_t seed) : _noise(seed) {}

    void Tune(double frequency, double q);
    float Next() { return _second.Process(_first.Process(_noise.Bipolar()).band).band; }

private:
    SoundRandom _noise;
    SoundFilter _first;
    SoundFilter _second;
};

}  // namespace Assets
