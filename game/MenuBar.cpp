#include "game/MenuBar.h"

#include "engine/GameEngine.h"
#include "game/UndoController.h"
#include "menus/SettingsDialog.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

namespace Game::MenuBar {

void MenuBar::Awake() {
    _animator = GetComponent<Platform::Animator>();
    _gameEngine = Engine::GameEngine::Get();
    _audioController = _gameEngine ? _gameEngine->Audio.Get() : nullptr;
    _navigator = _gameEngine;
}

void MenuBar::Show() {
    CanResumeGame = false;
    GetGameObject().SetActive(true);
    _animator->SetTrigger("Show");
    _closing = false;
    if (_gameEngine) _onTop = _gameEngine->BackStack.Push([this] { Close(); });
}

void MenuBar::Close() {
    if (_closing) return;
    _closing = true;
    StartCoroutine(CloseCoroutine());
}

Platform::Coroutine MenuBar::CloseCoroutine() {
    _animator->SetTrigger("Hide");
    co_await Platform::WaitUntil([this] { return _animator->IsInState(HideState); });
    co_await Platform::WaitUntil([this] { return _animator->IsInState(IdleState); });
    Deactivate();
}

void MenuBar::PlayClick() {
    if (_audioController) _audioController->PlayClickUi();
}

void MenuBar::OnResumeClick() {
    PlayClick();
    Close();
}

void MenuBar::OnBackDropClick() {
    PlayClick();
    Close();
}

void MenuBar::OnMainMenuClick() {
    PlayClick();
    if (_navigator) _navigator->ExitToMainMenu();
}

void MenuBar::OnRestartClick() {
    PlayClick();
    if (_closing || !UndoController || !UndoController->CanRestart()) return;
    Close();
    UndoController->Restart();
}

void MenuBar::OnSettingsClick() {
    PlayClick();
    // The menu bar steps aside: the back key and a second tap must not close it while the
    // settings dialog is up.
    if (_closing) return;
    _closing = true;
    StartCoroutine(OnSettingsClickCoroutine());
}

Platform::Coroutine MenuBar::OnSettingsClickCoroutine() {
    _animator->SetTrigger("Hide");
    SettingsDialog->Show(false);
    co_await Platform::WaitUntil([this] { return !SettingsDialog || !SettingsDialog->IsActiveAndEnabled(); });
    // The settings dialog was opened from here: closing it comes back here, not to the level.
    Show();
}

void MenuBar::Deactivate() {
    GetGameObject().SetActive(false);
    CanResumeGame = true;
    _onTop.Release();
}

}  // namespace Game::MenuBar
