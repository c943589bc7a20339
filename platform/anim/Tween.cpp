#include "platform/anim/Tween.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/Timeline.h"
#include "platform/anim/TweenState.h"
#include "platform/anim/TweenSystem.h"

namespace Platform {

namespace {

Tween Start(const Object& owner, float duration, TweenState::Capture capture, TweenState::Apply apply) {
    auto state = std::make_shared<TweenState>(owner, duration, std::move(capture), std::move(apply));
    TweenSystem::Add(state);
    return Tween(state);
}

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);

// From wherever the property stands when the tween starts to `to`.
Tween TransformTween(Transform& target, Vector3 to, float duration, Getter get, Setter set) {
    auto from = std::make_shared<Vector3>();
    Transform* transform = &target;
    return Start(
        target.GetGameObject(), duration, [=] { *from = (transform->*get)(); },
        [=](float t) { (transform->*set)(Timeline::Lerp(*from, to, t)); });
}

template <class T>
Tween ValueTween(Object& lifeOwner, T from, T to, float duration, std::function<void(T)> apply) {
    return Start(lifeOwner, duration, nullptr,
                 [=, apply = std::move(apply)](float t) { apply(Timeline::Lerp(from, to, t)); });
}

}  // namespace

Tween Tween::Move(Transform& target, Vector3 worldTarget, float duration) {
    return TransformTween(target, worldTarget, duration, &Transform::Position, &Transform::SetPosition);
}

Tween Tween::MoveLocal(Transform& target, Vector3 localTarget, float duration) {
    return TransformTween(target, localTarget, duration, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween Tween::Scale(Transform& target, Vector3 localScale, float duration) {
    return TransformTween(target, localScale, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

Tween Tween::Value(Object& lifeOwner, float from, float to, float duration, std::function<void(float)> apply) {
    return ValueTween(lifeOwner, from, to, duration, std::move(apply));
}

Tween Tween::Value(Object& lifeOwner, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> apply) {
    return ValueTween(lifeOwner, from, to, duration, std::move(apply));
}

int Tween::Kill(const Object& target, bool complete) { return TweenSystem::Kill(target, complete); }

int Tween::Kill(const Transform& target, bool complete) { return Kill(target.GetGameObject(), complete); }

template <class Change>
Tween& Tween::Configure(Change change) {
    if (auto state = _state.lock(); state && !state->Finished()) change(*state);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    return Configure([&](TweenState& s) { s.Delay = seconds; });
}

Tween& Tween::SetEase(Ease ease) {
    return Configure([&](TweenState& s) { s.Curve = ease; });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return Configure([&](TweenState& s) { s.Completed = std::move(callback); });
}

void Tween::Kill(bool complete) {
    if (auto state = _state.lock()) state->Kill(complete);
}

bool Tween::IsActive() const {
    auto state = _state.lock();
    return state && state->Running();
}

}  // namespace Platform
