#include "assets/MusicTrack.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stop_token>
#include <vector>

#include "assets/MusicPad.h"
#include "assets/SoundBuffer.h"
#include "assets/SoundPitch.h"
#include "assets/SoundReverb.h"
#include "assets/SoundStrike.h"

namespace Assets {

namespace {
// Long enough for the last notes and the room to die away before they fold onto the start.
constexpr double tailSeconds = 4.0;
// The pads breathe once every two bars; a whole number of breaths fits the loop.
constexpr double breathSeconds = 8.0;
constexpr float breathDepth = 0.12f;

std::size_t FrameAtBeat(double beat) { return SoundBuffer::FramesFor(beat * MusicScore::SecondsPerBeat); }

// Melody notes recur all through the loop: each distinct one is rendered once, mixed in wherever
// it sounds, and let go after its last use. The mixing order is the score's.
class RenderedNotes {
public:
    explicit RenderedNotes(const std::vector<int>& notesInOrder) {
        for (int note : notesInOrder) ++_usesLeft[note];
    }

    template <class Render>
    void MixInto(SoundBuffer& mix, int note, std::size_t frames, float gain, std::size_t startFrame, Render render) {
        auto [entry, fresh] = _rendered.try_emplace(note, 2, frames);
        if (fresh) render(entry->second);
        mix.Mix(entry->second, gain, startFrame);
        if (--_usesLeft[note] == 0) _rendered.erase(entry);
    }

private:
    std::map<int, int> _usesLeft;
    std::map<int, SoundBuffer> _rendered;
};

// A slow swell, stepped with a rotating phasor rather than a cosine per frame.
void Breathe(SoundBuffer& pads) {
    const double step = 2 * std::numbers::pi / (breathSeconds * SoundBuffer::SampleRate);
    const double rotateCos = std::cos(step), rotateSin = std::sin(step);
    double re = 1, im = 0;
    for (std::size_t f = 0; f < pads.Frames(); ++f) {
        const auto breath = static_cast<float>(1.0 - breathDepth * (0.5 - 0.5 * re));
        pads.At(f, 0) *= breath;
        pads.At(f, 1) *= breath;
        const double nextRe = re * rotateCos - im * rotateSin;
        im = im * rotateCos + re * rotateSin;
        re = nextRe;
    }
}

// Each pad note is rendered where it sounds and let go at once: the long pad notes kept for
// their repeats would hold more memory than the whole loop, while the game is busy starting.
void AddPads(SoundBuffer& mix, std::stop_token stop) {
    const MusicPad pad({1.0, 0.36, 0.17, 0.093, 0.054, 0.032, 0.02, 0.012},
                       {{-7, -0.7f, 0.8f}, {0, 0, 1.0f}, {6, 0.7f, 0.8f}}, {.attackSeconds = 1.6, .releaseSeconds = 2.4});
    for (const MusicChord& chord : MusicScore::Chords()) {
        const double hold = chord.beats * MusicScore::SecondsPerBeat;
        for (int note : chord.notes) {
            if (stop.stop_requested()) return;
            SoundBuffer sound(2, pad.Frames(hold));
            pad.AddNote(sound, 0, MidiFrequency(note), hold, 0.16f);
            mix.Mix(sound, 1.0f, FrameAtBeat(chord.beat));
        }
    }
}

void AddBass(SoundBuffer& mix) {
    const MusicPad bass({1.0, 0.22, 0.06}, {{0, 0, 1.0f}}, {.attackSeconds = 0.35, .releaseSeconds = 1.2});
    for (const MusicChord& chord : MusicScore::Chords())
        bass.AddNote(mix, FrameAtBeat(chord.beat), MidiFrequency(chord.bass), chord.beats * MusicScore::SecondsPerBeat, 0.4f);
}

void AddMelody(SoundBuffer& mix, std::stop_token stop) {
    // A soft plucked string: harmonic partials, the upper ones gone within a few tenths of a second.
    const SoundStrike pluck({{1, 1.0, 0.70}, {2, 0.38, 0.32}, {3, 0.16, 0.18}, {4, 0.07, 0.11}, {5, 0.03, 0.07}}, 0.004);
    std::vector<int> keys;
    for (const MusicNote& note : MusicScore::Melody()) keys.push_back(note.midi);
    RenderedNotes rendered(keys);
    for (const MusicNote& note : MusicScore::Melody()) {
        if (stop.stop_requested()) return;
        rendered.MixInto(mix, note.midi, pluck.Frames(), note.velocity, FrameAtBeat(note.beat), [&](SoundBuffer& into) {
            // Higher notes sit a little to the right, like a harp seen from the front.
            const auto pan = static_cast<float>((note.midi - 74) / 24.0);
            pluck.AddTo(into, 0, MidiFrequency(note.midi), 0.9f, SoundPan::At(pan));
        });
    }
}
}  // namespace

std::size_t MusicTrack::Frames() { return SoundBuffer::FramesFor(LoopSeconds); }

SoundBuffer MusicTrack::Render(std::stop_token stop) {
    const std::size_t loopFrames = Frames();
    SoundBuffer mix(Channels, loopFrames + SoundBuffer::FramesFor(tailSeconds));
    AddPads(mix, stop);
    Breathe(mix);  // before anything else joins the mix: only the pads breathe
    AddBass(mix);
    AddMelody(mix, stop);
    if (stop.stop_requested()) return mix;
    SoundReverb({.feedback = 0.86f, .damping = 0.35f, .wet = 0.3f}).Apply(mix);
    mix.WrapTail(loopFrames);
    mix.RemoveDc();
    mix.NormalizePeak(-3);
    return mix;
}

Platform::AudioClipPtr MusicTrack::Synthesize() { return Render().ToClip(Name); }

Platform::AudioClipPtr MusicTrack::SynthesizeInBackground() {
    // The score is made here, before the clip: statics go in the reverse order of their making,
    // so at exit the clip stops its worker while the score it reads still stands.
    MusicScore::Chords();
    MusicScore::Melody();
    return std::make_shared<const Platform::AudioClip>(Name, SoundBuffer::SampleRate, Channels, Frames(),
                                                       [](std::stop_token stop) { return Render(stop).TakeSamples(); });
}

}  // namespace Assets
