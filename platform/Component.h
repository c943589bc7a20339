#pragma once

#include <functional>
#include <memory>

#include "platform/Coroutine.h"
#include "platform/CoroutineHandle.h"
#include "platform/Object.h"

namespace Platform {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. The runtime calls Awake when the component is created
// (for objects built by a scene or copied by Instantiate: after the build or copy, so configured
// fields are already set), Start before its first Update, Update every frame while its object
// is active and it is enabled, OnEnable/OnDisable as that changes, OnDestroy before it goes.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // The routine belongs to this component's object and stops with this component.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* _owner = nullptr;
    Cloner _cloner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledNotified = false;
    bool _destroyPending = false;
};

}  // namespace Platform

#include "platform/GameObject.h"

namespace Platform {

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

}  // namespace Platform
