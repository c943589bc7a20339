#pragma once

#include <span>
#include <vector>

#include "platform/Vector2.h"

namespace Assets {

struct VectorRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// Closed outlines in pixel coordinates (y down), flattened to straight edges as they are added.
// Angles are degrees from +x; with y down a positive sweep turns clockwise on screen. Curves are
// split finely enough that no chord strays more than a fiftieth of a pixel from the curve.
class VectorPath {
public:
    using Contour = std::vector<Platform::Vector2>;

    VectorPath& AddPolygon(std::span<const Platform::Vector2> points);
    // Every corner replaced by an arc of `radius` (less where the edges beside it are short).
    VectorPath& AddRoundedPolygon(std::span<const Platform::Vector2> points, float radius);
    VectorPath& AddRect(VectorRect rect);
    VectorPath& AddRoundedRect(VectorRect rect, float radius);
    VectorPath& AddCircle(Platform::Vector2 center, float radius);
    // A band between two radii over an arc, ends cut square.
    VectorPath& AddArcBand(Platform::Vector2 center, float innerRadius, float outerRadius, float startDegrees,
                           float sweepDegrees);
    // The outline of a thick line with round caps and round joins, as pieces that meet edge to
    // edge (bands, join wedges, cap halves) all turning the same way: filled with the nonzero
    // rule in one pass they unite with no seam where they meet.
    VectorPath& AddStroke(std::span<const Platform::Vector2> points, float width, bool closed = false);
    // A thick arc with round caps; a sweep of a full turn or more gives a ring.
    VectorPath& AddArcStroke(Platform::Vector2 center, float radius, float startDegrees, float sweepDegrees,
                             float width);
    // Turns the last contour around, so that under the nonzero rule it cuts a hole.
    VectorPath& ReverseLast();

    VectorPath Translated(Platform::Vector2 offset) const;
    const std::vector<Contour>& Contours() const { return _contours; }
    bool Empty() const { return _contours.empty(); }

    // Points along an arc, both ends included.
    static Contour ArcPoints(Platform::Vector2 center, float radius, float startDegrees, float sweepDegrees);

private:
    void AddClockwise(Contour contour);
    void AddCap(Platform::Vector2 end, Platform::Vector2 outwards, float halfWidth);
    void AddJoin(Platform::Vector2 corner, Platform::Vector2 in, Platform::Vector2 out, float halfWidth);

    std::vector<Contour> _contours;
};

}  // namespace Assets
