#pragma once

#include <cstddef>
#include <vector>

#include "assets/SoundBuffer.h"

namespace Assets {

// A held note from a one-cycle wavetable, swelling in and fading out, sung by a few slightly
// detuned voices spread across the stereo field.
class MusicPad {
public:
    struct Voice {
        double cents;  // detune
        float pan;
        float gain;
    };
    struct Envelope {
        double attackSeconds;
        double releaseSeconds;  // after the held time
    };

    // `harmonics[n]` is the amplitude of harmonic n + 1.
    MusicPad(const std::vector<double>& harmonics, std::vector<Voice> voices, Envelope envelope);

    void AddNote(SoundBuffer& buffer, std::size_t startFrame, double frequency, double holdSeconds, float gain) const;
    // The frames a note held this long sounds for, release included.
    std::size_t Frames(double holdSeconds) const;

private:
    std::vector<float> EnvelopeFor(double holdSeconds) const;
    void AddVoice(SoundBuffer& buffer, std::size_t startFrame, double frequency, const std::vector<float>& envelope,
                  const Voice& voice, double startPhase, float gain) const;

    std::vector<float> _table;
    std::vector<Voice> _voices;
    std::vector<float> _attack;
    std::vector<float> _release;
};

}  // namespace Assets
