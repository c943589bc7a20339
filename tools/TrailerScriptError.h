#pragma once

#include <stdexcept>
#include <string>

#include "platform/Vector2.h"

namespace Game {

// The trailer's script does not fit the level shown: its message is the position, as text.
class TrailerScriptError : public std::runtime_error {
public:
    TrailerScriptError(Platform::Vector2 position, std::string reason)
        : std::runtime_error(Text(position)), _reason(std::move(reason)) {}

    const std::string& Reason() const { return _reason; }

    static std::string Text(Platform::Vector2 position) {
        return "(" + Whole(position.x) + ", " + Whole(position.y) + ")";
    }

private:
    static std::string Whole(float value) { return std::to_string(static_cast<long>(value)); }

    std::string _reason;
};

}  // namespace Game
