#pragma once

#include <array>
#include <vector>

#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace Assets {

// The shapes of the board's line art in world units (y up, the hex centre at the origin), for a
// line whose base end is on the top side. A ribbon meets each side it reaches at right angles
// in the side's middle and ends where the cell's rim begins, inside its outline: no line reaches
// into the gap between cells or into a neighbour, and the rim runs between two cells' lines, so
// every line reads as its own cell's.
class PathSpriteGeometry {
public:
    static constexpr int BaseEdge = 4;
    static constexpr float LineWidth = 0.15f;
    static constexpr float BorderWidth = 0.21f;
    // A path end is a disc, wider than the ribbon so that it reads as an end.
    static constexpr float EndRadius = 0.115f;
    static constexpr float BorderEndRadius = 0.145f;
    // How far in from the hex's sides the tile's outline lies, and how wide its rim is.
    static constexpr float TileInset = 0.02f;
    static constexpr float RimWidth = 0.03f;
    // A turn to the next side leaves each side this far towards the cell's middle before it
    // bends: its middle lies a third further from the corner between the sides than its ends
    // do, so three cells' turns about one corner bulge into their own cells instead of closing
    // into a ring, and the turn is still gentle enough that its border never folds inside it.
    static constexpr float CornerTurnReach = 0.25f;

    // Corner i of a hex one unit wide, counter-clockwise from the right-hand corner.
    explicit PathSpriteGeometry(const std::array<Platform::Vector3, 6>& corners);

    // The middle of a side; edges run clockwise from the lower right (0) to the upper right (5).
    Platform::Vector2 EdgeMidpoint(int edge) const;
    // Where a ribbon reaching a side ends: the side's middle, moved in past the rim.
    Platform::Vector2 RibbonEnd(int edge) const;
    // The ribbon's outline as one closed polygon, for a line `edgeDistance` sides clockwise from
    // the top side (0: to the centre, where the end disc is added separately).
    std::vector<Platform::Vector2> RibbonOutline(int edgeDistance, float width) const;
    // The ribbon's middle from the top side to its other end (the centre for a path end).
    std::vector<Platform::Vector2> Middle(int edgeDistance) const;

private:
    struct Sample {
        Platform::Vector2 point;
        Platform::Vector2 side;  // unit normal to the left of the direction of travel
    };

    std::vector<Sample> Centreline(int edgeDistance) const;
    void AppendTurn(std::vector<Sample>& samples, int fromEdge, int toEdge, float reach) const;
    Platform::Vector2 Inwards(int edge) const;

    std::array<Platform::Vector2, 6> _corners;
};

}  // namespace Assets
