#include <gtest/gtest.h>

#include "CellScene.h"
#include "board/PathLineRenderer.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace CellTests;

Platform::Animator& AnimatorOf(Game::HexCell& cell) { return *cell.GetComponent<Platform::Animator>(); }
Platform::GameObject& Child(Game::HexCell& cell, const char* name) { return *cell.GetGameObject().FindChild(name); }

// Seconds from Emerge() until the cell first grows, and whether it ends at 0.99 with its animator back on.
struct Emergence {
    float startsAfter = -1;
    float endsAfter = -1;
};

Emergence Watch(CellScene& scene, Game::HexCell& cell) {
    Emergence seen;
    scene.Grid().LevelStarted();
    EXPECT_FALSE(AnimatorOf(cell).Enabled());
    EXPECT_EQ(cell.GetTransform().LocalScale().x, 0);
    for (int frame = 1; frame <= 240 && seen.endsAfter < 0; ++frame) {
        scene.Step();
        const float scale = cell.GetTransform().LocalScale().x;
        if (seen.startsAfter < 0 && scale > 0) seen.startsAfter = frame / 60.0f;
        if (scale == 0.99f && AnimatorOf(cell).Enabled()) seen.endsAfter = frame / 60.0f;
    }
    return seen;
}

struct EmergeCase {
    int q, r;
    bool trailerRecorder;
    float delay, duration;
};

class HexCellEmergeTest : public ::testing::TestWithParam<EmergeCase> {};

TEST_P(HexCellEmergeTest, CellsPopUpInRingsFromTheCentre) {
    const EmergeCase c = GetParam();
    CellScene scene({.trailerRecorder = c.trailerRecorder});
    Game::HexCell& cell = scene.Load({Cell(1, c.q, c.r, {Line(0, 0, 1, 4)})});
    const Emergence seen = Watch(scene, cell);
    const float frame = 1 / 60.0f;
    EXPECT_NEAR(seen.startsAfter, c.delay + frame, 1.5f * frame);
    EXPECT_NEAR(seen.endsAfter, c.delay + c.duration, 1.5f * frame);
}

INSTANTIATE_TEST_SUITE_P(Rings, HexCellEmergeTest,
                         ::testing::Values(EmergeCase{0, 0, false, 0, 0.8f}, EmergeCase{3, -3, false, 0.9f, 0.8f},
                                           EmergeCase{0, 0, true, 0, 1.2f}, EmergeCase{-3, 0, true, 1.35f, 1.2f}));

class HexCellLooksTest : public ::testing::Test {
protected:
    CellScene scene;
};

TEST_F(HexCellLooksTest, ALockedCellHidesItsTileUntilTheLevelIsFinished) {
    scene.Load({Cell(1, 0, 0, {Line(0, 0, 1, 4)}, true), Cell(2, 1, 0, {Line(0, 0, 3, -1)})});
    Game::HexCell& locked = *scene.Grid().HexCells[0];
    Game::HexCell& open = *scene.Grid().HexCells[1];
    EXPECT_FALSE(Child(locked, "HexBackground").ActiveSelf());
    EXPECT_TRUE(Child(locked, "HexOutline").ActiveSelf());
    EXPECT_TRUE(Child(locked, "HexLock").ActiveSelf()) << "its frame and pins in the tile's place";
    EXPECT_TRUE(Child(open, "HexBackground").ActiveSelf());
    EXPECT_FALSE(Child(open, "HexLock").ActiveSelf());

    scene.Grid().StartLevelFinishedAnimation();
    EXPECT_TRUE(Child(locked, "HexBackground").ActiveSelf());
    EXPECT_TRUE(locked.ShowsLock()) << "the pins stay: the tile is still the one it was";
    scene.Step();
    EXPECT_TRUE(AnimatorOf(locked).IsInState("HexCell_LevelFinished"));
    EXPECT_TRUE(scene.StepUntilIdle(locked));
    EXPECT_EQ(locked.GetTransform().LocalScale().x, 0.99f);
}

TEST_F(HexCellLooksTest, SelectingLiftsTheCellAboveItsNeighboursWithItsShadow) {
    Game::HexCell& cell = scene.Load({Cell(1, 1, 0, {Line(0, 0, 1, 4)})});
    const Platform::Vector3 before = cell.GetTransform().Position();
    cell.Select();
    const Platform::Vector3 lifted = cell.GetTransform().Position();
    EXPECT_EQ(lifted.x, before.x);
    EXPECT_EQ(lifted.y, before.y);
    EXPECT_EQ(lifted.z, -2);
    EXPECT_TRUE(Child(cell, "HexShadow").ActiveSelf());
    scene.Step(30);
    EXPECT_TRUE(AnimatorOf(cell).IsInState("HexCell_SelectedHold"));
    EXPECT_GT(cell.GetTransform().LocalScale().x, 1.05f);

    cell.StartUnselectedAnimation();
    EXPECT_FALSE(Child(cell, "HexShadow").ActiveSelf());
    EXPECT_EQ(cell.GetTransform().Position().z, -2) << "the swap puts the cell back down";
    EXPECT_TRUE(scene.StepUntilIdle(cell));
    EXPECT_EQ(cell.GetTransform().LocalScale().x, 0.99f);
}

TEST_F(HexCellLooksTest, ATriggerSetWhileTheCellAppearsPlaysOnceItHasAppeared) {
    Game::HexCell& cell = scene.Load({Cell(1, 2, 0, {Line(0, 0, 1, 4)})});
    scene.Grid().LevelStarted();
    scene.Step(10);
    cell.Select();
    scene.Step(10);
    EXPECT_EQ(AnimatorOf(cell).GetCurrentStateName(), "HexCell_Idle");
    EXPECT_TRUE(scene.StepUntilScale(cell, 0.99f));
    scene.Step(2);
    EXPECT_TRUE(AnimatorOf(cell).GetCurrentStateName().starts_with("HexCell_Selected"));
}

TEST_F(HexCellLooksTest, TheSocketMeshIsOneHexagonFan) {
    Game::HexCell& cell = scene.Load({Cell(1, 0, 0, {})});
    scene.Step();
    const Platform::Mesh& mesh = Child(cell, "HexSocket").GetComponent<Platform::MeshRenderer>()->Mesh;
    EXPECT_EQ(mesh.Name, "Line Mesh");
    ASSERT_EQ(mesh.Vertices.size(), 7u);
    EXPECT_EQ(mesh.Vertices[0], Platform::Vector3(0, 0, 0));
    EXPECT_EQ(mesh.Vertices[1], Platform::Vector3(0.5f, 0, 0));
    EXPECT_NEAR(mesh.Vertices[3].x, -0.25f, 1e-6f);
    EXPECT_NEAR(mesh.Vertices[3].y, 0.4330127f, 1e-6f);
    const std::vector<int> fan{2, 1, 0, 3, 2, 0, 4, 3, 0, 5, 4, 0, 6, 5, 0, 1, 6, 0};
    EXPECT_EQ(mesh.Triangles, fan);
    EXPECT_TRUE(mesh.Uvs.empty());
}

}  // namespace
