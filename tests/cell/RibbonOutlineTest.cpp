#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CellScene.h"
#include "assets/PathSpriteGeometry.h"
#include "hex/EdgeUtils.h"
#include "hex/GridUtils.h"
#include "hex/HexMetrics.h"

namespace {

using namespace CellTests;
using Assets::PathSpriteGeometry;
using Game::HexUtils::EdgeUtils;
using Game::HexUtils::GridUtils;
using Game::HexUtils::HexMetrics;
using Game::HexUtils::HexPosition;
using Platform::Vector2;
using Platform::Vector3;

constexpr float MostPixelsPerUnit = 260;
constexpr float RestingScale = 0.99f;
constexpr float Apothem = 0.4330127f;

// How far a point lies outside the cell's outline (negative inside): the tile's hexagon, its
// sides TileInset in from the hex's.
float OutsideTheOutline(Vector2 point) {
    float outside = -1;
    for (int side = 0; side < 6; ++side) {
        const float angle = (30.0f + 60.0f * static_cast<float>(side)) * 3.14159265f / 180;
        const float along = point.x * std::cos(angle) + point.y * std::sin(angle);
        outside = std::max(outside, along - (Apothem - PathSpriteGeometry::TileInset));
    }
    return outside;
}

// The line art as the painter draws it, for every shape it has: the ribbon and its wider border
// keep inside the outline of their own cell, and end where its rim begins.
TEST(RibbonOutline, NoLineReachesPastItsCellsOutline) {
    const PathSpriteGeometry geometry(HexMetrics::GetCorners());
    for (int distance = 0; distance < 4; ++distance) {
        for (float width : {PathSpriteGeometry::LineWidth, PathSpriteGeometry::BorderWidth}) {
            float furthest = -1;
            for (Vector2 point : geometry.RibbonOutline(distance, width))
                furthest = std::max(furthest, OutsideTheOutline(point));
            EXPECT_NEAR(furthest, -PathSpriteGeometry::RimWidth, 1e-3f)
                << "distance " << distance << ", width " << width;
        }
    }
}

// A turn to the next side bulges into its cell: three cells' turns about one corner do not
// lie on one circle about it.
TEST(RibbonOutline, ATurnToTheNextSideBendsAwayFromTheirCorner) {
    const PathSpriteGeometry geometry(HexMetrics::GetCorners());
    const std::vector<Vector2> middle = geometry.Middle(1);
    // The corner between the top side and the upper right one.
    const Vector2 corner = HexMetrics::GetCorners()[1].XY();
    const float atTheEnds = (middle.front() - corner).Length();
    EXPECT_NEAR((middle.back() - corner).Length(), atTheEnds, 1e-4f);
    const float halfway = (middle[middle.size() / 2] - corner).Length();
    EXPECT_GT(halfway, 1.25f * atTheEnds) << "a circle about the corner keeps the same distance";
    EXPECT_LT(halfway, Apothem) << "and the turn stays on the corner's side of the cell";
}

// Two neighbouring cells whose path 1 meets across A's edge `edge`. The far ends vary with the
// direction, so every shape is met once with the shared edge as its base end and once as its far end.
std::vector<Engine::LevelPack::Cell> PairAcross(int edge) {
    const int facing = EdgeUtils::GetOppositeEdge(edge);
    const int aSteps[] = {1, 2, 3, 4, 5, -1};
    const int bSteps[] = {-1, 5, 4, 3, 2, 1};
    const auto other = [](int from, int steps) { return steps < 0 ? -1 : (from + steps) % 6; };
    const HexPosition b = GridUtils::GetNeighbourCoords(HexPosition{0, 0}, edge);
    return {Cell(1, 0, 0, {Line(0, 0, edge, other(edge, aSteps[edge]))}),
            Cell(2, b.x, b.y, {Line(0, 0, other(facing, bSteps[edge]), facing)})};
}

class RibbonEndsTest : public ::testing::TestWithParam<float> {};

// In the drawn board: each of two meeting lines runs up to its own cell's rim, and the gap
// between the two cells shows between them.
TEST_P(RibbonEndsTest, MeetingLinesStopAtTheirOutlinesWithTheGapBetweenThem) {
    const float pixelsPerUnit = GetParam();
    for (int edge = 0; edge < 6; ++edge) {
        SCOPED_TRACE("edge " + std::to_string(edge));
        CellScene scene({.window = true,
                         .cameraPixelsPerUnit = pixelsPerUnit,
                         .artPixelsPerUnit = std::ceil(MostPixelsPerUnit * 1.125f)});
        scene.Load(PairAcross(edge));
        const Vector3 a = HexMetrics::GetHexCenter({0, 0});
        const Vector3 b = HexMetrics::GetHexCenter(GridUtils::GetNeighbourCoords(HexPosition{0, 0}, edge));
        const Vector3 middle = (a + b) * 0.5f;
        Platform::GameObject::Find("Main Camera")->GetTransform().SetPosition(middle);
        scene.Grid().LevelStarted();
        ASSERT_TRUE([&] {
            for (int frame = 0; frame < 180; ++frame, scene.Step())
                if (scene.Grid().HexCells[1]->GetTransform().LocalScale().x == RestingScale) return true;
            return false;
        }());
        const Platform::Bitmap& frame = scene.Frame();

        const Vector2 across = (b - a).XY() / (b - a).XY().Length();
        const Platform::Camera& camera = *Platform::Camera::Main();
        const Rgba line = ToRgba(scene.Settings().Path1Color());
        const float pixel = 1 / pixelsPerUnit;
        const auto colourAt = [&](float acrossOffset) {
            const Vector2 world = middle.XY() + across * acrossOffset;
            const Vector2 screen = camera.WorldToScreenPoint(Vector3(world));
            return PixelAt(frame, static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
        };
        // The inner edge of a resting cell's rim, seen from the middle of the shared side.
        const float rim =
            Apothem - RestingScale * (Apothem - PathSpriteGeometry::TileInset - PathSpriteGeometry::RimWidth);
        EXPECT_FALSE(Near(colourAt(0), line, 40)) << "the gap between the cells";
        for (float side : {-1.0f, 1.0f}) {
            const float inside = side * (rim + 2.5f * pixel);
            EXPECT_TRUE(Near(colourAt(inside), line, 8)) << "just inside the rim at " << inside;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BoardScales, RibbonEndsTest, ::testing::Values(100.0f, 260.0f));

}  // namespace
