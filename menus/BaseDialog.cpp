#include "menus/BaseDialog.h"

#include "engine/GameEngine.h"
#include "menus/DialogBackdrop.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

namespace Engine::Dialog {

void BaseDialog::Awake() {
    _gameEngine = GameEngine::Get();
    _audioController = _gameEngine ? _gameEngine->Audio.Get() : nullptr;
    _animator = GetComponent<Platform::Animator>();
}

void BaseDialog::Show() {
    if (Visible) return;
    Visible = true;
    GetGameObject().SetActive(true);
    _animator->SetTrigger("Show");
    DialogBackdrop->Show();
    if (!_gameEngine) return;
    _playBlock = _gameEngine->PlayBlocker.Hold();
    _onTop = _gameEngine->BackStack.Push([this] { OnBackKey(); });
}

void BaseDialog::Close() {
    if (_audioController) _audioController->PlayClickUi();
    if (!Visible || _closing) return;
    _closing = true;
    StartCoroutine(CloseCoroutine());
}

Platform::Coroutine BaseDialog::CloseCoroutine() {
    _animator->SetTrigger("Hide");
    DialogBackdrop->Hide();
    co_await Platform::WaitUntil([this] { return _animator->IsInState(HideState); });
    co_await Platform::WaitUntil([this] { return _animator->IsInState(IdleState); });
    _playBlock.Release();
    _onTop.Release();
    Visible = false;
    _closing = false;
    GetGameObject().SetActive(false);
}

}  // namespace Engine::Dialog
