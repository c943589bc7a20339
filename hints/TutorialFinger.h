#pragma once

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/CoroutineHandle.h"
#include "platform/Vector2.h"
#include "platform/anim/Tween.h"

namespace Platform {
class RectTransform;
}

namespace Game::Tutorial {

// The pointing finger of the tutorial. Its position is in canvas units from the canvas's
// bottom-left corner; its child "Circle" marks the spot while the finger rests.
class TutorialFinger : public Platform::Component {
public:
    static constexpr float MoveSeconds = 1;

    void Show();
    void Hide();
    void SetPosition(Platform::Vector2 position);
    // A move asked for while another runs starts from where the finger is now.
    void MoveToPosition(Platform::Vector2 position);

    Platform::Vector2 Position() const;
    bool Moving() const { return _move.IsActive(); }

protected:
    void Awake() override;

private:
    Platform::Coroutine MoveCoroutine(Platform::Vector2 position);
    void StopMove();

    Platform::RectTransform* _transform = nullptr;
    Platform::GameObject* _circle = nullptr;
    Platform::Tween _move;
    Platform::CoroutineHandle _moveRoutine;
};

}  // namespace Game::Tutorial
