#pragma once

#include <functional>
#include <utility>

namespace Engine {

// Something an object holds while it is up (play blocked, a place on the back stack). It lets
// go when released, replaced or destroyed, so an object whose screen is unloaded under it
// cannot leave its hold behind.
class ScopedHold {
public:
    ScopedHold() = default;
    explicit ScopedHold(std::function<void()> letGo) : _letGo(std::move(letGo)) {}
    ScopedHold(ScopedHold&& other) noexcept;
    ScopedHold& operator=(ScopedHold&& other) noexcept;
    // An object copied from a template starts with no hold of its own: holds are never shared.
    ScopedHold(const ScopedHold&) {}
    ScopedHold& operator=(const ScopedHold&) = delete;
    ~ScopedHold() { Release(); }

    // Safe to call on a hold already let go.
    void Release();

private:
    std::function<void()> _letGo;
};

}  // namespace Engine
