#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/Object.h"

namespace Platform {

// A weak handle to a GameObject or Component, or to an interface that a component implements:
// empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (const Object* object = ObjectOf(target)) _life = object->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

private:
    // An interface reaches the object that implements it across the hierarchy; a target that is
    // no Object has no life to follow, and the handle stays empty.
    static const Object* ObjectOf(T* target) {
        if constexpr (std::is_convertible_v<T*, const Object*>)
            return target;
        else
            return dynamic_cast<const Object*>(target);
    }

    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace Platform
