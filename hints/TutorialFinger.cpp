#include "hints/TutorialFinger.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Game::Tutorial {

void TutorialFinger::Awake() {
    _transform = GetGameObject().GetComponent<Platform::RectTransform>();
    _circle = GetGameObject().FindChild("Circle");
}

void TutorialFinger::Show() { GetGameObject().SetActive(true); }

// A hidden finger has nowhere to go; the next Show finds it at rest.
void TutorialFinger::Hide() {
    StopMove();
    if (_circle) _circle->SetActive(true);
    GetGameObject().SetActive(false);
}

void TutorialFinger::SetPosition(Platform::Vector2 position) {
    StopMove();
    _transform->AnchoredPosition = position;
    if (_circle) _circle->SetActive(true);
}

Platform::Vector2 TutorialFinger::Position() const { return _transform->AnchoredPosition; }

void TutorialFinger::MoveToPosition(Platform::Vector2 position) {
    StopMove();
    _moveRoutine = StartCoroutine(MoveCoroutine(position));
}

void TutorialFinger::StopMove() {
    _moveRoutine.Stop();
    _move.Kill();
}

Platform::Coroutine TutorialFinger::MoveCoroutine(Platform::Vector2 position) {
    if (_circle) _circle->SetActive(false);
    Platform::RectTransform* rect = _transform;
    _move = Platform::Tween::Value(GetGameObject(), rect->AnchoredPosition, position, MoveSeconds,
                                   [rect](Platform::Vector2 at) { rect->AnchoredPosition = at; });
    const Platform::Tween move = _move;
    const Platform::Tween* running = &move;
    co_await Platform::WaitUntil([running] { return !running->IsActive(); });
    if (_circle) _circle->SetActive(true);
}

}  // namespace Game::Tutorial
