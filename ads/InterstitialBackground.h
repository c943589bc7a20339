#pragma once

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/anim/Animator.h"

namespace Engine::Ad {

// The full-screen cover animated in before an interstitial and out after it. Its animator
// moves through "InterstitialBackground_Show" or "InterstitialBackground_Hide" on the triggers
// "Show" and "Hide", and rests in "InterstitialBackground_Idle".
class InterstitialBackground : public Platform::Component {
public:
    static constexpr const char* ShowState = "InterstitialBackground_Show";
    static constexpr const char* HideState = "InterstitialBackground_Hide";
    static constexpr const char* IdleState = "InterstitialBackground_Idle";

    // The cover has finished animating in and covers the screen.
    bool Displayed = false;

    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    Platform::Coroutine ShowCoroutine();
    Platform::Coroutine HideCoroutine();
    Platform::Coroutine WaitForState(const char* state);

    Platform::Animator* _animator = nullptr;
};

}  // namespace Engine::Ad
