#pragma once

#include "engine/ScopedHold.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class Animator;
}

namespace Engine {
class AudioControls;
class GameEngine;
}  // namespace Engine

namespace Engine::Dialog {

class DialogBackdrop;

// A modal dialog: shown with an animation over the shared backdrop, board input blocked
// while it is up, hidden with its hide animation before its object goes inactive.
class BaseDialog : public Platform::Component {
public:
    static constexpr const char* HideState = "Dialog_Hide";
    static constexpr const char* IdleState = "Dialog_Idle";

    // Configured: the backdrop of the dialog's scene.
    Platform::Ref<Engine::Dialog::DialogBackdrop> DialogBackdrop;
    // From Show until the close routine has ended.
    bool Visible = false;

    // Ignored while the dialog is up, so the backdrop counts each dialog once.
    void Show();
    // Plays the click; ignored while the dialog is hidden or already closing.
    void Close();
    // What the back key does while this dialog is on top.
    virtual void OnBackKey() { Close(); }

protected:
    BaseDialog() = default;
    BaseDialog(const BaseDialog&) = default;
    // A subclass that needs more calls this first.
    void Awake() override;

private:
    Platform::Coroutine CloseCoroutine();

    GameEngine* _gameEngine = nullptr;
    Engine::AudioControls* _audioController = nullptr;
    Platform::Animator* _animator = nullptr;
    bool _closing = false;
    ScopedHold _playBlock;
    ScopedHold _onTop;
};

}  // namespace Engine::Dialog
