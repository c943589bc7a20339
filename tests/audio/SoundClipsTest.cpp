#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/MusicTrack.h"
#include "assets/SoundEffects.h"
#include "platform/audio/AudioClip.h"

namespace {

using Platform::AudioClip;
using Platform::AudioClipPtr;

const float minusOneDb = std::pow(10.0f, -1.0f / 20.0f);

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (std::size_t f = 0; f < clip.Frames(); ++f)
        for (int c = 0; c < clip.Channels(); ++c) peak = std::max(peak, std::abs(clip.Sample(f, c)));
    return peak;
}

double Mean(const AudioClip& clip, int channel) {
    double sum = 0;
    for (std::size_t f = 0; f < clip.Frames(); ++f) sum += clip.Sample(f, channel);
    return sum / static_cast<double>(clip.Frames());
}

// Largest step between neighbouring samples within `span` frames of the loop's seam.
float LocalStep(const AudioClip& clip, int channel, std::size_t span, int order) {
    const std::size_t n = clip.Frames();
    const auto at = [&](std::size_t i) { return clip.Sample(i % n, channel); };
    float largest = 0;
    for (std::size_t i = n - span; i < n + span; ++i) {
        if (i == n - 1 || (order == 2 && i == n - 2)) continue;  // the steps across the seam itself
        const float step = order == 1 ? at(i + 1) - at(i) : at(i + 2) - 2 * at(i + 1) + at(i);
        largest = std::max(largest, std::abs(step));
    }
    return largest;
}

struct EffectCase {
    const char* name;
    double seconds;
    Assets::SoundEffect effect;

    AudioClipPtr synthesize() const { return Assets::SoundEffects::Synthesize(effect); }
};

class SoundEffectClips : public testing::TestWithParam<EffectCase> {};

TEST_P(SoundEffectClips, HaveTheirLengthHeadroomNoDcAndSilentEdges) {
    const AudioClipPtr clip = GetParam().synthesize();
    EXPECT_EQ(clip->Name(), GetParam().name);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_NEAR(clip->Length(), GetParam().seconds, 1e-3);
    const float peak = Peak(*clip);
    EXPECT_LE(peak, minusOneDb);
    EXPECT_GT(peak, 0.25f) << "too quiet to hear";
    for (int c = 0; c < clip->Channels(); ++c) {
        EXPECT_LT(std::abs(Mean(*clip, c)), 1e-3) << "DC offset on channel " << c;
        EXPECT_LT(std::abs(clip->Sample(0, c)), 1e-4);
        EXPECT_LT(std::abs(clip->Sample(clip->Frames() - 1, c)), 1e-4);
    }
}

TEST_P(SoundEffectClips, AreTheSameOnEveryRun) {
    const AudioClipPtr first = GetParam().synthesize(), second = GetParam().synthesize();
    ASSERT_EQ(first->Frames(), second->Frames());
    const auto a = first->Bytes(), b = second->Bytes();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
}

// The game plays the copies made on worker threads: announced at the same length, the same sound.
TEST_P(SoundEffectClips, MadeInTheBackgroundAreTheSameSound) {
    const AudioClipPtr now = GetParam().synthesize();
    const AudioClipPtr background = Assets::SoundEffects::SynthesizeInBackground(GetParam().effect);
    EXPECT_EQ(background->Name(), now->Name());
    EXPECT_EQ(background->Channels(), now->Channels());
    EXPECT_EQ(background->Frames(), now->Frames());
    const auto a = now->Bytes(), b = background->Bytes();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
}

using Assets::SoundEffect;
INSTANTIATE_TEST_SUITE_P(Effects, SoundEffectClips,
                         testing::Values(EffectCase{"click_ui", 0.075, SoundEffect::ClickUi},
                                         EffectCase{"click_hex", 0.09, SoundEffect::ClickHex},
                                         EffectCase{"solved", 2.8, SoundEffect::Solved}),
                         [](const auto& info) { return std::string(info.param.name); });

// A click at a loop's seam is a jump no neighbouring step comes close to.
TEST(AudioClipSeam, ALoopThatJumpsIsCaught) {
    // Three and a half cycles in the loop: the end is half a cycle away from the start.
    std::vector<float> tone(44100);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * std::sin(6.2831853f * 3.5f * static_cast<float>(i) / 44100.0f + 0.3f);
    const AudioClip clip("broken", 44100, 1, tone);
    const float jump = std::abs(clip.Sample(0, 0) - clip.Sample(clip.Frames() - 1, 0));
    EXPECT_GT(jump, 10 * LocalStep(clip, 0, 64, 1));
}

class MusicClip : public testing::Test {
protected:
    static void SetUpTestSuite() { music = Assets::MusicTrack::Synthesize(); }
    static inline AudioClipPtr music;
};

TEST_F(MusicClip, IsALongStereoLoopWithHeadroomAndNoDc) {
    EXPECT_EQ(music->Name(), "music");
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_GE(music->Length(), 30.0);
    EXPECT_NEAR(music->Length(), Assets::MusicTrack::LoopSeconds, 1e-6);
    EXPECT_LE(Peak(*music), minusOneDb);
    for (int c = 0; c < 2; ++c) EXPECT_LT(std::abs(Mean(*music, c)), 1e-4);
}

// The end runs into the start like any other pair of samples: the jump across the seam and the
// change of slope there are no larger than those right beside it.
TEST_F(MusicClip, EndMeetsStartWithoutAClick) {
    const std::size_t n = music->Frames();
    for (int c = 0; c < 2; ++c) {
        const float last = music->Sample(n - 1, c), beforeLast = music->Sample(n - 2, c);
        const float first = music->Sample(0, c), second = music->Sample(1, c);
        const float jump = first - last;
        EXPECT_LE(std::abs(jump), LocalStep(*music, c, 64, 1) * 1.05f) << "channel " << c;
        const float slopeChange = (second - first) - (last - beforeLast);
        EXPECT_LE(std::abs(slopeChange), 2 * LocalStep(*music, c, 64, 2) * 1.05f) << "channel " << c;
    }
}

TEST_F(MusicClip, IsTheSameOnEveryRun) {
    const AudioClipPtr again = Assets::MusicTrack::Synthesize();
    const auto a = music->Bytes(), b = again->Bytes();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
}

// The game plays the copy made on a worker thread: it must be the very same sound.
TEST_F(MusicClip, MadeInTheBackgroundIsTheSameSound) {
    const AudioClipPtr background = Assets::MusicTrack::SynthesizeInBackground();
    EXPECT_EQ(background->Frames(), music->Frames());
    const auto a = music->Bytes(), b = background->Bytes();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
}

struct ClipShapeCase {
    int sampleRate;
    int channels;
    std::size_t samples;
    bool valid;
};

class AudioClipShapes : public testing::TestWithParam<ClipShapeCase> {};

TEST_P(AudioClipShapes, AcceptOnlyTheRatesAndLayoutsTheMixerIsFedWith) {
    const auto& shape = GetParam();
    const auto make = [&] {
        return AudioClip("x", shape.sampleRate, shape.channels, std::vector<std::int16_t>(shape.samples, 0));
    };
    if (!shape.valid) {
        EXPECT_THROW(make(), std::invalid_argument);
        return;
    }
    const AudioClip clip = make();
    EXPECT_EQ(clip.Frames(), shape.samples / static_cast<std::size_t>(shape.channels));
    EXPECT_DOUBLE_EQ(clip.Length(), static_cast<double>(clip.Frames()) / shape.sampleRate);
}

INSTANTIATE_TEST_SUITE_P(Shapes, AudioClipShapes,
                         testing::Values(ClipShapeCase{44100, 1, 44100, true}, ClipShapeCase{48000, 2, 96000, true},
                                         ClipShapeCase{22050, 1, 100, false}, ClipShapeCase{44100, 3, 99, false},
                                         ClipShapeCase{48000, 2, 101, false}));

TEST(AudioClip, ReadsInt16AndFloatSamplesOnTheSameScale) {
    const AudioClip ints("i", 48000, 2, std::vector<std::int16_t>{-32768, 16384, 0, 32767});
    const AudioClip floats("f", 44100, 1, std::vector<float>{-1.0f, 0.5f});
    EXPECT_FLOAT_EQ(ints.Sample(0, 0), -1.0f);
    EXPECT_FLOAT_EQ(ints.Sample(0, 1), 0.5f);
    EXPECT_NEAR(ints.Sample(1, 1), 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(floats.Sample(1, 0), 0.5f);
    EXPECT_EQ(ints.Bytes().size(), 8u);
    EXPECT_EQ(floats.Format(), Platform::SampleFormat::Float32);
}

}  // namespace
