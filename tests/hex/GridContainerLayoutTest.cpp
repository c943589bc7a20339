#include <gtest/gtest.h>

#include <cmath>

#include "hex/GridContainerLayout.h"
#include "hex/HexMetrics.h"

namespace {

using Game::GridContainerLayout;
using Game::GridSize;
using Game::HexUtils::HexPosition;
using Platform::ScreenRect;
using Screen = GridContainerLayout::Screen;

constexpr float Margin = GridContainerLayout::Margin;

Screen Plain(float width, float height) { return Screen::WithGameHeader(width, height, {0, 0, width, height}); }

// A board `columns` wide and `rows` high: whole columns q = 0.., each r = 0.. down.
std::vector<HexPosition> Block(int columns, int rows) {
    std::vector<HexPosition> positions;
    for (int q = 0; q < columns; ++q)
        for (int r = 0; r < rows; ++r) positions.push_back({q, r - q / 2});
    return positions;
}

struct PixelBox {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

// Every corner of every cell, on the screen.
PixelBox CornersOf(const GridContainerLayout::Result& layout, const std::vector<HexPosition>& positions) {
    PixelBox box;
    for (const HexPosition position : positions) {
        const auto centre = Game::HexUtils::HexMetrics::GetHexCenter(position);
        for (const auto corner : Game::HexUtils::HexMetrics::GetCorners()) {
            const Platform::Vector2 pixel = layout.PixelOf((centre + corner).XY());
            box = {std::min(box.left, pixel.x), std::min(box.top, pixel.y), std::max(box.right, pixel.x),
                   std::max(box.bottom, pixel.y)};
        }
    }
    return box;
}

void ExpectInsideTheRoom(const PixelBox& box, const Screen& screen) {
    const ScreenRect& safe = screen.SafeArea;
    constexpr float Slack = 1e-3f;
    EXPECT_GE(box.left, safe.x + screen.LeftReserve + Margin - Slack);
    EXPECT_LE(box.right, safe.x + safe.width - screen.RightReserve - Margin + Slack);
    EXPECT_GE(box.top, safe.y + screen.HeaderHeight + screen.TopReserve + Margin - Slack);
    EXPECT_LE(box.bottom, safe.y + safe.height - screen.BottomReserve - Margin + Slack);
}

TEST(GridContainerLayout, SmallBoardsKeepAShareUpToFiveColumnsAndRows) {
    EXPECT_FLOAT_EQ(GridContainerLayout::WidthShare({6, 6}), 1.0f);
    EXPECT_FLOAT_EQ(GridContainerLayout::WidthShare({5, 6}), 0.86f);
    EXPECT_FLOAT_EQ(GridContainerLayout::HeightShare({6, 6}), 1.0f);
    EXPECT_FLOAT_EQ(GridContainerLayout::HeightShare({6, 5}), 0.86f);
}

// 11 columns of 11 rows: 8.5 units wide, the width decides on a phone held upright and fills
// the screen less its two margins.
TEST(GridContainerLayout, WideBoardFillsTheWidthLessTheMargins) {
    const auto positions = Block(11, 11);
    const auto layout = GridContainerLayout::Fit({positions, Plain(540, 960)});
    EXPECT_FLOAT_EQ(layout.PixelsPerUnit, (540 - 2 * Margin) / 8.5f);
    EXPECT_FALSE(layout.QuarterTurn);
}

TEST(GridContainerLayout, OneCellIsCappedAtAQuarterOfTheShorterSide) {
    const std::vector<HexPosition> one{{0, 0}};
    for (const auto& [width, height] : {std::pair{540.0f, 960.0f}, std::pair{960.0f, 540.0f}}) {
        const auto layout = GridContainerLayout::Fit({one, Plain(width, height)});
        EXPECT_FLOAT_EQ(layout.PixelsPerUnit, 0.25f * 540) << width;
        // On the screen's middle: it fills too little of the height to be moved off it.
        EXPECT_FLOAT_EQ(layout.CentreOf({0, 0}).x, width / 2);
        EXPECT_FLOAT_EQ(layout.CentreOf({0, 0}).y, height / 2);
    }
}

TEST(GridContainerLayout, TrailerFillsTheWholeWidthUncappedAndUnmoved) {
    const std::vector<HexPosition> one{{0, 0}};
    const auto layout = GridContainerLayout::Fit({one, Plain(540, 960), true});
    EXPECT_FLOAT_EQ(layout.PixelsPerUnit, 540);
    const auto tall = Block(1, 10);
    const auto filled = GridContainerLayout::Fit({tall, Plain(540, 960), true});
    const PixelBox box = CornersOf(filled, tall);
    EXPECT_NEAR((box.top + box.bottom) / 2, 480, 0.01f);
    EXPECT_NEAR(box.bottom - box.top, 0.9f * 960 * (10 * 0.8660254f) / (10 * 0.8660254f - 0.8660254f + 1), 0.01f);
}

// A tall board fills the height below the header and sits in the middle of that room.
TEST(GridContainerLayout, BoardFillingItsHeightSitsInTheMiddleOfItsRoom) {
    const auto tall = Block(1, 10);
    const Screen screen = Plain(540, 960);
    const auto layout = GridContainerLayout::Fit({tall, screen});
    const float roomTop = screen.HeaderHeight + Margin, roomBottom = 960 - Margin;
    const float top = layout.PixelOf({0, 0.5f}).y;
    const float bottom = layout.PixelOf({0, -0.8660254f * 9 - 0.5f}).y;
    EXPECT_NEAR(top, roomTop, 0.01f);
    EXPECT_NEAR(bottom, roomBottom, 0.01f);
}

// A board a little lower than its room would reach into the header if it were centred on the
// screen: it is kept below it.
TEST(GridContainerLayout, BoardCentredOnTheScreenIsKeptBelowTheHeader) {
    const auto board = Block(11, 5);
    Screen screen = Plain(540, 960);
    screen.HeaderHeight = 400;
    const auto layout = GridContainerLayout::Fit({board, screen});
    const PixelBox box = CornersOf(layout, board);
    EXPECT_LT(480 - (box.bottom - box.top) / 2, 400 + Margin) << "centred, it would reach into the header";
    ExpectInsideTheRoom(box, screen);
}

// Notch, home bar, rounded corners on the side of a turned phone: the room is the safe area.
TEST(GridContainerLayout, BoardsStayInsideTheSafeAreaBelowTheHeader) {
    struct Case {
        float width, height;
        ScreenRect safe;
    };
    const Case cases[] = {
        {390, 844, {0, 47, 390, 763}}, {390, 844, {0, 0, 390, 844}},  {320, 568, {0, 20, 320, 548}},
        {844, 390, {47, 0, 750, 369}}, {430, 932, {0, 59, 430, 839}}, {360, 800, {10, 30, 340, 740}},
    };
    for (const Case& c : cases) {
        for (const auto& board : {Block(11, 11), Block(3, 12), Block(14, 4), Block(1, 1), Block(7, 9)}) {
            const Screen screen = Screen::WithGameHeader(c.width, c.height, c.safe);
            const auto layout = GridContainerLayout::Fit({board, screen});
            SCOPED_TRACE(std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)) + " " +
                         std::to_string(board.size()) + " cells");
            ExpectInsideTheRoom(CornersOf(layout, board), screen);
        }
    }
}

// Above and below the board on an upright phone, beside it on a turned one.
TEST(GridContainerLayout, ReservesKeepTheBoardClearOfTheFinishCardAndButton) {
    const auto board = Block(9, 11);
    Screen upright = Screen::WithGameHeader(390, 844, {0, 47, 390, 763});
    upright.TopReserve = 90;
    upright.BottomReserve = 110;
    ExpectInsideTheRoom(CornersOf(GridContainerLayout::Fit({board, upright}), board), upright);
    Screen turned = Screen::WithGameHeader(844, 390, {47, 0, 750, 369});
    turned.RightReserve = 300;
    ExpectInsideTheRoom(CornersOf(GridContainerLayout::Fit({board, turned}), board), turned);
}

// A board taller than wide on a landscape screen stands across it, turned, with bigger cells;
// one wider than tall stays as it is.
TEST(GridContainerLayout, LandscapeTurnsTheBoardWhenItsCellsGrow) {
    const Screen screen = Plain(844, 390);
    const auto tall = Block(5, 12);
    const auto turned = GridContainerLayout::Fit({tall, screen});
    EXPECT_TRUE(turned.QuarterTurn);
    ExpectInsideTheRoom(CornersOf(turned, tall), screen);
    const auto wide = Block(14, 4);
    EXPECT_FALSE(GridContainerLayout::Fit({wide, screen}).QuarterTurn);
    EXPECT_FALSE(GridContainerLayout::Fit({tall, Plain(390, 844)}).QuarterTurn);
}

// A finished level's board shrinks clear of its card without turning on top of that.
TEST(GridContainerLayout, AGivenTurnIsKept) {
    Screen screen = Plain(844, 390);
    const auto tall = Block(5, 12);
    ASSERT_TRUE(GridContainerLayout::Fit({tall, screen}).QuarterTurn);
    screen.RightReserve = 500;
    const auto kept = GridContainerLayout::Fit({tall, screen, false, true});
    EXPECT_TRUE(kept.QuarterTurn);
    ExpectInsideTheRoom(CornersOf(kept, tall), screen);
    EXPECT_FALSE(GridContainerLayout::Fit({tall, screen, false, false}).QuarterTurn);
}

// A quarter turn counter-clockwise: the board's +x points up the screen, its +y to the left.
TEST(GridContainerLayout, TurnedPixelsFollowTheTurn) {
    GridContainerLayout::Result layout{10, {100, 200}, true};
    EXPECT_EQ(layout.PixelOf({1, 0}), Platform::Vector2(100, 190));
    EXPECT_EQ(layout.PixelOf({0, 1}), Platform::Vector2(90, 200));
}

TEST(GridContainerLayout, TheHeaderKeepsItsPortraitHeightOnALandscapeScreen) {
    EXPECT_FLOAT_EQ(GridContainerLayout::HeaderPixels(844, 390), GridContainerLayout::HeaderPixels(390, 844));
    for (const auto& [width, height] : {std::pair{844.0f, 390.0f}, std::pair{1920.0f, 1080.0f},
                                        std::pair{320.0f, 568.0f}, std::pair{2560.0f, 1080.0f}})
        EXPECT_LE(GridContainerLayout::HeaderPixels(width, height), 0.15f * height) << width << "x" << height;
}

TEST(GridContainerLayout, CellSizeIsFlatSideToFlatSide) {
    const GridContainerLayout::Result layout{100, {}, false};
    EXPECT_NEAR(layout.CellSize(), 100 * std::sqrt(3.0f) / 2, 1e-3f);
}

}  // namespace
