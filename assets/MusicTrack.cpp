#include "assets/MusicTrack.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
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

// A slow swell, stepped with a rotating phasor rather than a cosine per frame; a range of
// frames at a time, the phasor going on from where the last range left it.
class Breath {
public:
    void Apply(SoundBuffer& pads, std::size_t first, std::size_t count) {
        const double step = 2 * std::numbers::pi / (breathSeconds * SoundBuffer::SampleRate);
        const double rotateCos = std::cos(step), rotateSin = std::sin(step);
        for (std::size_t f = first; f < first + count; ++f) {
            const auto breath = static_cast<float>(1.0 - breathDepth * (0.5 - 0.5 * _re));
            pads.At(f, 0) *= breath;
            pads.At(f, 1) *= breath;
            const double nextRe = _re * rotateCos - _im * rotateSin;
            _im = _im * rotateCos + _re * rotateSin;
            _re = nextRe;
        }
    }

private:
    double _re = 1, _im = 0;
};

std::vector<int> MelodyKeys() {
    std::vector<int> keys;
    for (const MusicNote& note : MusicScore::Melody()) keys.push_back(note.midi);
    return keys;
}

// What the steps share while the loop is made. The instruments are made in steps too: their
// tables would cost the caller's thread.
struct Loop {
    SoundBuffer mix{MusicTrack::Channels, 0};
    std::optional<MusicPad> pad, bass;
    std::optional<SoundStrike> pluck;
    std::optional<RenderedNotes> melody;
    Breath breath;
};

void MakePad(Loop& loop) {
    loop.pad =
        MusicPad({1.0, 0.36, 0.17, 0.093, 0.054, 0.032, 0.02, 0.012},
                 {{-7, -0.7f, 0.8f}, {0, 0, 1.0f}, {6, 0.7f, 0.8f}}, {.attackSeconds = 1.6, .releaseSeconds = 2.4});
}

void MakeBassAndPluck(Loop& loop) {
    loop.bass = MusicPad({1.0, 0.22, 0.06}, {{0, 0, 1.0f}}, {.attackSeconds = 0.35, .releaseSeconds = 1.2});
    // A soft plucked string: harmonic partials, the upper ones gone within a few tenths of a second.
    loop.pluck =
        SoundStrike({{1, 1.0, 0.70}, {2, 0.38, 0.32}, {3, 0.16, 0.18}, {4, 0.07, 0.11}, {5, 0.03, 0.07}}, 0.004);
    loop.melody.emplace(MelodyKeys());
}

// Each pad note is rendered where it sounds and let go at once: the long pad notes kept for
// their repeats would hold more memory than the whole loop, while the game is busy starting.
void AddPadNote(Loop& loop, const MusicChord& chord, int note) {
    const double hold = chord.beats * MusicScore::SecondsPerBeat;
    SoundBuffer sound(2, loop.pad->Frames(hold));
    loop.pad->AddNote(sound, 0, MidiFrequency(note), hold, 0.16f);
    loop.mix.Mix(sound, 1.0f, FrameAtBeat(chord.beat));
}

void AddBassNote(Loop& loop, const MusicChord& chord) {
    loop.bass->AddNote(loop.mix, FrameAtBeat(chord.beat), MidiFrequency(chord.bass),
                       chord.beats * MusicScore::SecondsPerBeat, 0.4f);
}

void AddMelodyNote(Loop& loop, const MusicNote& note) {
    const SoundStrike& pluck = *loop.pluck;
    loop.melody->MixInto(loop.mix, note.midi, pluck.Frames(), note.velocity, FrameAtBeat(note.beat),
                         [&](SoundBuffer& into) {
                             // Higher notes sit a little to the right, like a harp seen from the front.
                             const auto pan = static_cast<float>((note.midi - 74) / 24.0);
                             pluck.AddTo(into, 0, MidiFrequency(note.midi), 0.9f, SoundPan::At(pan));
                         });
}
}  // namespace

std::size_t MusicTrack::Frames() { return SoundBuffer::FramesFor(LoopSeconds); }

Platform::SynthesisSteps MusicTrack::Steps(std::size_t framesPerStep) {
    const auto loop = std::make_shared<Loop>();
    const std::size_t loopFrames = Frames(), mixFrames = loopFrames + SoundBuffer::FramesFor(tailSeconds);
    Platform::SynthesisSteps steps([loop] { return std::move(loop->mix).TakeSamples(); });
    loop->mix.Reserve(mixFrames);
    steps.AddRanges(mixFrames, framesPerStep, [loop](std::size_t, std::size_t count) { loop->mix.AddSilence(count); });
    steps.Add([loop] { MakePad(*loop); });
    steps.Add([loop] { MakeBassAndPluck(*loop); });
    for (const MusicChord& chord : MusicScore::Chords())
        for (int note : chord.notes) steps.Add([loop, &chord, note] { AddPadNote(*loop, chord, note); });
    // Before anything else joins the mix: only the pads breathe.
    steps.AddRanges(mixFrames, framesPerStep,
                    [loop](std::size_t first, std::size_t count) { loop->breath.Apply(loop->mix, first, count); });
    for (const MusicChord& chord : MusicScore::Chords()) steps.Add([loop, &chord] { AddBassNote(*loop, chord); });
    for (const MusicNote& note : MusicScore::Melody()) steps.Add([loop, &note] { AddMelodyNote(*loop, note); });
    SoundReverb::AddSteps(steps, {.feedback = 0.86f, .damping = 0.35f, .wet = 0.3f},
                          std::shared_ptr<SoundBuffer>(loop, &loop->mix), mixFrames, framesPerStep);
    steps.Add([loop, loopFrames] { loop->mix.WrapTail(loopFrames); });
    for (int channel = 0; channel < Channels; ++channel) steps.Add([loop, channel] { loop->mix.RemoveDc(channel); });
    steps.Add([loop] { loop->mix.NormalizePeak(-3); });
    return steps;
}

Platform::AudioClipPtr MusicTrack::Synthesize() {
    return SoundBuffer::ClipMadeNow(Name, Channels, Steps(Platform::SynthesisSteps::AllInOne));
}

Platform::AudioClipPtr MusicTrack::SynthesizeInBackground() {
    // The score is made here, before the clip: statics go in the reverse order of their making,
    // so at exit the clip stops its worker while the score it reads still stands.
    MusicScore::Chords();
    MusicScore::Melody();
    return SoundBuffer::ClipMadeOnTheSide(Name, Channels, Frames(), Steps());
}

}  // namespace Assets
