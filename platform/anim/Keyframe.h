#pragma once

#include "platform/anim/Ease.h"

namespace Platform {

// A value at a time (seconds from the state's start) on an animation track.
template <class T>
struct Keyframe {
    float Time = 0;
    T Value{};
    // How the value travels from the previous key to this one.
    Ease Curve = Ease::Linear;
};

}  // namespace Platform
