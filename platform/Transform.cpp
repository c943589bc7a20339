#include "platform/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"

namespace Platform {

namespace {
constexpr float degreesToRadians = std::numbers::pi_v<float> / 180.0f;

struct Turn {
    float cos = 1;
    float sin = 0;
};

// Quarter turns are exact: a picture turned upside down stays upright to the last bit, as the
// software renderer needs to copy it as an upright picture and not as two triangles.
Turn TurnOf(float degrees) {
    const float quarters = std::round(degrees / 90);
    if (quarters * 90 != degrees) return {std::cos(degrees * degreesToRadians), std::sin(degrees * degreesToRadians)};
    constexpr Turn quarterTurns[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return quarterTurns[((static_cast<long>(quarters) % 4) + 4) % 4];
}

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const Turn turn = TurnOf(degrees);
    return {v.x * turn.cos - v.y * turn.sin, v.x * turn.sin + v.y * turn.cos, v.z};
}

float SafeInverse(float v) { return v == 0 ? 0 : 1 / v; }
}  // namespace

Transform* Transform::Parent() const {
    GameObject* parent = _owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::ToParent(Vector3 local) const {
    Vector3 scaled{local.x * _localScale.x, local.y * _localScale.y, local.z * _localScale.z};
    return Rotate(scaled, _localRotation) + _localPosition;
}

Vector3 Transform::FromParent(Vector3 inParent) const {
    Vector3 unrotated = Rotate(inParent - _localPosition, -_localRotation);
    return {unrotated.x * SafeInverse(_localScale.x), unrotated.y * SafeInverse(_localScale.y),
            unrotated.z * SafeInverse(_localScale.z)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = ToParent(local);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    return FromParent(parent ? parent->InverseTransformPoint(world) : world);
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return _localRotation + (parent ? parent->Rotation() : 0);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = Parent();
    _localRotation = worldDegrees - (parent ? parent->Rotation() : 0);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return _localScale;
    Vector3 p = parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

}  // namespace Platform
