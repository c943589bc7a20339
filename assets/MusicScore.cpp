#include "assets/MusicScore.h"

namespace Assets {

namespace {
// MIDI numbers of the octave around middle C, to keep the score readable.
enum : int { C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71 };
constexpr int Octave = 12;
}  // namespace

const std::vector<MusicChord>& MusicScore::Chords() {
    static const std::vector<MusicChord> chords{
        {0, 4, C4 - 2 * Octave, {C4 - Octave, G4 - Octave, B4 - Octave, E4}},                // Cmaj7
        {4, 4, A4 - 3 * Octave, {A4 - 2 * Octave, E4 - Octave, G4 - Octave, C4}},            // Am7
        {8, 4, F4 - 2 * Octave, {F4 - Octave, A4 - Octave, C4, E4}},                         // Fmaj7
        {12, 4, G4 - 2 * Octave, {G4 - 2 * Octave, D4 - Octave, A4 - Octave, B4 - Octave}},  // Gadd9
        {16, 4, E4 - 2 * Octave, {E4 - Octave, G4 - Octave, B4 - Octave, D4}},               // Em7
        {20, 4, F4 - 2 * Octave, {F4 - Octave, A4 - Octave, C4, E4}},                        // Fmaj7
        {24, 4, D4 - 2 * Octave, {D4 - Octave, F4 - Octave, A4 - Octave, C4, E4}},           // Dm9
        {28, 2, G4 - 2 * Octave, {G4 - Octave, C4, D4, F4}},                                 // G7sus4
        {30, 2, G4 - 2 * Octave, {G4 - Octave, B4 - Octave, D4, F4}},                        // G7
    };
    return chords;
}

const std::vector<MusicNote>& MusicScore::Melody() {
    constexpr int C5 = C4 + Octave, D5 = D4 + Octave, E5 = E4 + Octave, F5 = F4 + Octave, G5 = G4 + Octave,
                  A5 = A4 + Octave, B5 = B4 + Octave, C6 = C4 + 2 * Octave;
    // A question over the first four bars, its answer over the next four.
    static const std::vector<MusicNote> melody{
        {0.0, E5, 0.80f},  {1.0, G5, 0.65f},  {2.0, A5, 0.70f},  {3.5, G5, 0.55f},   // Cmaj7
        {4.0, E5, 0.75f},  {5.5, C5, 0.55f},  {6.0, D5, 0.60f},  {7.0, E5, 0.65f},   // Am7
        {8.0, A5, 0.80f},  {9.0, G5, 0.60f},  {10.0, E5, 0.65f}, {11.0, C5, 0.55f},  // Fmaj7
        {12.0, D5, 0.75f}, {14.0, G4, 0.55f}, {15.0, A4, 0.50f},                     // Gadd9
        {16.0, G5, 0.80f}, {17.0, B5, 0.65f}, {18.0, A5, 0.65f}, {19.0, G5, 0.55f},  // Em7
        {20.0, A5, 0.80f}, {21.0, C6, 0.70f}, {22.0, A5, 0.60f}, {23.5, G5, 0.55f},  // Fmaj7
        {24.0, F5, 0.75f}, {25.0, E5, 0.60f}, {26.0, D5, 0.60f}, {27.0, A4, 0.50f},  // Dm9
        {28.0, D5, 0.70f}, {29.0, C5, 0.55f}, {30.0, B4, 0.60f}, {31.0, D5, 0.45f},  // G7sus4, G7
    };
    return melody;
}

}  // namespace Assets
