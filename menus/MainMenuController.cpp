#include "menus/MainMenuController.h"

#include "engine/GameEngine.h"
#include "levels/LevelPacks.h"
#include "menus/AboutPanel.h"
#include "menus/AskForRateDialog.h"
#include "menus/SettingsDialog.h"
#include "menus/StoreLinks.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/ui/Text.h"
#include "progress/LevelSaveStateSaver.h"
#include "settings/AppSettings.h"

namespace MainMenu {

void MainMenuController::Awake() {
    _gameEngine = Engine::GameEngine::Get();
    _audioController = _gameEngine ? _gameEngine->Audio.Get() : nullptr;
    _navigator = _gameEngine;
}

void MainMenuController::Start() { UpdateStartButton(); }

void MainMenuController::Update() { AskForRateAndroid(); }

std::optional<std::string> MainMenuController::SavedLevelLabel(const Engine::LevelSaveState::LevelSaveState& state) {
    for (const auto& pack : Engine::LevelPack::LevelPacks::GetLevelPacks())
        if (pack.Id == state.LevelPackId) {
            if (state.Level < 1 || state.Level > pack.Levels) return std::nullopt;
            return pack.Name + " " + std::to_string(state.Level);
        }
    return std::nullopt;
}

// A state that names no level of the catalog cannot be continued: the button keeps its own
// label and opens the level menu.
void MainMenuController::UpdateStartButton() {
    const auto state = Engine::LevelSaveState::LevelSaveStateSaver::Load(Platform::Services::Preferences());
    if (!state) return;
    const auto label = SavedLevelLabel(*state);
    if (!label) return;
    _startSavedGame = true;
    StartGameButtonLabel->SetText(*label);
}

void MainMenuController::OnStartGameClick() {
    if (_audioController) _audioController->PlayClickUi();
    if (!_navigator) return;
    if (_startSavedGame)
        _navigator->StartSavedGame();
    else
        _navigator->OpenLevelMenu();
}

void MainMenuController::OnLevelsClick() {
    if (_audioController) _audioController->PlayClickUi();
    if (_navigator) _navigator->OpenLevelMenu();
}

void MainMenuController::OnDailyClick() {
    if (_audioController) _audioController->PlayClickUi();
    if (_navigator) _navigator->StartDaily();
}

void MainMenuController::OnAboutClick() {
    if (_audioController) _audioController->PlayClickUi();
    MenuButtons->SetActive(false);
    AboutPanel->GetGameObject().SetActive(true);
    if (_gameEngine) _aboutOnTop = _gameEngine->BackStack.Push([this] { OnAboutCloseClick(); });
}

void MainMenuController::OnAboutCloseClick() {
    if (_audioController) _audioController->PlayClickUi();
    MenuButtons->SetActive(true);
    AboutPanel->GetGameObject().SetActive(false);
    _aboutOnTop.Release();
}

void MainMenuController::OnSettingsClick() {
    if (_audioController) _audioController->PlayClickUi();
    SettingsDialog->Show(true);
}

// A prompt for a rating nobody could give is never shown: it needs a store page to open.
void MainMenuController::AskForRateAndroid() {
    if (!CanRequestAds || !CanRequestAds() || !StoreLinks::StorePage(Engine::AppSettings::Current())) return;
    if (!_handledRateAsking && AskForRateDialog && _gameEngine && _gameEngine->AskForRateManager->CanAskForRate())
        AskForRateDialog->Show();
    _handledRateAsking = true;
}

}  // namespace MainMenu
