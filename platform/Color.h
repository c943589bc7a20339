/*
 * A plain four-channel colour value, opaque white by default, whose operators and factories return
 * new colours without clamping.
 */
#pragma once

#include <cstdint>

namespace Platform {

// Linear 0..1 channels, as the game's configured colours are written.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        // Each byte is shifted down, masked and divided by 255: 0xFF8000 gives r 1, g 128/255 or
        // about 0.502, and b 0.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace Platform
