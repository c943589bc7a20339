#pragma once

#include "platform/Color.h"

namespace Assets {

// What a shape is filled with: one colour, or a vertical gradient from `top` at y = topY to
// `bottom` at y = bottomY (held beyond them), blended in premultiplied form so that a fade to
// transparent does not darken on the way.
struct VectorPaint {
    Platform::Color top;
    Platform::Color bottom;
    float topY = 0;
    float bottomY = 0;

    static VectorPaint Solid(Platform::Color color) { return {color, color, 0, 0}; }
    static VectorPaint Vertical(Platform::Color top, Platform::Color bottom, float topY, float bottomY) {
        return {top, bottom, topY, bottomY};
    }

    // Premultiplied colour at pixel row y (sampled at the row's centre).
    Platform::Color PremultipliedAtRow(int y) const;
};

}  // namespace Assets
