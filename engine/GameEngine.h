#pragma once

#include <memory>

#include "engine/AudioControls.h"
#include "engine/BackStack.h"
#include "engine/LevelHost.h"
#include "engine/Navigator.h"
#include "engine/PlayBlocker.h"
#include "levels/LevelPack.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Ref.h"
#include "platform/SceneHandle.h"
#include "progress/AskForRateManager.h"
#include "progress/HintCountManager.h"
#include "progress/PrefsManager.h"
#include "progress/ProgressManager.h"

namespace StatsClient {
class StatsSender;
}

namespace Engine {

class MadeLevelStarter;

// The application root on the "Engine" object of the engine scene: the shared state that
// outlives the screens, and every change of screen.
class GameEngine : public Platform::Component, public Navigator {
public:
    static GameEngine* Get();

    // Configured by the engine scene: the game's sound, for the screens that play or set it.
    Platform::Ref<AudioControls> Audio;
    // Configured: what makes the levels made on the device and starts them.
    Platform::Ref<MadeLevelStarter> MadeLevels;

    // The long-lived managers, made once when the engine object is created.
    std::unique_ptr<Engine::ProgressManager> ProgressManager;
    std::unique_ptr<Engine::HintCountManager> HintCountManager;
    std::unique_ptr<Engine::PrefsManager> PrefsManager;
    std::unique_ptr<Engine::AskForRateManager> AskForRateManager;

    // Held by each dialog and full-screen ad while it is up; board input is ignored then.
    Engine::PlayBlocker PlayBlocker;
    bool GamePlayBlocked() const { return PlayBlocker.Blocked(); }
    // The one answerer of the back key, for every screen.
    Engine::BackStack BackStack;

    void OpenLevelMenu() override;
    void StartGame(const LevelPack::LevelPack& levelPack, int level) override;
    void ExitToMainMenu() override;
    void StartSavedGame() override;
    void StartDaily() override;
    void StartEndless(int size, int grade) override;
    void MoveOnFromMadeLevel(const LevelPack::LevelPack& levelPack) override;
    // The Game scene's player of levels makes itself known when it wakes; it goes with its scene.
    void HostLevels(LevelHost& host) { _levelHost = &host; }
    // The screen has changed shape (a phone turned, a window resized) and the safe area has been
    // measured again: a menu is built anew at the new shape, a level laid out again as it stands.
    void ScreenChanged();

    bool Navigating() const override { return _navigating; }
    const Platform::SceneHandle& CurrentScene() const { return _currentScene; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FindCurrentScene();
    void Navigate(Platform::Coroutine routine);
    Platform::Coroutine LoadSceneCoroutine(std::string name);
    Platform::Coroutine UnloadCurrentSceneCoroutine();
    Platform::Coroutine OpenLevelMenuCoroutine();
    Platform::Coroutine StartGameCoroutine(LevelPack::LevelPack levelPack, int level);
    Platform::Coroutine ExitToMainMenuCoroutine();
    Platform::Coroutine StartSavedGameCoroutine();
    void StartLevel(const LevelPack::LevelPack& levelPack, int level);
    bool StartSavedLevel();

    Platform::SceneHandle _currentScene;
    Platform::Ref<LevelHost> _levelHost;
    StatsClient::StatsSender* _statsSender = nullptr;  // on the engine scene: lives as long as this
    bool _navigating = false;
};

}  // namespace Engine
