#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <stop_token>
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

constexpr float frame = 1.0f / 60.0f;
constexpr std::size_t frames = 4410;  // a tenth of a second, mono

// A synthesis that delivers only when the test lets it: the clip's state can be looked at
// while the worker still holds it.
class HeldSynthesis {
public:
    AudioClip::Synthesis Make(std::size_t samples) {
        return [this, samples](std::stop_token) {
            _release.wait();
            return std::vector<float>(samples, 0.25f);
        };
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
    const AudioClip shorter("short", 44100, 1, frames, [](std::stop_token) { return std::vector<float>(frames - 1); });
    EXPECT_THROW(shorter.Bytes(), std::logic_error);
    EXPECT_THROW(shorter.Sample(0, 0), std::logic_error);

    const AudioClip failing("failing", 44100, 2, frames, [](std::stop_token) -> std::vector<float> {
        throw std::runtime_error("no room");
    });
    EXPECT_THROW(failing.Bytes(), std::runtime_error);
    EXPECT_THROW(failing.Bytes(), std::runtime_error);
}

// Quitting during the start-up must not wait for a long synthesis to finish.
TEST(ClipMadeLater, DestroyingTheClipStopsTheWork) {
    std::atomic<bool> started = false, sawStop = false;
    auto clip = std::make_unique<AudioClip>("endless", 44100, 1, frames, [&](std::stop_token stop) {
        started = true;
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawStop = true;
        return std::vector<float>();
    });
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    clip.reset();
    EXPECT_TRUE(sawStop);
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
