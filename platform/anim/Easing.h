#pragma once

#include "platform/anim/Ease.h"

namespace Platform {

// Easing curves as pure functions of progress. Every curve gives exactly 0 at t = 0 and exactly
// 1 at t = 1; Back and Elastic overshoot in between. Progress outside [0, 1] is clamped.
class Easing {
public:
    static constexpr Ease Default = Ease::OutQuad;

    static float Evaluate(Ease ease, float t);
};

}  // namespace Platform
