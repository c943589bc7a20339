#include "menus/LevelMenuController.h"

#include "engine/GameEngine.h"
#include "menus/LevelPacksPanel.h"
#include "menus/LevelsPanel.h"
#include "menus/MoreLevelsPanel.h"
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
    _moreLevels = false;
    ShowOnly(LevelPacksPanel.Get());
    LevelPacksPanel->CreateButtons();
}

void LevelMenuController::EnterLevelSelection(const Engine::LevelPack::LevelPack& levelPack) {
    HeaderLabel->SetText("Levels");
    _levelSelect = true;
    ShowOnly(LevelsPanel.Get());
    LevelsPanel->CreateButtons(levelPack);
}

// A scene without the chooser (older tests build their own) shows the other two as before.
void LevelMenuController::ShowOnly(const Platform::Component* panel) {
    LevelPacksPanel->GetGameObject().SetActive(panel == LevelPacksPanel.Get());
    LevelsPanel->GetGameObject().SetActive(panel == LevelsPanel.Get());
    if (MoreLevelsPanel) MoreLevelsPanel->GetGameObject().SetActive(panel == MoreLevelsPanel.Get());
}

void LevelMenuController::OnMoreLevelsClick() {
    if (_audioController) _audioController->PlayClickUi();
    HeaderLabel->SetText("More levels");
    _moreLevels = true;
    ShowOnly(MoreLevelsPanel.Get());
    MoreLevelsPanel->Open();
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
    if (_levelSelect || _moreLevels)
        EnterLevelPackSelection();
    else if (_navigator)
        _navigator->ExitToMainMenu();
}

}  // namespace LevelMenu
