#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ads/AdProvider.h"
#include "ads/InterstitialAdDisplayer.h"
#include "ads/UmpConsent.h"
#include "engine/GameEngine.h"
#include "engine/MainThreadExecutor.h"
#include "game/AudioController.h"
#include "platform/GameObject.h"
#include "platform/PreferencesStore.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/ads/LocalAdSdk.h"
#include "platform/ads/TestAdPanel.h"
#include "platform/audio/AudioSource.h"
#include "scenes/AdObjects.h"
#include "settings/AppSettings.h"
#include "stats/StatsSender.h"
#include "tests/support/TestHost.h"

namespace AdTest {

// The engine-scene objects that advertising works with, built as the game builds them, with
// settings chosen by each test, a real clock the test moves by hand and no network latency.
class AdScene : public testing::Test {
protected:
    AdScene() {
        settings.adNetwork = Engine::AdNetworkChoice::Test;
        settings.adTest.adLoadLatencySeconds = 0;
    }
    ~AdScene() override {
        host.reset();
        Platform::Time::SetRealClock(nullptr);
        Platform::Services::Install(nullptr, nullptr);
        Engine::AppSettings::Install(nullptr);
    }

    void Start(bool withWindow = false) {
        Platform::Services::Install(&store, &settings.adTest);
        Engine::AppSettings::Install(&settings);
        host = std::make_unique<Testing::TestHost>(withWindow);
        // After the host: a new runtime starts the clocks afresh.
        Platform::Time::SetRealClock([this] { return realNow; });
        host->Register("MainMenu", [](Platform::Scene&) {});
        host->Register("Engine", [](Platform::Scene& scene) {
            scene.CreateObject("MainThreadExecutor").AddComponent<Engine::MainThreadExecutor>();
            scene.CreateObject("StatsSender").AddComponent<StatsClient::StatsSender>();
            Game::AudioController& audio = BuildAudio(scene);
            Scenes::AdObjects::Build(scene);
            scene.CreateObject("Engine").AddComponent<Engine::GameEngine>().Audio = audio;
        });
        host->Load("Engine");
    }

    // Frames until the consent flow has ended and the network has been started.
    void StartWithAdsAllowed() {
        Start();
        ASSERT_TRUE(StepUntil([] { return Engine::Ad::AdProvider::Get()->SdkInitialized(); }, 10));
        Advance(0.5);
    }

    void Advance(double seconds) {
        realNow += seconds;
        host->Step();
    }
    // The network answers on its own thread, so this waits in real time too.
    bool StepUntil(const std::function<bool()>& condition, int frames = 5000) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            host->Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }

    Engine::Ad::AdProvider& Ads() { return *Engine::Ad::AdProvider::Get(); }
    Engine::UmpConsent::UmpConsent& Consent() { return *Engine::UmpConsent::UmpConsent::Get(); }
    Engine::Ad::InterstitialAdDisplayer& Displayer() { return *Engine::Ad::InterstitialAdDisplayer::Get(); }
    Engine::GameEngine& Engine() { return *Engine::GameEngine::Get(); }
    Platform::LocalAdSdk& Sdk() { return *Platform::GameObject::Find("AdSdk")->GetComponent<Platform::LocalAdSdk>(); }
    Platform::TestAdNetwork& Network() { return *Sdk().Network(); }
    static Platform::TestAdPanel* Panel() {
        Platform::GameObject* panel = Platform::GameObject::Find("TestAd");
        return panel ? panel->GetComponent<Platform::TestAdPanel>() : nullptr;
    }
    static bool Muted() {
        return Platform::GameObject::Find("AudioController/Solved")->GetComponent<Platform::AudioSource>()->Volume() ==
               0;
    }

    Engine::AppSettings settings;
    Platform::PreferencesStore store = Platform::PreferencesStore::InMemory();
    double realNow = 1000;
    std::unique_ptr<Testing::TestHost> host;

private:
    // The audio controller with silent sources: enough to see it muted.
    static Game::AudioController& BuildAudio(Platform::Scene& scene) {
        Platform::GameObject& audio = scene.CreateObject("AudioController");
        for (const char* name : {"ClickUi", "ClickHex1", "Solved", "Music"})
            audio.CreateChild(name).AddComponent<Platform::AudioSource>().SetVolume(1);
        return audio.AddComponent<Game::AudioController>();
    }
};

// A listener that counts rewards and notes whether each came on the main thread.
struct CountingListener : Engine::Ad::RewardedListener {
    void OnRewarded() override {
        ++rewards;
        onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    }
    int rewards = 0;
    bool onMainThread = true;
    std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace AdTest
