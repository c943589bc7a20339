#pragma once

#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace Platform {

// Shared arithmetic of animators and tweens.
class Timeline {
public:
    // Frame times summed in floats drift by a few ulps; an end this close counts as reached,
    // so a 0.5 s move at 60 frames per second ends in exactly 30 frames.
    static constexpr float Tolerance = 1e-4f;

    static constexpr bool Reached(float time, float end) { return time >= end - Tolerance; }

    // Written so that t = 1 gives exactly `to` and t = 0 exactly `from`; t may overshoot.
    static constexpr float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from * (1 - t) + to * t; }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from * (1 - t) + to * t; }
};

}  // namespace Platform
