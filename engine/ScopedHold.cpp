#include "engine/ScopedHold.h"

#include <utility>

namespace Engine {

ScopedHold::ScopedHold(ScopedHold&& other) noexcept : _letGo(std::exchange(other._letGo, nullptr)) {}

ScopedHold& ScopedHold::operator=(ScopedHold&& other) noexcept {
    if (this == &other) return *this;
    Release();
    _letGo = std::exchange(other._letGo, nullptr);
    return *this;
}

void ScopedHold::Release() {
    if (auto letGo = std::exchange(_letGo, nullptr)) letGo();
}

}  // namespace Engine
