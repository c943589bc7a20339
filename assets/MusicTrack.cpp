#include "assets/MusicTrack.h"

#include <cmath>
#include <map>
#include <utility>
#include <numbers>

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

// Notes recur all through the loop: each distinct one is rendered once, then mixed in wherever it sounds.
template <class Key, class Render>
const SoundBuffer& RenderedOnce(std::map<Key, SoundBuffer>& rendered, const Key& key, std::size_t frames, Render render) {
    auto [entry, fresh] = rendered.try_emplace(key, 2, frames);
    if (fresh) render(entry->second);
    return entry->second;
}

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

void AddPads(SoundBuffer& mix) {
    const MusicPad pad({1.0, 0.36, 0.17, 0.093, 0.054, 0.032, 0.02, 0.012},
                       {{-7, -0.7f, 0.8f}, {0, 0, 1.0f}, {6, 0.7f, 0.8f}}, {.attackSeconds = 1.6, .releaseSeconds = 2.4});
    std::map<std::pair<int, double>, SoundBuffer> rendered;
    for (const MusicChord& chord : MusicScore::Chords()) {
        const double hold = chord.beats * MusicScore::SecondsPerBeat;
        for (int note : chord.notes) {
            const SoundBuffer& sound = RenderedOnce(rendered, std::pair(note, hold), pad.Frames(hold), [&](SoundBuffer& into) {
                pad.AddNote(into, 0, MidiFrequency(note), hold, 0.16f);
            });
            mix.Mix(sound, 1.0f, FrameAtBeat(chord.beat));
        }
    }
}

void AddBass(SoundBuffer& mix) {
    const MusicPad bass({1.0, 0.22, 0.06}, {{0, 0, 1.0f}}, {.attackSeconds = 0.35, .releaseSeconds = 1.2});
    for (const MusicChord& chord : MusicScore::Chords())
        bass.AddNote(mix, FrameAtBeat(chord.beat), MidiFrequency(chord.bass), chord.beats * MusicScore::SecondsPerBeat, 0.4f);
}

void AddMelody(SoundBuffer& mix) {
    // A soft plucked string: harmonic partials, the upper ones gone within a few tenths of a second.
    const SoundStrike pluck({{1, 1.0, 0.70}, {2, 0.38, 0.32}, {3, 0.16, 0.18}, {4, 0.07, 0.11}, {5, 0.03, 0.07}}, 0.004);
    std::map<int, SoundBuffer> rendered;
    for (const MusicNote& note : MusicScore::Melody()) {
        const SoundBuffer& sound = RenderedOnce(rendered, note.midi, pluck.Frames(), [&](SoundBuffer& into) {
            // Higher notes sit a little to the right, like a harp seen from the front.
            const auto pan = static_cast<float>((note.midi - 74) / 24.0);
            pluck.AddTo(into, 0, MidiFrequency(note.midi), 0.9f, SoundPan::At(pan));
        });
        mix.Mix(sound, note.velocity, FrameAtBeat(note.beat));
    }
}
}  // namespace

Platform::AudioClipPtr MusicTrack::Synthesize() {
    const std::size_t loopFrames = SoundBuffer::FramesFor(LoopSeconds);
    SoundBuffer mix(2, loopFrames + SoundBuffer::FramesFor(tailSeconds));
    AddPads(mix);
    Breathe(mix);  // before anything else joins the mix: only the pads breathe
    AddBass(mix);
    AddMelody(mix);
    SoundReverb({.feedback = 0.86f, .damping = 0.35f, .wet = 0.3f}).Apply(mix);
    mix.WrapTail(loopFrames);
    mix.RemoveDc();
    mix.NormalizePeak(-3);
    return std::move(mix).ToClip("music");
}

}  // namespace Assets
