#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace {

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::SynthesisSteps;

constexpr float frame = 1.0f / 60.0f;
constexpr std::size_t frames = 4410;  // a tenth of a second, mono

// A synthesis whose one step ends only when the test lets it: the clip's state can be looked at
// while the worker still holds it.
class HeldSynthesis {
public:
    SynthesisSteps Make(std::size_t samples) {
        SynthesisSteps steps([samples] { return std::vector<float>(samples, 0.25f); });
        steps.Add([release = _release] { release.wait(); });
        return steps;
    }
    void Release() { _gate.set_value(); }

private:
    std::promise<void> _gate;
    std::shared_future<void> _release = _gate.get_future().share();
};

void WaitUntilReady(const AudioClip& clip) {
    for (int i = 0; i < 2000 && !clip.Ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(ClipMadeLater, KnowsItsLengthAtOnceAndItsSamplesOnceMade) {
    HeldSynthesis synthesis;
    const AudioClip clip("later", 44100, 1, frames, synthesis.Make(frames));
    EXPECT_FALSE(clip.Ready());
    EXPECT_EQ(clip.Frames(), frames);
    EXPECT_NEAR(clip.Length(), 0.1, 1e-9);
    EXPECT_EQ(clip.Format(), Platform::SampleFormat::Float32);
    synthesis.Release();
    // Reading waits for the worker.
    EXPECT_FLOAT_EQ(clip.Sample(frames - 1, 0), 0.25f);
    EXPECT_TRUE(clip.Ready());
    EXPECT_EQ(clip.Bytes().size(), frames * sizeof(float));
}

TEST(ClipMadeLater, ASynthesisAtAnotherLengthOrFailingFailsEveryRead) {
    const AudioClip shorter("short", 44100, 1, frames, SynthesisSteps([] { return std::vector<float>(frames - 1); }));
    EXPECT_THROW(shorter.Bytes(), std::logic_error);
    EXPECT_THROW(shorter.Sample(0, 0), std::logic_error);

    SynthesisSteps failingSteps([] { return std::vector<float>(2 * frames); });
    failingSteps.Add([] { throw std::runtime_error("no room"); });
    const AudioClip failing("failing", 44100, 2, frames, std::move(failingSteps));
    EXPECT_THROW(failing.Bytes(), std::runtime_error);
    EXPECT_THROW(failing.Bytes(), std::runtime_error);
}

// Quitting during the start-up must not wait for a long synthesis to finish: the worker stops
// after the step it is in.
TEST(ClipMadeLater, DestroyingTheClipStopsTheWorkBetweenSteps) {
    constexpr int stepCount = 1000;  // a second of work
    std::atomic<int> stepsRun = 0;
    SynthesisSteps steps([] { return std::vector<float>(frames); });
    for (int i = 0; i < stepCount; ++i)
        steps.Add([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++stepsRun;
        });
    auto clip = std::make_unique<AudioClip>("long", 44100, 1, frames, std::move(steps));
    while (stepsRun == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    clip.reset();
    const int stepsAtStop = stepsRun;
    EXPECT_LT(stepsAtStop, stepCount / 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(stepsRun, stepsAtStop) << "a step ran after the clip was gone";
}

class SourceOfALaterClip : public testing::Test {
protected:
    AudioSource& Build(std::shared_ptr<const AudioClip> clip, bool loop) {
        runtime.Scenes().Register("Test", [&](Platform::Scene& scene) {
            AudioSource& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
            source.SetClip(clip);
            source.SetLoop(loop);
            source.SetPlayOnAwake(true);
        });
        runtime.Scenes().Load("Test");
        return *Platform::GameObject::Find("Speaker")->GetComponent<AudioSource>();
    }
    void Step(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(frame);
    }

    Platform::Runtime runtime{{.window = true, .headless = true, .fixedDt = true, .width = 64, .height = 64}};
    Platform::AudioSystem& audio = Platform::AudioSystem::Install(runtime);
    HeldSynthesis synthesis;
};

TEST_F(SourceOfALaterClip, StaysSilentUntilTheSamplesAreThereThenStartsFromTheBeginning) {
    auto clip = std::make_shared<const AudioClip>("later", 44100, 1, frames, synthesis.Make(frames));
    AudioSource& source = Build(clip, false);
    Step(5);
    EXPECT_EQ(audio.PlayingChannels(), 0);
    synthesis.Release();
    WaitUntilReady(*clip);
    Step(1);
    EXPECT_EQ(audio.PlayingChannels(), 1);
    // The clip's length counts from the frame it was first heard: a tenth of a second played in
    // frame f ends at frame f + 6.
    int framesAfter = 0;
    while (source.IsPlaying() && framesAfter < 60) {
        Step(1);
        ++framesAfter;
    }
    EXPECT_EQ(framesAfter, 6);
}

TEST_F(SourceOfALaterClip, AStopWhileWaitingKeepsItSilent) {
    auto clip = std::make_shared<const AudioClip>("later", 44100, 1, frames, synthesis.Make(frames));
    AudioSource& source = Build(clip, true);
    Step(2);
    source.Stop();
    synthesis.Release();
    WaitUntilReady(*clip);
    Step(3);
    EXPECT_EQ(audio.PlayingChannels(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
