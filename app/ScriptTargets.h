#pragma once

#include <optional>
#include <string_view>

#include "platform/Vector2.h"

namespace App {

// Where scripted taps land, in screen pixels; empty when the target is not there.
class ScriptTargets {
public:
    virtual ~ScriptTargets() = default;
    virtual std::optional<Platform::Vector2> ObjectCentre(std::string_view name) = 0;
    virtual std::optional<Platform::Vector2> ButtonCentre(std::string_view label) = 0;
    virtual std::optional<Platform::Vector2> HexCentre(int q, int r) = 0;
};

}  // namespace App
