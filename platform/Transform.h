#pragma once

#include "platform/Vector3.h"

namespace Platform {

class GameObject;

// Position, rotation about the view axis (degrees, counter-clockwise) and scale of an object,
// relative to its parent; world values are derived through the parent chain.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;

    // Between this object's local space and world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    GameObject& GetGameObject() const { return *_owner; }

private:
    friend class GameObject;
    Vector3 ToParent(Vector3 local) const;
    Vector3 FromParent(Vector3 inParent) const;

    GameObject* _owner;
    Vector3 _localPosition;
    float _localRotation = 0;
    Vector3 _localScale = Vector3::One();
};

}  // namespace Platform
