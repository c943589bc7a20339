#pragma once

#include <cstddef>
#include <vector>

#include "assets/SoundBuffer.h"

namespace Assets {

// One sine partial of a struck tone, relative to the note's frequency.
struct SoundPartial {
    double ratio;
    double amplitude;
    double decaySeconds;  // time to fall by 1/e
};

// A struck or plucked tone: partials that start together after a short smooth attack and die
// away exponentially, the higher ones usually sooner.
class SoundStrike {
public:
    SoundStrike(std::vector<SoundPartial> partials, double attackSeconds);

    // The frames the longest partial rings for.
    std::size_t Frames() const;
    void AddTo(SoundBuffer& buffer, std::size_t startFrame, double frequency, float gain, SoundPan pan) const;

private:
    void AddPartial(SoundBuffer& buffer, std::size_t startFrame, double frequency, double amplitude,
                    double decaySeconds, SoundPan pan) const;

    std::vector<SoundPartial> _partials;
    std::vector<double> _attack;  // the rising half of a cosine
};

}  // namespace Assets
