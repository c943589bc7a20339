#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "engine/GameEngine.h"
#include "game/AudioController.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PreferencesStore.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQueries.h"
#include "scenes/EngineScene.h"
#include "scenes/SceneCatalog.h"
#include "tests/support/TestHost.h"

namespace MenuTest {

using Platform::InputEvent;

inline std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(QUILLORA_TEST_FIXTURES) + "/menus/" + name);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The game's real scenes on a headless host with an in-memory store; taps go through the same
// input path as the mouse.
class MenuTestBed {
public:
    MenuTestBed() {
        Platform::Services::Install(&store, nullptr);
        Platform::Input::Reset();
        Platform::UrlOpener::ClearRecorded();
        Scenes::SceneCatalog::RegisterAll(host.Runtime().Scenes());
    }
    ~MenuTestBed() { Platform::Services::Install(nullptr, nullptr); }
    MenuTestBed(const MenuTestBed&) = delete;
    MenuTestBed& operator=(const MenuTestBed&) = delete;

    // The engine scene opens the main menu by itself.
    void Start() {
        host.Load(Scenes::EngineScene::Name);
        host.Step();
        Settle();
    }
    bool Settle() { return host.SettleNavigation(); }
    bool IsOpen(const std::string& scene) { return host.Runtime().Scenes().GetSceneByName(scene).IsLoaded(); }

    void TapAt(Platform::Vector2 position) { host.TapAt(position); }
    // False when no visible, usable button reads `label`.
    bool Tap(const std::string& label) { return host.TapButton(label); }
    void Back() { host.PressBack(); }

    template <class T>
    T& Get(const std::string& object) {
        return *Platform::GameObject::Find(object)->GetComponent<T>();
    }
    Platform::AudioSource& ClickUi() { return Get<Platform::AudioSource>("AudioController/ClickUi"); }
    Engine::GameEngine& Engine() { return *Engine::GameEngine::Get(); }

    Platform::PreferencesStore store = Platform::PreferencesStore::InMemory();
    Testing::TestHost host;
};

}  // namespace MenuTest
