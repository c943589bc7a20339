#include "ads/InterstitialBackground.h"

#include "platform/GameObject.h"

namespace Engine::Ad {

void InterstitialBackground::Awake() { _animator = GetComponent<Platform::Animator>(); }

void InterstitialBackground::Show() {
    GetGameObject().SetActive(true);
    StopAllCoroutines();
    StartCoroutine(ShowCoroutine());
}

void InterstitialBackground::Hide() {
    StopAllCoroutines();
    StartCoroutine(HideCoroutine());
}

Platform::Coroutine InterstitialBackground::WaitForState(const char* state) {
    // Without an animator there is nothing to wait for, and the cover must never hold up an ad.
    if (!_animator) co_return;
    co_await Platform::WaitUntil([this, state] { return _animator->IsInState(state); });
}

Platform::Coroutine InterstitialBackground::ShowCoroutine() {
    if (_animator) _animator->SetTrigger("Show");
    co_await WaitForState(ShowState);
    co_await WaitForState(IdleState);
    Displayed = true;
}

Platform::Coroutine InterstitialBackground::HideCoroutine() {
    Displayed = false;
    if (_animator) _animator->SetTrigger("Hide");
    co_await WaitForState(HideState);
    co_await WaitForState(IdleState);
    GetGameObject().SetActive(false);
}

}  // namespace Engine::Ad
