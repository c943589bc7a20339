#include "engine/GameEngine.h"

#include "engine/MadeLevelStarter.h"
#include "engine/SceneNames.h"
#include "levels/LevelPacks.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "settings/AppSettings.h"
#include "stats/StatsSender.h"

namespace Engine {

namespace {
constexpr int developmentPackIndex = 4;
constexpr const char* gameIdentifier = "quilloraandroid";
}  // namespace

GameEngine* GameEngine::Get() {
    Platform::GameObject* object = Platform::GameObject::Find("Engine");
    return object ? object->GetComponent<GameEngine>() : nullptr;
}

// The start-up sequence of the whole game, in its fixed order.
void GameEngine::Awake() {
    Platform::Runtime::Current().SetTargetFrameRate(60);
    Platform::PreferencesStore& store = Platform::Services::Preferences();
    ProgressManager = std::make_unique<Engine::ProgressManager>(store);
    HintCountManager = std::make_unique<Engine::HintCountManager>(store);
    PrefsManager = std::make_unique<Engine::PrefsManager>(store);
    AskForRateManager = std::make_unique<Engine::AskForRateManager>(*ProgressManager, *PrefsManager, store);

    _statsSender = StatsClient::StatsSender::Get();
    if (_statsSender) _statsSender->Init(Engine::AppSettings::Current().statsUrl, gameIdentifier);
    if (PrefsManager->GetTimesRun() == 0) HintCountManager->IncreaseHints(Engine::HintCountManager::FirstRunHints);
    // An install whose statistics counted more launches than its run counter catches up, once.
    const int sessions = _statsSender ? _statsSender->GetSessionNumber() : 0;
    if (PrefsManager->GetTimesRun() == 1 && PrefsManager->GetTimesRun() < sessions) PrefsManager->SetTimesRun(sessions);
    PrefsManager->IncreaseTimesRun();
    if (_statsSender) _statsSender->Event("start", {{"version", QUILLORA_VERSION}});
}

// The first-scene decision, once every object of the engine scene exists.
void GameEngine::Start() {
    FindCurrentScene();
    if (_currentScene.Name() == SceneNames::Game) {
        StartLevel(LevelPack::LevelPacks::GetLevelPacks().at(developmentPackIndex), 1);
        return;
    }
    if (!_currentScene.IsLoaded()) Navigate(LoadSceneCoroutine(SceneNames::MainMenu));
}

// Only a press that something on the stack answers is taken: on the bare main menu a page
// leaves on it.
void GameEngine::Update() {
    if (Platform::Input::BackCameUp() && BackStack.AnswerBack()) Platform::Input::BackUp();
}

void GameEngine::FindCurrentScene() {
    auto& scenes = Platform::SceneManager::Instance();
    for (const char* name : {SceneNames::Game, SceneNames::LevelMenu, SceneNames::MainMenu}) {
        Platform::SceneHandle scene = scenes.GetSceneByName(name);
        if (scene.IsLoaded()) {
            _currentScene = scene;
            return;
        }
    }
}

void GameEngine::OpenLevelMenu() { Navigate(OpenLevelMenuCoroutine()); }

void GameEngine::StartGame(const LevelPack::LevelPack& levelPack, int level) {
    Navigate(StartGameCoroutine(levelPack, level));
}

void GameEngine::ExitToMainMenu() { Navigate(ExitToMainMenuCoroutine()); }

void GameEngine::StartSavedGame() { Navigate(StartSavedGameCoroutine()); }

void GameEngine::StartDaily() {
    if (MadeLevels) MadeLevels->StartDaily();
}

void GameEngine::StartEndless(int size, int grade) {
    if (MadeLevels) MadeLevels->StartEndless(size, grade);
}

void GameEngine::MoveOnFromMadeLevel(const LevelPack::LevelPack& levelPack) {
    if (MadeLevels) MadeLevels->MoveOn(levelPack);
}

void GameEngine::ScreenChanged() {
    const std::string& scene = _currentScene.Name();
    if (scene == SceneNames::Game) {
        if (_levelHost) _levelHost->LayOutAgain();
    } else if (scene == SceneNames::MainMenu) {
        ExitToMainMenu();
    } else {
        OpenLevelMenu();
    }
}

// A second request while a change of screen runs (a fast double tap) is ignored: both would
// unload the same scene.
void GameEngine::Navigate(Platform::Coroutine routine) {
    if (_navigating) return;
    _navigating = true;
    StartCoroutine([](GameEngine* self, Platform::Coroutine navigation) -> Platform::Coroutine {
        co_await navigation;
        self->_navigating = false;
    }(this, std::move(routine)));
}

Platform::Coroutine GameEngine::LoadSceneCoroutine(std::string name) {
    auto operation = Platform::SceneManager::Instance().LoadAsync(name);
    while (!operation->IsDone()) co_await Platform::NextFrame();
    _currentScene = Platform::SceneManager::Instance().GetSceneByName(name);
}

Platform::Coroutine GameEngine::UnloadCurrentSceneCoroutine() {
    auto operation = Platform::SceneManager::Instance().UnloadAsync(_currentScene);
    while (!operation->IsDone()) co_await Platform::NextFrame();
}

Platform::Coroutine GameEngine::OpenLevelMenuCoroutine() {
    co_await UnloadCurrentSceneCoroutine();
    co_await LoadSceneCoroutine(SceneNames::LevelMenu);
}

Platform::Coroutine GameEngine::StartGameCoroutine(LevelPack::LevelPack levelPack, int level) {
    co_await UnloadCurrentSceneCoroutine();
    co_await LoadSceneCoroutine(SceneNames::Game);
    StartLevel(levelPack, level);
}

// A saved state that names no level of the catalog cannot be resumed; the Game scene is not
// left without a level: the player picks one in the level menu instead.
Platform::Coroutine GameEngine::StartSavedGameCoroutine() {
    co_await UnloadCurrentSceneCoroutine();
    co_await LoadSceneCoroutine(SceneNames::Game);
    if (!StartSavedLevel()) co_await OpenLevelMenuCoroutine();
}

Platform::Coroutine GameEngine::ExitToMainMenuCoroutine() {
    co_await UnloadCurrentSceneCoroutine();
    co_await LoadSceneCoroutine(SceneNames::MainMenu);
}

void GameEngine::StartLevel(const LevelPack::LevelPack& levelPack, int level) {
    if (_levelHost) _levelHost->StartLevel(levelPack, level);
}

bool GameEngine::StartSavedLevel() { return _levelHost && _levelHost->StartSavedLevel(); }

}  // namespace Engine
