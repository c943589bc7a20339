#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ads/UmpConsent.h"
#include "engine/GameEngine.h"
#include "levels/LevelPacks.h"
#include "menus/AskForRateDialog.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PreferencesStore.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/UrlOpener.h"
#include "platform/ui/UiQueries.h"
#include "progress/PrefsManager.h"
#include "progress/ProgressManager.h"
#include "scenes/AskForRateDialogView.h"
#include "scenes/EngineScene.h"
#include "scenes/SceneCatalog.h"
#include "settings/AppSettings.h"
#include "tests/support/StatsServer.h"
#include "tests/support/TestHost.h"

namespace RateTests {

using Platform::InputEvent;

// The game's real scenes on a headless host, an in-memory store, a UTC clock the test holds
// still, and the statistics sender talking to a loopback server. Consent and the prompt's
// conditions come from `settings` and the store, set before Start.
class RateTestBed {
public:
    static constexpr const char* StorePage = "https://store.example.org/quillora";
    static constexpr const char* MoreGames = "https://store.example.org/varnholt";

    RateTestBed() {
        settings.statsUrl = server.Url();
        settings.adNetwork = Engine::AdNetworkChoice::Test;
        settings.storePageUrl = StorePage;
        settings.moreGamesUrl = MoreGames;
        settings.adTest.adLoadLatencySeconds = 0;
        // Nobody answers a consent form by itself here: the test taps it.
        settings.adTest.headlessAdCloseSeconds = 3600;
        Platform::Input::Reset();
        Platform::UrlOpener::ClearRecorded();
        Platform::Time::SetUtcClock([this] { return now; });
        Scenes::SceneCatalog::RegisterAll(host.Runtime().Scenes());
    }
    ~RateTestBed() {
        Platform::Time::SetUtcClock(nullptr);
        Platform::Services::Install(nullptr, nullptr);
        Engine::AppSettings::Install(nullptr);
    }
    RateTestBed(const RateTestBed&) = delete;
    RateTestBed& operator=(const RateTestBed&) = delete;

    // The fifth run of a player with twenty solved levels: the prompt's own rule says yes.
    void MakeEngaged(int solved = 20) {
        store.SetInt(Engine::PrefsManager::Key, 4);
        Engine::ProgressManager progress(store);
        const auto pack = Engine::LevelPack::LevelPacks::GetLevelPacks().front();
        for (int level = 1; level <= solved; ++level) progress.Solve(pack, level, 30);
    }

    void Start() {
        Platform::Services::Install(&store, &settings.adTest);
        Engine::AppSettings::Install(&settings);
        host.Load(Scenes::EngineScene::Name);
        host.Step();
        Settle();
    }
    bool Settle() { return host.SettleNavigation(); }
    bool WaitForConsentFlow() {
        return host.StepUntil([] { return Engine::UmpConsent::UmpConsent::Get()->canRequestAds; });
    }

    void TapAt(Platform::Vector2 position) { host.TapAt(position); }
    // False when no visible, usable button reads `label`.
    bool Tap(const std::string& label) { return host.TapButton(label); }

    // Frames in real time, as the statistics requests need, until the server has seen `target`.
    bool WaitForRequest(const std::string& target, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        return host.StepInRealTimeUntil([&] { return server.Received(target); }, limit);
    }
    // Real time for requests still to come to arrive; true when none matched `unwanted`.
    bool NoRequestFor(const std::function<bool(const std::string&)>& unwanted,
                      std::chrono::milliseconds time = std::chrono::milliseconds(300)) {
        auto seen = [&] {
            for (const auto& target : server.Targets())
                if (unwanted(target)) return true;
            return false;
        };
        return !host.StepInRealTimeUntil(seen, time);
    }

    MainMenu::AskForRateDialog& RateDialog() {
        return *Platform::GameObject::Find(Scenes::AskForRateDialogView::Name)
                    ->GetComponent<MainMenu::AskForRateDialog>();
    }
    bool PromptShown() {
        return Platform::GameObject::Find(Scenes::AskForRateDialogView::Name) && RateDialog().Visible;
    }
    bool IsOpen(const std::string& scene) { return host.Runtime().Scenes().GetSceneByName(scene).IsLoaded(); }

    std::chrono::system_clock::time_point now =
        std::chrono::sys_days{std::chrono::March / 14 / 2024} + std::chrono::hours(10);
    StatsServer server;
    Engine::AppSettings settings = Engine::AppSettings::Defaults();
    Platform::PreferencesStore store = Platform::PreferencesStore::InMemory();
    Testing::TestHost host;
};

}  // namespace RateTests
