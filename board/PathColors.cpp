#include "board/PathColors.h"

#include <array>
#include <cstddef>

namespace Game {

namespace {

constexpr float EqualityTolerance = 9.9999994e-11f;

bool SameColor(const Platform::Color& a, const Platform::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al < EqualityTolerance;
}

std::array<const Platform::Color*, 8> InFieldOrder(const PathColors& c) {
    return {&c.Path1Color, &c.Path1BorderColor, &c.Path2Color, &c.Path2BorderColor,
            &c.Path3Color, &c.Path3BorderColor, &c.Path4Color, &c.Path4BorderColor};
}

}  // namespace

PathColors PathColors::Copy() const { return *this; }

bool PathColors::IsDifferent(const PathColors& colors2) const {
    const auto mine = InFieldOrder(*this);
    const auto theirs = InFieldOrder(colors2);
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (!SameColor(*mine[i], *theirs[i])) return true;
    return false;
}

}  // namespace Game
