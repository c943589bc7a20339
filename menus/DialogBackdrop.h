#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/CoroutineHandle.h"

namespace Platform {
class Animator;
}

namespace Engine::Dialog {

// The dimming layer behind every open dialog: up with the first dialog, faded out after the
// last one has closed. Every Show is matched by exactly one Hide.
class DialogBackdrop : public Platform::Component {
public:
    static constexpr const char* HideState = "DialogBackdrop_Hide";
    static constexpr const char* IdleState = "DialogBackdrop_Idle";

    void Show();
    void Hide();

    // Dialogs using the backdrop right now.
    std::int32_t ShowCount() const { return _showCount; }

protected:
    void Awake() override;

private:
    Platform::Coroutine HideCoroutine();

    Platform::Animator* _animator = nullptr;
    std::int32_t _showCount = 0;
    Platform::CoroutineHandle _hiding;
};

}  // namespace Engine::Dialog
