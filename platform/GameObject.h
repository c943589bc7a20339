#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/CoroutineHandle.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace Platform {

class Component;
class Scene;

// A named node of a scene: a transform, components and child objects, all owned by it.
class GameObject : public Object {
public:
    GameObject(std::string name, Scene* scene, GameObject* parent);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Names from the root down, separated by '/'.
    std::string Path() const;
    // True when `name` is this object's name or, with '/' in it, the end of its path on whole
    // names ("Panel/Title").
    bool MatchesName(std::string_view name) const;
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }
    bool IsTemplate() const;
    Ref<GameObject> Self() { return Ref<GameObject>(this); }

    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    GameObject& CreateChild(std::string name);
    // Moves this object under another parent (or to the root of its scene), keeping its
    // world position unless told otherwise.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    // A descendant by a relative path of names ("Panel/Title").
    GameObject* FindChild(std::string_view path) const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    CoroutineHandle StartCoroutine(Coroutine routine, const Component* owner = nullptr);
    void StopAllCoroutines();
    void StopCoroutinesOf(const Component* owner);
    // One coroutine step for every routine of this object (the runtime calls it per frame).
    void StepCoroutines();

    bool DestroyPending() const { return _destroyPending; }
    bool IsTemplateRoot() const { return _isTemplate; }

    // The first object of the loaded scenes with this name ('/' paths match the end of the
    // path); none when there is none. Template objects are never found.
    static GameObject* Find(std::string_view name);
    // The same among active objects only.
    static GameObject* FindActive(std::string_view name);
    // Takes effect at the end of the frame.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    // A deep copy of `original` (usually a template) under `parent`; the copy's components are
    // copied field by field, then awoken.
    static GameObject& Instantiate(const GameObject& original, GameObject* parent);

    // Runtime internals.
    void MarkAsTemplate() { _isTemplate = true; }
    void WakeUp();
    void NotifyActiveChanged(bool nowActive);
    void CollectActiveObjects(std::vector<GameObject*>& out);
    bool RemoveDestroyed();
    void DestroyNow();

private:
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    std::unique_ptr<GameObject> CopyTree(Scene* scene, GameObject* parent) const;
    void SetSceneRecursive(Scene* scene);
    bool CanWake() const;
    void WakeComponent(Component& component);
    void PruneCoroutines();
    void ClearCoroutinesRecursive();
    void SendDestroyRecursive();

    std::string _name;
    Scene* _scene;
    GameObject* _parent;
    Transform _transform;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _isTemplate = false;
    bool _steppingCoroutines = false;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<RunningCoroutine>> _coroutines;
};

}  // namespace Platform

#include "platform/Component.h"

namespace Platform {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_copy_constructible_v<T>) {
        component->_cloner = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    Attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* found = dynamic_cast<T*>(c.get()); found && !c->_destroyPending) return found;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy()) return found;
    for (const auto& c : _components)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->_destroyPending) found.push_back(typed);
    for (const auto& child : _children) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace Platform
