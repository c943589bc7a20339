#pragma once

#include <memory>

#include "engine/BackStack.h"
#include "engine/PlayBlocker.h"
#include "engine/PrefsManager.h"
#include "hints/HintCountManager.h"
#include "levels/LevelPack.h"
#include "menus/AskForRateManager.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/SceneHandle.h"
#include "progress/ProgressManager.h"

namespace StatsClient {
class StatsSender;
}

namespace Engine {

// The application root on the "Engine" object of the engine scene: the shared state that
// outlives the screens, and every change of screen.
class GameEngine : public Platform::Component {
public:
    static GameEngine* Get();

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

    void OpenLevelMenu();
    void StartGame(const LevelPack::LevelPack& levelPack, int level);
    void ExitToMainMenu();
    void StartSavedGame();
    // The screen has changed shape (a phone turned, a window resized) and the safe area has been
    // measured again: a menu is built anew at the new shape, a level laid out again as it stands.
    void ScreenChanged();

    // True while a change of screen is under way.
    bool Navigating() const { return _navigating; }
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
    StatsClient::StatsSender* _statsSender = nullptr;  // on the engine scene: lives as long as this
    bool _navigating = false;
};

}  // namespace Engine
