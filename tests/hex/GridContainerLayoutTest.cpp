#include <gtest/gtest.h>

#include "hex/GridContainerLayout.h"

namespace {

using Game::GridContainerLayout;
using Game::GridSize;

constexpr float ViewHeight = 10;
constexpr float ViewWidth = ViewHeight * 540.0f / 960.0f;
constexpr float HeaderRatio = 0.1f;

GridContainerLayout::Input Board(GridSize size, Platform::Vector2 centre, Platform::Vector2 extents,
                                 bool trailer = false, float viewHeight = ViewHeight) {
    return {size, centre, extents, HeaderRatio, viewHeight * ViewWidth / ViewHeight, viewHeight, trailer};
}

TEST(GridContainerLayout, SmallBoardsKeepAMarginUpToFiveColumnsAndRows) {
    struct Case {
        GridSize size;
        float widthShare;
        float heightShare;
    };
    for (const Case& c : {Case{{6, 6}, 1.0f, 0.9f}, Case{{5, 6}, 0.86f, 0.9f}, Case{{6, 5}, 1.0f, 0.9f * 0.86f},
                          Case{{5, 5}, 0.86f, 0.9f * 0.86f}}) {
        const auto input = Board(c.size, {}, {3, 3});
        EXPECT_FLOAT_EQ(GridContainerLayout::WidthShare(input), c.widthShare) << c.size.Columns;
        EXPECT_FLOAT_EQ(GridContainerLayout::HeightShare(input), c.heightShare) << c.size.Rows;
    }
}

TEST(GridContainerLayout, TrailerUsesFixedSharesWhateverTheHeaderAndSize) {
    for (const GridSize size : {GridSize{1, 1}, GridSize{5, 5}, GridSize{11, 11}}) {
        const auto input = Board(size, {}, {3, 3}, true);
        EXPECT_FLOAT_EQ(GridContainerLayout::WidthShare(input), 1.0f);
        EXPECT_FLOAT_EQ(GridContainerLayout::HeightShare(input), 0.9f);
    }
}

TEST(GridContainerLayout, WideBoardFillsItsWidthShare) {
    // 11 columns 8.5 wide, 9.66 high: the width decides on a portrait view.
    const auto layout = GridContainerLayout::Fit(Board({11, 11}, {0, 0}, {4.25f, 4.83f}));
    EXPECT_FLOAT_EQ(layout.Scale, ViewWidth / 8.5f);
}

TEST(GridContainerLayout, OneCellIsCappedAtAQuarterOfTheViewWidth) {
    const auto input = Board({1, 1}, {0, 0}, {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(GridContainerLayout::Fit(input).Scale, 0.25f * ViewWidth);
    auto trailer = input;
    trailer.TrailerRecorderPresent = true;
    // Uncapped: the full view width, narrower than 0.9 of the height.
    EXPECT_FLOAT_EQ(GridContainerLayout::Fit(trailer).Scale, ViewWidth);
}

TEST(GridContainerLayout, BoardCentreLandsOnTheViewCentreWithoutOffset) {
    const auto layout = GridContainerLayout::Fit(Board({11, 11}, {1.5f, -2.0f}, {4.25f, 4.83f}));
    EXPECT_FLOAT_EQ(layout.LocalPosition.x + layout.Scale * 1.5f, 0);
    EXPECT_FLOAT_EQ(layout.LocalPosition.y + layout.Scale * -2.0f, 0);
}

// One column of 10 rows: 1 wide, 8.79 high, so the height decides and the board fills its
// height share. In a view 20 units high it is scaled by about 2: an offset scaled with the board
// would push it a whole unit off the bottom.
struct TallBoard {
    Platform::Vector2 centre{0, -3.897f};
    Platform::Vector2 extents{0.5f, 4.397f};
    GridSize size{1, 10};
    float viewHeight = 20;
};

TEST(GridContainerLayout, BoardFillingItsHeightMovesDownByHalfTheHeader) {
    const TallBoard board;
    const auto layout =
        GridContainerLayout::Fit(Board(board.size, board.centre, board.extents, false, board.viewHeight));
    ASSERT_GT(layout.Scale, 1.5f);
    const float centreY = layout.LocalPosition.y + layout.Scale * board.centre.y;
    EXPECT_FLOAT_EQ(centreY, -0.5f * HeaderRatio * board.viewHeight);
    // So it sits between the header's lower edge and the bottom of the view.
    const float top = centreY + layout.Scale * board.extents.y;
    const float bottom = centreY - layout.Scale * board.extents.y;
    EXPECT_LE(top, board.viewHeight / 2 - HeaderRatio * board.viewHeight + 1e-4f);
    EXPECT_GE(bottom, -board.viewHeight / 2 - 1e-4f);
}

TEST(GridContainerLayout, TrailerNeverOffsetsTheBoard) {
    const TallBoard board;
    const auto layout =
        GridContainerLayout::Fit(Board(board.size, board.centre, board.extents, true, board.viewHeight));
    EXPECT_FLOAT_EQ(layout.LocalPosition.y + layout.Scale * board.centre.y, 0);
}

}  // namespace
