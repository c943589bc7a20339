#include "assets/VectorPaint.h"

#include <algorithm>

namespace Assets {

Platform::Color VectorPaint::PremultipliedAtRow(int y) const {
    const float span = bottomY - topY;
    const float t = span > 0 ? std::clamp((static_cast<float>(y) + 0.5f - topY) / span, 0.0f, 1.0f) : 0.0f;
    const float a = top.a + (bottom.a - top.a) * t;
    const auto channel = [&](float from, float to) { return from * top.a + (to * bottom.a - from * top.a) * t; };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), a};
}

}  // namespace Assets
