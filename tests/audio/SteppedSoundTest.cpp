#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "assets/MusicTrack.h"
#include "assets/SoundBuffer.h"
#include "assets/SoundEffects.h"
#include "assets/SoundReverb.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/MainThreadSynthesis.h"
#include "platform/audio/SynthesisSteps.h"

namespace {

using Assets::SoundBuffer;
using Assets::SoundReverb;

constexpr SoundReverb::Settings room{.feedback = 0.8f, .damping = 0.3f, .wet = 0.4f};

// A few clicks and a hum on each channel, then silence for the room's tail.
SoundBuffer Dry() {
    SoundBuffer buffer(2, 9000);
    for (std::size_t f = 0; f < 4000; ++f) {
        buffer.At(f, 0) = 0.3f * std::sin(0.05f * static_cast<float>(f));
        buffer.At(f, 1) = f % 997 == 0 ? 1.0f : 0.0f;
    }
    return buffer;
}

std::vector<float> Samples(SoundBuffer buffer) { return std::move(buffer).TakeSamples(); }

class ReverbInPieces : public testing::TestWithParam<std::size_t> {};

// The room's delay lines, filters and places carry over from one piece to the next: pieces
// shorter than a delay line, as long as one, or ending where a line wraps sound the same.
TEST_P(ReverbInPieces, SoundsTheSameAsTheWholeBufferAtOnce) {
    SoundBuffer whole = Dry(), pieces = Dry();
    SoundReverb(room).Apply(whole, 0, whole.Frames());
    SoundReverb reverb(room);
    const std::size_t perPiece = GetParam();
    for (std::size_t first = 0; first < pieces.Frames(); first += perPiece)
        reverb.Apply(pieces, first, std::min(perPiece, pieces.Frames() - first));
    const std::vector<float> expected = Samples(std::move(whole)), got = Samples(std::move(pieces));
    ASSERT_NE(expected, Samples(Dry())) << "the room added nothing";
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(PieceFrames, ReverbInPieces, testing::Values(1, 7, 441, 1116, 1139, 4096));

TEST(ReverbInPieces, MustFollowOnAndStayInsideTheBuffer) {
    SoundBuffer buffer = Dry();
    SoundReverb reverb(room);
    EXPECT_THROW(reverb.Apply(buffer, 10, 10), std::logic_error) << "the first piece starts at frame 0";
    reverb.Apply(buffer, 0, 100);
    EXPECT_THROW(reverb.Apply(buffer, 50, 10), std::logic_error);
    EXPECT_THROW(reverb.Apply(buffer, 100, buffer.Frames()), std::out_of_range);
}

struct SteppedSound {
    std::string name;
    std::size_t stepFrames;  // as the game cuts it
    std::function<Platform::SynthesisSteps(std::size_t framesPerStep)> steps;
    std::function<Platform::AudioClipPtr()> atOnce;
};

std::vector<SteppedSound> EverySound() {
    using Assets::SoundEffect;
    using Assets::SoundEffects;
    std::vector<SteppedSound> sounds{
        {"music", Assets::MusicTrack::StepFrames, Assets::MusicTrack::Steps, Assets::MusicTrack::Synthesize}};
    for (auto [name, effect] :
         {std::pair{"click_ui", SoundEffect::ClickUi}, std::pair{"click_hex", SoundEffect::ClickHex},
          std::pair{"solved", SoundEffect::Solved}})
        sounds.push_back({name, SoundEffects::StepFrames,
                          [effect](std::size_t frames) { return SoundEffects::Steps(effect, frames); },
                          [effect] { return SoundEffects::Synthesize(effect); }});
    return sounds;
}

// The web page makes every sound a step per frame at worst, all of them queued together, each
// pass over a whole sound cut into pieces; the samples must be the very ones made at once with
// every pass in one piece. Pieces of 1000 frames end where no delay line or step size does.
TEST(SteppedSounds, PumpedOneStepAtATimeAreTheSameAsMadeInOnePiece) {
    struct Queued {
        SteppedSound sound;
        std::size_t framesPerStep;
        std::shared_ptr<Platform::SynthesisSteps> steps;
    };
    std::vector<Queued> queued;
    Platform::MainThreadSynthesis runner;
    for (const SteppedSound& sound : EverySound())
        for (std::size_t framesPerStep : {sound.stepFrames, std::size_t{1000}}) {
            queued.push_back(
                {sound, framesPerStep, std::make_shared<Platform::SynthesisSteps>(sound.steps(framesPerStep))});
            EXPECT_GT(queued.back().steps->StepsLeft(), 1u) << sound.name << " is not cut into steps";
            runner.Add(queued.back().steps);
        }
    while (!runner.Idle()) runner.Pump(0);
    for (const Queued& each : queued) {
        const Platform::AudioClipPtr atOnce = each.sound.atOnce();
        const auto expected = atOnce->Bytes();
        const std::vector<float> got = each.steps->TakeSamples();
        const auto gotBytes = std::as_bytes(std::span(got));
        ASSERT_EQ(gotBytes.size(), expected.size()) << each.sound.name;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), gotBytes.begin()))
            << each.sound.name << " in steps of " << each.framesPerStep << " frames";
    }
}

}  // namespace
