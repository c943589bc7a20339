#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "hex/GridUtils.h"
#include "levelgen/lib/HexBoard.h"

namespace LevelGen {
namespace {

TEST(HexBoardTest, FindsEachPositionAndNothingAroundIt) {
    // A ragged board with a hole and negative coordinates: the box around it holds positions
    // that are not on it.
    const std::vector<HexPosition> positions{{-3, 2}, {-2, 2}, {0, 0}, {1, -1}, {1, 0}, {2, -2}, {-1, 2}, {0, 1}};
    const HexBoard board(positions);
    ASSERT_EQ(board.Size(), static_cast<int>(positions.size()));
    for (int cell = 0; cell < board.Size(); ++cell) {
        EXPECT_EQ(board.IndexOf(board.PositionOf(cell)), cell);
    }
    for (const HexPosition outside : std::vector<HexPosition>{{-1, 0}, {0, 2}, {2, -1}, {-4, 2}, {3, -2}, {0, -3}}) {
        EXPECT_EQ(board.IndexOf(outside), HexBoard::Outside) << outside.x << ", " << outside.y;
    }
    int shared = 0;
    for (int cell = 0; cell < board.Size(); ++cell) {
        for (int edge = 0; edge < 6; ++edge) {
            const HexPosition across = Game::HexUtils::GridUtils::GetNeighbourCoords(board.PositionOf(cell), edge);
            const bool onBoard = std::find(positions.begin(), positions.end(), across) != positions.end();
            EXPECT_EQ(board.Neighbour(cell, edge) != HexBoard::Outside, onBoard) << cell << " edge " << edge;
            shared += onBoard ? 1 : 0;
        }
    }
    EXPECT_EQ(board.SharedBorderCount(), shared / 2);
}

TEST(HexBoardTest, APositionGivenTwiceIsOneCellAndAnEmptyBoardHasNone) {
    EXPECT_EQ(HexBoard({{0, 0}, {0, 0}, {1, 0}}).Size(), 2);
    const HexBoard empty({});
    EXPECT_EQ(empty.Size(), 0);
    EXPECT_EQ(empty.IndexOf({0, 0}), HexBoard::Outside);
}

TEST(HexBoardTest, RefusesPositionsSpreadFartherThanAnyBoard) {
    EXPECT_THROW(HexBoard({{0, 0}, {2'000'000'000, -2'000'000'000}}), std::invalid_argument);
    EXPECT_THROW(HexBoard({{-2'147'483'647, 0}, {2'147'483'647, 0}, {0, 5}}), std::invalid_argument);
    EXPECT_NO_THROW(HexBoard({{0, 0}, {1000, 1000}}));
}

}  // namespace
}  // namespace LevelGen
