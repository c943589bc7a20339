#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

#include "BoardScene.h"
#include "hex/HexMetrics.h"
#include "platform/anim/Animator.h"

namespace {

using BoardTests::BoardScene;
using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Engine::LevelPack::Line;
using Game::HexCell;
using Game::HexUtils::HexPosition;

Cell MakeCell(int id, HexPosition at, HexPosition target, std::vector<Line> lines = {}, bool locked = false) {
    return Cell{id, at.x, at.y, target.x, target.y, std::move(lines), locked};
}

TEST(HexGrid, EmptyAndLoadInOneFrameLeaveOnlyTheNewCellsInLevelOrder) {
    BoardScene board;
    board.Start(BoardScene::Fixture("huge"));
    board.Host().Step();
    const Level tiny = BoardScene::Fixture("tiny");
    board.Start(tiny);
    // The huge board's cells still exist until the end of this frame.
    ASSERT_EQ(board.Grid().HexCells.size(), tiny.Cells.size());
    for (std::size_t i = 0; i < tiny.Cells.size(); ++i) {
        EXPECT_EQ(board.Grid().HexCells[i]->Id, tiny.Cells[i].Id);
        EXPECT_FALSE(board.Grid().HexCells[i]->GetGameObject().DestroyPending());
    }
    board.Host().Step();
    EXPECT_EQ(board.Grid().GetGameObject().Children().size(), tiny.Cells.size());
}

TEST(HexGrid, LevelLinesBecomeOneBasedPathsWithAbsentCentreEdges) {
    BoardScene board;
    board.Grid().LoadGrid(Level{{MakeCell(4, {0, 0}, {0, 0}, {Line{0, 2, 3, -1}, Line{6, 0, -1, 5}})}});
    const HexCell& cell = *board.Grid().HexCells.at(0);
    ASSERT_EQ(cell.PathLines.size(), 2u);
    EXPECT_EQ(cell.PathLines[0].PathNumber, 1);
    EXPECT_EQ(cell.PathLines[0].Layer, 2);
    EXPECT_EQ(cell.PathLines[0].StartingEdge, 3);
    EXPECT_FALSE(cell.PathLines[0].EndingEdge.has_value());
    EXPECT_EQ(cell.PathLines[1].PathNumber, 7);
    EXPECT_FALSE(cell.PathLines[1].StartingEdge.has_value());
    EXPECT_EQ(cell.PathLines[1].EndingEdge, 5);
}

TEST(HexGrid, CellsStandAtTheirStartCentresWithTheirIdsInLevelOrder) {
    BoardScene board;
    board.Grid().LoadGrid(Level{{MakeCell(7, {2, -1}, {0, 0}), MakeCell(8, {0, 0}, {2, -1})}});
    const HexCell& first = *board.Grid().HexCells[0];
    EXPECT_EQ(first.Id, 7);
    EXPECT_EQ(first.HexCoords, (HexPosition{2, -1}));
    EXPECT_EQ(first.Index, 0u);
    EXPECT_EQ(board.Grid().HexCells[1]->Index, 1u);
    EXPECT_EQ(first.GetTransform().LocalPosition(), Game::HexUtils::HexMetrics::GetHexCenter({2, -1}));
    EXPECT_EQ(first.GetGameObject().Name(), "HexCell");
}

TEST(HexGrid, LooksUpOnlyWholeNumberPositionsThatACellHolds) {
    BoardScene board;
    board.Grid().LoadGrid(Level{{MakeCell(0, {0, 0}, {1, 0}), MakeCell(1, {1, 0}, {0, 0})}});
    Game::HexGrid& grid = board.Grid();
    EXPECT_EQ(grid.GetHexCell({0, 0}), grid.HexCells[0]);
    EXPECT_EQ(grid.GetHexCell({1, 0}), grid.HexCells[1]);
    EXPECT_EQ(grid.GetHexCell({0, 1}), nullptr);
    EXPECT_EQ(grid.GetHexCell({0.5f, 0}), nullptr);
    EXPECT_EQ(grid.GetHexCell({1e30f, -1e30f}), nullptr);
    // Within the tolerance of a whole number.
    EXPECT_EQ(grid.GetHexCell({1 + 1e-6f, 0}), grid.HexCells[1]);
}

// The reference: the first cell in list order whose position matches.
HexCell* Walk(const std::vector<HexCell*>& cells, HexPosition position) {
    for (HexCell* cell : cells) {
        if (cell->HexCoords == position) {
            return cell;
        }
    }
    return nullptr;
}

TEST(HexGrid, LookUpsFollowCellsSwappedOnTheirHexCoords) {
    BoardScene board;
    board.Grid().LoadGrid(BoardScene::Fixture("large"));
    Game::HexGrid& grid = board.Grid();
    std::vector<HexCell*>& cells = grid.HexCells;
    std::mt19937 random(5);
    std::uniform_int_distribution<std::size_t> pick(0, cells.size() - 1);
    for (int swap = 0; swap < 40; ++swap) {
        HexCell& a = *cells[pick(random)];
        HexCell& b = *cells[pick(random)];
        const HexPosition aWas = a.HexCoords, bWas = b.HexCoords;
        std::swap(a.HexCoords, b.HexCoords);
        EXPECT_EQ(grid.GetHexCell(aWas.ToVector2()), &b);
        EXPECT_EQ(grid.GetHexCell(bWas.ToVector2()), &a);
        for (int q = -4; q <= 4; ++q) {
            for (int r = -4; r <= 4; ++r) {
                ASSERT_EQ(grid.GetHexCell({float(q), float(r)}), Walk(cells, {q, r})) << q << "," << r;
            }
        }
    }
}

TEST(HexGrid, BoundsReachBackToTheBoardOrigin) {
    BoardScene board;
    board.Grid().LoadGrid(Level{{MakeCell(0, {2, -1}, {2, -1}), MakeCell(1, {3, -1}, {3, -1})}});
    const Game::Bounds bounds = board.Grid().GetBounds();
    EXPECT_FLOAT_EQ(bounds.Min().x, 0);
    EXPECT_FLOAT_EQ(bounds.Max().x, 0.75f * 3 + 0.5f);
    // (2, −1) sits at height 0, (3, −1) half a row down.
    EXPECT_FLOAT_EQ(bounds.Max().y, 0.5f);
    EXPECT_FLOAT_EQ(bounds.Min().y, -0.4330127f - 0.5f);
}

TEST(HexGrid, LockedLevelCellShowsNoBackgroundFromTheStart) {
    BoardScene board;
    board.Grid().LoadGrid(Level{{MakeCell(0, {0, 0}, {0, 0}, {}, true), MakeCell(1, {1, 0}, {1, 0})}});
    const HexCell& locked = *board.Grid().HexCells[0];
    EXPECT_TRUE(locked.ShowsLock());
    EXPECT_FALSE(locked.GetGameObject().FindChild("HexBackground")->ActiveSelf());
    EXPECT_FALSE(board.Grid().HexCells[1]->ShowsLock());
    EXPECT_TRUE(board.Grid().HexCells[1]->GetGameObject().FindChild("HexBackground")->ActiveSelf());
}

TEST(HexGrid, BoardPulsesOnceWhenFinishedAndEmptyingRestoresItsScale) {
    BoardScene board;
    board.Start(BoardScene::SolvedFixture("tiny"));
    board.Host().Step(200);
    board.Grid().StartLevelFinishedAnimation();
    auto* animator = board.Grid().GetComponent<Platform::Animator>();
    board.Host().Step(40);
    EXPECT_EQ(animator->GetCurrentStateName(), "HexGrid_LevelFinished");
    EXPECT_NE(board.Grid().GetTransform().LocalScale().x, 1.0f);
    board.Grid().EmptyGrid();
    EXPECT_EQ(board.Grid().GetTransform().LocalScale(), Platform::Vector3::One());
    board.Host().Step(5);
    // The animator stays off, so nothing pulls the empty board away from scale 1.
    EXPECT_EQ(board.Grid().GetTransform().LocalScale(), Platform::Vector3::One());
    EXPECT_FALSE(animator->Enabled());
}

TEST(HexGrid, EveryCellEmergesAfterALevelStart) {
    BoardScene board;
    board.Start(BoardScene::Fixture("huge"));
    board.Host().Step(1);
    EXPECT_EQ(board.Grid().HexCells.back()->GetTransform().LocalScale().x, 0);
    board.Host().Step(200);
    for (const HexCell* cell : board.Grid().HexCells) {
        EXPECT_FLOAT_EQ(cell->GetTransform().LocalScale().x, 0.99f);
    }
}

}  // namespace
