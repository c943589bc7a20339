#pragma once

#include <memory>

namespace Platform {

// Base of everything a weak Ref<T> can point at. The life token dies with the object, so
// handles held elsewhere read as empty instead of dangling.
class Object {
public:
    Object() = default;
    // A copy is a new object with a life of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<const void> LifeToken() const { return _life; }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>(0);
};

}  // namespace Platform
