#pragma once

#include <cmath>

namespace Assets {

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double MidiFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace Assets
