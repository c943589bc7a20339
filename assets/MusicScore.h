#pragma once

#include <vector>

namespace Assets {

struct MusicChord {
    double beat;
    double beats;
    int bass;                // MIDI note
    std::vector<int> notes;  // the pad's voicing
};

struct MusicNote {
    double beat;
    int midi;
    float velocity;
};

// The background music: eight slow bars in C major whose last chord leads back to the first.
class MusicScore {
public:
    static constexpr double SecondsPerBeat = 1.0;
    static constexpr int Beats = 32;

    static const std::vector<MusicChord>& Chords();
    static const std::vector<MusicNote>& Melody();
};

}  // namespace Assets
