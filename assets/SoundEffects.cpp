#include "assets/SoundEffects.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "assets/SoundBuffer.h"
#include "assets/SoundNoiseBand.h"
#include "assets/SoundPitch.h"
#include "assets/SoundReverb.h"
#include "assets/SoundStrike.h"

namespace Assets {

namespace {
constexpr double twoPi = 2 * std::numbers::pi;

// A sine whose pitch glides down from `from` to `to`, under a smooth attack and an exponential decay.
void AddGlide(SoundBuffer& buffer, double from, double to, double glideSeconds, double attackSeconds,
              double decaySeconds, float gain) {
    double phase = 0;
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::SampleRate;
        const double frequency = to + (from - to) * std::exp(-t / glideSeconds);
        const double attack = t < attackSeconds ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attackSeconds) : 1.0;
        buffer.Add(i, static_cast<float>(gain * attack * std::exp(-t / decaySeconds) * std::sin(phase)), {});
        phase += twoPi * frequency / SoundBuffer::SampleRate;
    }
}

// A fast-decaying burst of band noise: the texture of a light tap.
void AddTap(SoundBuffer& buffer, std::uint64_t seed, double frequency, double q, double decaySeconds, float gain) {
    SoundNoiseBand band(seed);
    band.Tune(frequency, q);
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::SampleRate;
        buffer.Add(i, gain * static_cast<float>(std::exp(-t / decaySeconds)) * band.Next(), {});
    }
}

// Each sound adds the steps that render it into `buffer`, its passes over the whole sound
// `framesPerStep` frames at a time.
using Buffer = std::shared_ptr<SoundBuffer>;

void ClickUi(Platform::SynthesisSteps& steps, const Buffer& buffer, std::size_t) {
    steps.Add([buffer] {
        AddGlide(*buffer, 1500, 900, 0.012, 0.0015, 0.014, 1.0f);
        AddGlide(*buffer, 3300, 2100, 0.010, 0.0015, 0.006, 0.22f);
        AddTap(*buffer, 11, 2400, 0.8, 0.003, 0.25f);
    });
}

void ClickHex(Platform::SynthesisSteps& steps, const Buffer& buffer, std::size_t) {
    steps.Add([buffer] {
        // Ratios of a free wooden bar give the knock its colour.
        const SoundStrike knock({{1.0, 1.0, 0.018}, {2.76, 0.30, 0.008}, {5.40, 0.10, 0.004}}, 0.0008);
        knock.AddTo(*buffer, 0, 1250, 1.0f, {});
        AddTap(*buffer, 23, 3200, 1.5, 0.004, 0.4f);
    });
}

void Solved(Platform::SynthesisSteps& steps, const Buffer& buffer, std::size_t framesPerStep) {
    // Bell-like: a slightly detuned twin of the fundamental beats slowly, upper partials are
    // a little stretched and fade first.
    const auto bell = std::make_shared<const SoundStrike>(std::vector<SoundPartial>{{1.0, 1.0, 0.75},
                                                                                    {1.0013, 0.35, 0.9},
                                                                                    {2.0, 0.40, 0.42},
                                                                                    {3.01, 0.16, 0.24},
                                                                                    {4.17, 0.08, 0.13},
                                                                                    {5.43, 0.04, 0.08}},
                                                          0.004);
    struct Note {
        double at;
        int midi;
        float gain;
        float pan;
    };
    // C major rising over an octave, the top note a touch louder.
    const Note notes[] = {{0.00, 72, 0.75f, -0.35f},
                          {0.10, 76, 0.75f, -0.12f},
                          {0.20, 79, 0.80f, 0.12f},
                          {0.30, 84, 1.00f, 0.30f},
                          {0.30, 79, 0.30f, -0.20f}};
    for (const Note& note : notes)
        steps.Add([buffer, bell, note] {
            bell->AddTo(*buffer, SoundBuffer::FramesFor(note.at), MidiFrequency(note.midi), note.gain,
                        SoundPan::At(note.pan));
        });
    SoundReverb::AddSteps(steps, {.feedback = 0.78f, .damping = 0.3f, .wet = 0.35f}, buffer, buffer->Frames(),
                          framesPerStep);
}

// What each sound is: its length is known before it is made, so a clip can be announced at once.
struct Recipe {
    const char* name;
    int channels;
    double seconds;
    float peakDecibels;
    double fadeOutSeconds;
    void (*addSteps)(Platform::SynthesisSteps&, const Buffer&, std::size_t framesPerStep);
};

const Recipe& RecipeOf(SoundEffect effect) {
    static const Recipe recipes[] = {
        {"click_ui", 1, 0.075, -6, 0.02, &ClickUi},
        {"click_hex", 1, 0.09, -6, 0.025, &ClickHex},
        {"solved", 2, 2.8, -3, 0.6, &Solved},
    };
    return recipes[static_cast<int>(effect)];
}
}  // namespace

// Rendered, then the gentle edges and the headroom every one-shot sound shares.
Platform::SynthesisSteps SoundEffects::Steps(SoundEffect effect, std::size_t framesPerStep) {
    const Recipe& recipe = RecipeOf(effect);
    const auto buffer = std::make_shared<SoundBuffer>(recipe.channels, SoundBuffer::FramesFor(recipe.seconds));
    Platform::SynthesisSteps steps([buffer] { return std::move(*buffer).TakeSamples(); });
    recipe.addSteps(steps, buffer, framesPerStep);
    steps.Add([buffer, &recipe] {
        buffer->RemoveDc();
        buffer->FadeEdges(0.0005, recipe.fadeOutSeconds);
        buffer->NormalizePeak(recipe.peakDecibels);
    });
    return steps;
}

Platform::AudioClipPtr SoundEffects::Synthesize(SoundEffect effect) {
    const Recipe& recipe = RecipeOf(effect);
    return SoundBuffer::ClipMadeNow(recipe.name, recipe.channels, Steps(effect, Platform::SynthesisSteps::AllInOne));
}

Platform::AudioClipPtr SoundEffects::SynthesizeInBackground(SoundEffect effect) {
    const Recipe& recipe = RecipeOf(effect);
    return SoundBuffer::ClipMadeOnTheSide(recipe.name, recipe.channels, SoundBuffer::FramesFor(recipe.seconds),
                                          Steps(effect));
}

}  // namespace Assets
