#include "menus/DialogBackdrop.h"

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

namespace Engine::Dialog {

void DialogBackdrop::Awake() { _animator = GetComponent<Platform::Animator>(); }

void DialogBackdrop::Show() {
    GetGameObject().SetActive(true);
    if (_showCount > 0) {
        ++_showCount;
        return;
    }
    // A dialog opened while the backdrop still fades out keeps it: the fade must not end by
    // switching the backdrop off under the new dialog.
    _hiding.Stop();
    _animator->ResetTrigger("Hide");
    _animator->SetTrigger("Show");
    _showCount = 1;
}

void DialogBackdrop::Hide() {
    if (--_showCount == 0) _hiding = StartCoroutine(HideCoroutine());
}

Platform::Coroutine DialogBackdrop::HideCoroutine() {
    _animator->SetTrigger("Hide");
    co_await Platform::WaitUntil([this] { return _animator->IsInState(HideState); });
    co_await Platform::WaitUntil([this] { return _animator->IsInState(IdleState); });
    GetGameObject().SetActive(false);
}

}  // namespace Engine::Dialog
