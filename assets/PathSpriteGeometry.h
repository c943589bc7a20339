#pragma once

#include <array>
#include <vector>

#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace Assets {

// The shapes of the board's line art in world units (y up, the hex centre at the origin), for a
// line whose base end is on the top side. A ribbon meets each side it reaches at right angles
// in the side's middle and runs a little past it, so that turned copies on neighbouring cells
// overlap across the shared side instead of merely touching it.
class PathSpriteGeometry {
public:
    static constexpr int BaseEdge = 4;
    static constexpr float LineWidth = 0.15f;
    static constexpr float BorderWidth = 0.21f;
    // A path end is a disc, wider than the ribbon so that it reads as an end.
    static constexpr float EndRadius = 0.115f;
    static constexpr float BorderEndRadius = 0.145f;
    // Beyond the side: covers the gap between cells drawn at 0.99 and a few pixels of filtering.
    // The border stops short of the line's end, so where a neighbour's ribbon runs on, the end
    // of this border lies under this line and its soft edge never shows as a seam.
    static constexpr float Overshoot = 0.03f;
    static constexpr float BorderOvershoot = 0.016f;

    // Corner i of a hex one unit wide, counter-clockwise from the right-hand corner.
    explicit PathSpriteGeometry(const std::array<Platform::Vector3, 6>& corners);

    // The middle of a side; edges run clockwise from the lower right (0) to the upper right (5).
    Platform::Vector2 EdgeMidpoint(int edge) const;
    // The ribbon's outline as one closed polygon, for a line `edgeDistance` sides clockwise from
    // the top side (0: to the centre, where the end disc is added separately), running `overshoot`
    // past each side it reaches.
    std::vector<Platform::Vector2> RibbonOutline(int edgeDistance, float width, float overshoot) const;
    // The ribbon's middle from the top side to its other end (the centre for a path end), not
    // running past the sides.
    std::vector<Platform::Vector2> Middle(int edgeDistance) const;

private:
    struct Sample {
        Platform::Vector2 point;
        Platform::Vector2 side;  // unit normal to the left of the direction of travel
    };

    std::vector<Sample> Centreline(int edgeDistance, float overshoot) const;
    void AppendArc(std::vector<Sample>& samples, Platform::Vector2 from, Platform::Vector2 to, int fromEdge,
                   int toEdge) const;
    Platform::Vector2 SideLinesMeet(int edgeA, int edgeB) const;

    std::array<Platform::Vector2, 6> _corners;
};

}  // namespace Assets
