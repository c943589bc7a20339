#include "hex/GridContainerLayout.h"

#include <algorithm>

#include "hex/HexMetrics.h"

namespace Game {

namespace {

constexpr std::int32_t SmallBoardLines = 5;
constexpr float SmallBoardShare = 0.86f;
constexpr float TrailerHeightShare = 0.9f;
constexpr float HexWidthCap = 0.25f;
constexpr float NearlyFullShare = 0.9f;
constexpr float FlatToFlat = 0.8660254f;

Platform::Vector2 Turned(Platform::Vector2 point, bool quarterTurn) {
    return quarterTurn ? Platform::Vector2{-point.y, point.x} : point;
}

}  // namespace

GridContainerLayout::Screen GridContainerLayout::Screen::WithGameHeader(float width, float height,
                                                                        Platform::ScreenRect safeArea) {
    return {width, height, safeArea, HeaderPixels(width, height)};
}

Platform::Vector2 GridContainerLayout::Result::PixelOf(Platform::Vector2 boardPoint) const {
    const Platform::Vector2 point = Turned(boardPoint, QuarterTurn);
    return {Origin.x + PixelsPerUnit * point.x, Origin.y - PixelsPerUnit * point.y};
}

Platform::Vector2 GridContainerLayout::Result::CentreOf(HexUtils::HexPosition position) const {
    return PixelOf(HexUtils::HexMetrics::GetHexCenter(position).XY());
}

float GridContainerLayout::Result::CellSize() const { return FlatToFlat * PixelsPerUnit; }

float GridContainerLayout::HeaderPixels(float width, float height) {
    return HeaderUnits * std::min(width, height) / InterfaceShortSide;
}

float GridContainerLayout::WidthShare(GridSize size) { return size.Columns > SmallBoardLines ? 1.0f : SmallBoardShare; }

float GridContainerLayout::HeightShare(GridSize size) { return size.Rows > SmallBoardLines ? 1.0f : SmallBoardShare; }

// A landscape screen may show the board turned, its columns standing across the screen's height.
GridContainerLayout::Result GridContainerLayout::Fit(const Input& input) {
    if (input.TrailerRecorderPresent) return FitTrailer(input);
    if (input.QuarterTurn) return FitStanding(input, *input.QuarterTurn);
    const Result standing = FitStanding(input, false);
    if (input.Screen.Width <= input.Screen.Height) return standing;
    const Result turned = FitStanding(input, true);
    return turned.PixelsPerUnit > standing.PixelsPerUnit ? turned : standing;
}

// The recording fills its frame: the whole width, nine tenths of the height, centred, whatever
// the board's size.
GridContainerLayout::Result GridContainerLayout::FitTrailer(const Input& input) {
    const Extent extent = ExtentOf(input.Positions, false);
    const float width = input.Screen.Width, height = input.Screen.Height;
    const float scale = std::min(width / extent.Size().x, TrailerHeightShare * height / extent.Size().y);
    return Place(extent, scale, {width / 2, height / 2}, false);
}

GridContainerLayout::Result GridContainerLayout::FitStanding(const Input& input, bool quarterTurn) {
    const Screen& screen = input.Screen;
    const Box room = Room(screen);
    GridSize size = GridSize::Of(input.Positions);
    if (quarterTurn) std::swap(size.Columns, size.Rows);
    const Extent extent = ExtentOf(input.Positions, quarterTurn);
    // One hex never grows wider than a quarter of the screen's shorter side.
    const float scale = std::max(0.0f, std::min({WidthShare(size) * room.Width() / extent.Size().x,
                                                 HeightShare(size) * room.Height() / extent.Size().y,
                                                 HexWidthCap * std::min(screen.Width, screen.Height)}));
    const float height = extent.Size().y * scale;
    const float roomMiddle = (room.Top + room.Bottom) / 2;
    // A board that nearly fills its room sits in the middle of it; a smaller one on the middle of
    // the safe area, as far as it stays inside its room.
    float middle = roomMiddle;
    const float highest = room.Top + height / 2, lowest = room.Bottom - height / 2;
    if (height < NearlyFullShare * HeightShare(size) * room.Height() && highest <= lowest)
        middle = std::clamp(screen.SafeArea.y + screen.SafeArea.height / 2, highest, lowest);
    return Place(extent, scale, {(room.Left + room.Right) / 2, middle}, quarterTurn);
}

GridContainerLayout::Box GridContainerLayout::Room(const Screen& screen) {
    const Platform::ScreenRect& safe = screen.SafeArea;
    return {safe.x + screen.LeftReserve + Margin, safe.y + screen.HeaderHeight + screen.TopReserve + Margin,
            safe.x + safe.width - screen.RightReserve - Margin, safe.y + safe.height - screen.BottomReserve - Margin};
}

// Each cell counts as a unit square about its centre, and the board's own origin is always
// inside the box.
GridContainerLayout::Extent GridContainerLayout::ExtentOf(const std::vector<HexUtils::HexPosition>& positions,
                                                          bool quarterTurn) {
    Extent extent;
    for (const HexUtils::HexPosition position : positions) {
        const Platform::Vector2 centre = Turned(HexUtils::HexMetrics::GetHexCenter(position).XY(), quarterTurn);
        extent.Min = {std::min(extent.Min.x, centre.x - 0.5f), std::min(extent.Min.y, centre.y - 0.5f)};
        extent.Max = {std::max(extent.Max.x, centre.x + 0.5f), std::max(extent.Max.y, centre.y + 0.5f)};
    }
    return extent;
}

// The box's centre lands on `centre`.
GridContainerLayout::Result GridContainerLayout::Place(const Extent& extent, float pixelsPerUnit,
                                                       Platform::Vector2 centre, bool quarterTurn) {
    const Platform::Vector2 box = extent.Centre();
    return {pixelsPerUnit, {centre.x - pixelsPerUnit * box.x, centre.y + pixelsPerUnit * box.y}, quarterTurn};
}

}  // namespace Game
