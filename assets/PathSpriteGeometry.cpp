#include "assets/PathSpriteGeometry.h"

#include <cmath>
#include <numbers>

namespace Assets {

using Platform::Vector2;

namespace {

constexpr int TurnSteps = 128;

Vector2 Normalized(Vector2 v) { return v / v.Length(); }
Vector2 LeftOf(Vector2 direction) { return {-direction.y, direction.x}; }

// The handle that makes a cubic curve follow a circle of `radius` through `turn` radians.
float CircularReach(float radius, float turn) { return 4.0f / 3.0f * std::tan(turn / 4) * radius; }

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

Vector2 PathSpriteGeometry::Inwards(int edge) const { return Normalized(EdgeMidpoint(edge)) * -1.0f; }

Vector2 PathSpriteGeometry::RibbonEnd(int edge) const {
    return EdgeMidpoint(edge) + Inwards(edge) * (TileInset + RimWidth);
}

// A cubic curve from one side's ribbon end to the other's, leaving and meeting each side at
// right angles; `reach` is how far its handles point into the cell.
void PathSpriteGeometry::AppendTurn(std::vector<Sample>& samples, int fromEdge, int toEdge, float reach) const {
    const Vector2 p0 = RibbonEnd(fromEdge), p3 = RibbonEnd(toEdge);
    const Vector2 p1 = p0 + Inwards(fromEdge) * reach, p2 = p3 + Inwards(toEdge) * reach;
    for (int i = 1; i < TurnSteps; ++i) {
        const float t = static_cast<float>(i) / TurnSteps, u = 1 - t;
        const Vector2 point = p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
        const Vector2 tangent = (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
        samples.push_back({point, LeftOf(Normalized(tangent))});
    }
}

std::vector<PathSpriteGeometry::Sample> PathSpriteGeometry::Centreline(int edgeDistance) const {
    const Vector2 inwards = Inwards(BaseEdge);
    std::vector<Sample> samples{{RibbonEnd(BaseEdge), LeftOf(inwards)}};
    if (edgeDistance == 0) {
        samples.push_back({{0, 0}, LeftOf(inwards)});
        return samples;
    }
    const int endEdge = (BaseEdge + edgeDistance) % 6;
    const float apothem = EdgeMidpoint(BaseEdge).Length();
    if (edgeDistance == 1) AppendTurn(samples, BaseEdge, endEdge, CornerTurnReach);
    // To the side after next, a gentle arc about the middle of the hex beside both sides.
    if (edgeDistance == 2)
        AppendTurn(samples, BaseEdge, endEdge,
                   CircularReach(std::sqrt(3.0f) * apothem - TileInset - RimWidth, std::numbers::pi_v<float> / 3));
    samples.push_back({RibbonEnd(endEdge), LeftOf(Inwards(endEdge) * -1.0f)});
    return samples;
}

std::vector<Vector2> PathSpriteGeometry::RibbonOutline(int edgeDistance, float width) const {
    const std::vector<Sample> samples = Centreline(edgeDistance);
    const float half = width / 2;
    std::vector<Vector2> outline;
    outline.reserve(samples.size() * 2);
    for (const Sample& s : samples) outline.push_back(s.point + s.side * half);
    for (auto s = samples.rbegin(); s != samples.rend(); ++s) outline.push_back(s->point - s->side * half);
    return outline;
}

std::vector<Vector2> PathSpriteGeometry::Middle(int edgeDistance) const {
    std::vector<Vector2> points;
    for (const Sample& s : Centreline(edgeDistance)) points.push_back(s.point);
    return points;
}

}  // namespace Assets
