/*
 * Turns a hex's six corners into the centre line and outline of a line that enters through the top
 * side. Centreline is the common source: it samples points with their left-hand normals and has
 * AppendArc add the bend, round a centre found by SideLinesMeet. RibbonOutline pushes those
 * samples out to both sides, while Middle keeps just the points.
 */
#include "assets/PathSpriteGeometry.h"

#include <cmath>
#include <numbers>

namespace Assets {

using Platform::Vector2;

namespace {

constexpr int ArcSteps = 256;

Vector2 Normalized(Vector2 v) { return v / v.Length(); }
Vector2 LeftOf(Vector2 direction) { return {-direction.y, direction.x}; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

PathSpriteGeometry::PathSpriteGeometry(const std::array<Platform::Vector3, 6>& corners) {
    for (size_t i = 0; i < corners.size(); ++i) _corners[i] = corners[i].XY();
}

// Edge e lies between corners 5 − e and 6 − e (mod 6).
Vector2 PathSpriteGeometry::EdgeMidpoint(int edge) const {
    // The double modulo brings negative edges into range too: -1 becomes 5.
    const int e = ((edge % 6) + 6) % 6;
    return (_corners[(11 - e) % 6] + _corners[(12 - e) % 6]) * 0.5f;
}

// The point where the lines through two sides cross: for neighbouring sides their shared corner,
// for sides two apart the centre of the hex beside both. Arcs about it meet both sides square.
Vector2 PathSpriteGeometry::SideLinesMeet(int edgeA, int edgeB) const {
    const Vector2 a = EdgeMidpoint(edgeA), b = EdgeMidpoint(edgeB);
    // A regular hex's side is perpendicular to its midpoint's direction from the origin, so LeftOf
    // gives the side's own direction. Opposite sides are parallel and would make the divisor below
    // zero, so Centreline adds no arc at distance 3.
    const Vector2 alongA = LeftOf(Normalized(a)), alongB = LeftOf(Normalized(b));
    const float t = Cross(b - a, alongB) / Cross(alongA, alongB);
    return a + alongA * t;
}

void PathSpriteGeometry::AppendArc(std::vector<Sample>& samples, Vector2 from, Vector2 to, int fromEdge,
                                   int toEdge) const {
    const Vector2 centre = SideLinesMeet(fromEdge, toEdge);
    const float radius = (from - centre).Length();
    const float start = std::atan2(from.y - centre.y, from.x - centre.x);
    float sweep = std::atan2(to.y - centre.y, to.x - centre.x) - start;
    // Wrapped to turn the short way round: towards the neighbouring side the angles are 180° and
    // -60°, and the raw -240° becomes 120°.
    if (sweep > std::numbers::pi_v<float>) sweep -= 2 * std::numbers::pi_v<float>;
    if (sweep < -std::numbers::pi_v<float>) sweep += 2 * std::numbers::pi_v<float>;
    const float turn = sweep >= 0 ? 1.0f : -1.0f;
    for (int i = 0; i <= ArcSteps; ++i) {
        const float angle = start + sweep * static_cast<float>(i) / ArcSteps;
        const Vector2 radial{std::cos(angle), std::sin(angle)};
        // The inner LeftOf times `turn` is the direction of travel, the outer one its left normal.
        samples.push_back({centre + radial * radius, LeftOf(LeftOf(radial) * turn)});
    }
}

std::vector<PathSpriteGeometry::Sample> PathSpriteGeometry::Centreline(int edgeDistance, float overshoot) const {
    const Vector2 start = EdgeMidpoint(BaseEdge);
    const Vector2 inwards = Normalized(start) * -1.0f;
    std::vector<Sample> samples{{start - inwards * overshoot, LeftOf(inwards)}, {start, LeftOf(inwards)}};
    if (edgeDistance == 0) {
        samples.push_back({{0, 0}, LeftOf(inwards)});
        return samples;
    }
    const int endEdge = (BaseEdge + edgeDistance) % 6;
    const Vector2 end = EdgeMidpoint(endEdge);
    const Vector2 outwards = Normalized(end);
    if (edgeDistance < 3) AppendArc(samples, start, end, BaseEdge, endEdge);
    samples.push_back({end, LeftOf(outwards)});
    samples.push_back({end + outwards * overshoot, LeftOf(outwards)});
    return samples;
}

std::vector<Vector2> PathSpriteGeometry::RibbonOutline(int edgeDistance, float width, float overshoot) const {
    const std::vector<Sample> samples = Centreline(edgeDistance, overshoot);
    const float half = width / 2;
    std::vector<Vector2> outline;
    outline.reserve(samples.size() * 2);
    for (const Sample& s : samples) outline.push_back(s.point + s.side * half);
    // Going back along the right-hand side closes the polygon without crossing it.
    for (auto s = samples.rbegin(); s != samples.rend(); ++s) outline.push_back(s->point - s->side * half);
    return outline;
}

std::vector<Vector2> PathSpriteGeometry::Middle(int edgeDistance) const {
    std::vector<Vector2> points;
    // With no overshoot the first two samples coincide, so callers must cope with repeated points,
    // as MeasuredLine does.
    for (const Sample& s : Centreline(edgeDistance, 0)) points.push_back(s.point);
    return points;
}

}  // namespace Assets
