#include "scenes/TitleEmblem.h"

#include <array>
#include <cmath>
#include <vector>

#include "assets/Pictures.h"
#include "assets/VectorCanvas.h"
#include "assets/VectorPath.h"
#include "scenes/Palette.h"

namespace Scenes {

namespace {
using Platform::Color;
using Platform::Vector2;

constexpr float sqrt3 = 1.7320508f;
constexpr float pi = 3.14159265f;

// Corners of a flat-top hexagon `size` across, corner to corner.
std::array<Vector2, 6> HexCorners(Vector2 centre, float size) {
    std::array<Vector2, 6> corners;
    for (int i = 0; i < 6; ++i) {
        const float angle = float(i) * pi / 3;
        corners[i] = {centre.x + size / 2 * std::cos(angle), centre.y + size / 2 * std::sin(angle)};
    }
    return corners;
}

Vector2 Mix(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A smooth curve through the points (Catmull-Rom), for a line that flows instead of bending.
std::vector<Vector2> Smooth(const std::vector<Vector2>& points, int steps) {
    std::vector<Vector2> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 p0 = points[i == 0 ? 0 : i - 1];
        const Vector2 p1 = points[i];
        const Vector2 p2 = points[i + 1];
        const Vector2 p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
        for (int s = 0; s < steps; ++s) {
            const float t = float(s) / float(steps);
            const float t2 = t * t, t3 = t2 * t;
            const auto axis = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            curve.push_back({axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    curve.push_back(points.back());
    return curve;
}
}  // namespace

Platform::TexturePtr TitleEmblem::Picture(float size, float scale) {
    const int pixels = Assets::Pictures::PixelSize(size, scale);
    Assets::VectorCanvas canvas(pixels, pixels);
    const float s = size * scale;
    // Three neighbouring tiles in a triangle, like a corner of the board, centred in the picture.
    const float hex = s * 0.52f;
    const float apothem = hex * sqrt3 / 4;
    const Vector2 middle{s * 0.5f - hex * 0.125f, s * 0.5f};
    const std::array<Vector2, 3> centres{Vector2{middle.x - hex * 0.25f, middle.y - apothem},
                                         Vector2{middle.x + hex * 0.5f, middle.y},
                                         Vector2{middle.x - hex * 0.25f, middle.y + apothem}};
    const std::array<Color, 3> colors{Palette::Accent, Palette::Highlight, Palette::Coral};

    Assets::VectorPath shapes;
    for (const Vector2& centre : centres) shapes.AddRoundedPolygon(HexCorners(centre, hex * 0.94f), hex * 0.08f);
    canvas.DropShadow(shapes, {0, s * 0.02f}, s * 0.025f, Color{0, 0, 0, 0.35f});
    for (size_t i = 0; i < centres.size(); ++i)
        canvas.FillPath(Assets::VectorPath().AddRoundedPolygon(HexCorners(centres[i], hex * 0.94f), hex * 0.08f),
                        colors[i]);

    // The line comes in through the first tile's upper-left side, runs through all three and
    // leaves through the last one's lower-left side.
    const auto side = [&](Vector2 centre, float degrees) {
        const float angle = degrees * pi / 180;
        return Vector2{centre.x + apothem * std::cos(angle), centre.y + apothem * std::sin(angle)};
    };
    const std::vector<Vector2> through{side(centres[0], 210),
                                       centres[0],
                                       Mix(centres[0], centres[1], 0.5f),
                                       centres[1],
                                       Mix(centres[1], centres[2], 0.5f),
                                       centres[2],
                                       side(centres[2], 150)};
    const std::vector<Vector2> line = Smooth(through, 16);
    const float width = s * 0.06f;
    canvas.StrokePolyline(line, width, Palette::Panel);
    canvas.FillCircle(line.front(), width * 0.85f, Palette::Panel);
    canvas.FillCircle(line.back(), width * 0.85f, Palette::Panel);
    return std::make_shared<const Platform::Texture>(canvas.TakeBitmap(), scale);
}

}  // namespace Scenes
