#include <gtest/gtest.h>

#include <cmath>

#include "CellScene.h"
#include "assets/PathSpriteGeometry.h"
#include "assets/PathSprites.h"
#include "hex/HexMetrics.h"

namespace {

using namespace CellTests;
using Assets::PathSpriteGeometry;
using Assets::PathSprites;
using Game::HexUtils::HexMetrics;
using Platform::Vector2;
using Platform::Vector3;

constexpr float RestingScale = 0.99f;
constexpr float Apothem = 0.4330127f;

float Grey(Rgba colour) { return (0.299f * colour[0] + 0.587f * colour[1] + 0.114f * colour[2]) / 255; }

// A locked cell beside a movable one with the same line, seen in greyscale as a colour-blind
// player or a grey screenshot would: only the locked one has a frame lit from above and
// shaded below, and bright pins on it.
TEST(LockedLook, ALockedCellReadsAsFixedInGreyscaleAndAMovableOneDoesNot) {
    CellScene scene({.window = true, .cameraPixelsPerUnit = 200, .artPixelsPerUnit = 200});
    // A gentle turn through the lower half, clear of the frame's top and bottom middles.
    scene.Load({Cell(1, 0, 0, {Line(0, 0, 0, 2)}, true), Cell(2, 1, 0, {Line(0, 0, 0, 2)})});
    scene.Grid().LevelStarted();
    ASSERT_TRUE(scene.StepUntilScale(*scene.Grid().HexCells[1], RestingScale));
    const Platform::Bitmap& frame = scene.Frame();
    const Platform::Camera& camera = *Platform::Camera::Main();
    const auto greyAt = [&](const Game::HexCell& cell, Vector2 offset) {
        const Vector3 world = cell.GetTransform().Position() + Vector3(offset * RestingScale);
        const Vector2 screen = camera.WorldToScreenPoint(world);
        return Grey(PixelAt(frame, static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y))));
    };
    const float frameMiddle = Apothem - PathSpriteGeometry::TileInset - PathSprites::LockFrameWidth / 2;
    const float pinDistance = frameMiddle * 2 / std::sqrt(3.0f);
    const Vector2 pin = HexMetrics::GetCorners()[1].XY() * (pinDistance / 0.5f);
    struct Seen {
        float top, bottom, pin;
    };
    const auto look = [&](const Game::HexCell& cell) {
        return Seen{greyAt(cell, {0, frameMiddle}), greyAt(cell, {0, -frameMiddle}), greyAt(cell, pin)};
    };
    const Seen locked = look(*scene.Grid().HexCells[0]);
    const Seen movable = look(*scene.Grid().HexCells[1]);
    EXPECT_GT(locked.top - locked.bottom, 0.25f) << "a bevel lit from above";
    EXPECT_LT(std::abs(movable.top - movable.bottom), 0.1f) << "a movable tile has none";
    EXPECT_GT(locked.pin, 0.85f) << "a pale pin";
    EXPECT_LT(movable.pin, 0.6f) << "no pin on a movable tile";
}

}  // namespace
