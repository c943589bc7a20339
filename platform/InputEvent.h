#pragma once

#include "platform/Vector2.h"

namespace Platform {

// One input happening, from the window or from a script; positions are screen pixels.
struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, BackDown, BackUp, Wheel, Key };
    Kind kind = Kind::PointerMove;
    Vector2 position;
    float wheel = 0;
    int key = 0;  // for Key: one of the Input::Key values

    static InputEvent At(Kind kind, Vector2 position) { return {kind, position, 0, 0}; }
    static InputEvent Of(Kind kind) { return {kind, {}, 0, 0}; }
    static InputEvent Scroll(float amount) { return {Kind::Wheel, {}, amount, 0}; }
    static InputEvent Press(int key) { return {Kind::Key, {}, 0, key}; }
};

}  // namespace Platform
