#include "menus/LevelMenuController.h"

#include "engine/GameEngine.h"
#include "menus/LevelPacksPanel.h"
#include "menus/LevelsPanel.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace LevelMenu {

void LevelMenuController::Awake() {
    _gameEngine = Engine::GameEngine::Get();
    _audioController = _gameEngine ? _gameEngine->Audio.Get() : nullptr;
    _navigator = _gameEngine;
}

void LevelMenuController::Start() {
    if (_gameEngine) _screenOnBack = _gameEngine->BackStack.Push([this] { OnBackClick(); });
    EnterLevelPackSelection();
}

void LevelMenuController::EnterLevelPackSelection() {
    HeaderLabel->SetText("Level Packs");
    _levelSelect = false;
    LevelPacksPanel->GetGameObject().SetActive(true);
    LevelsPanel->GetGameObject().SetActive(false);
    LevelPacksPanel->CreateButtons();
}

void LevelMenuController::EnterLevelSelection(const Engine::LevelPack::LevelPack& levelPack) {
    HeaderLabel->SetText("Levels");
    _levelSelect = true;
    LevelPacksPanel->GetGameObject().SetActive(false);
    LevelsPanel->GetGameObject().SetActive(true);
    LevelsPanel->CreateButtons(levelPack);
}

void LevelMenuController::OnLevelPackClick(const Engine::LevelPack::LevelPack& levelPack) {
    if (_audioController) _audioController->PlayClickUi();
    EnterLevelSelection(levelPack);
}

void LevelMenuController::OnLevelClick(const Engine::LevelPack::LevelPack& levelPack, int level) {
    if (_audioController) _audioController->PlayClickUi();
    if (_navigator) _navigator->StartGame(levelPack, level);
}

void LevelMenuController::OnBackClick() {
    if (_audioController) _audioController->PlayClickUi();
    if (_levelSelect)
        EnterLevelPackSelection();
    else if (_navigator)
        _navigator->ExitToMainMenu();
}

}  // namespace LevelMenu
