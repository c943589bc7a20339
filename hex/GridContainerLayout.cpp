#include "hex/GridContainerLayout.h"

#include <algorithm>

namespace Game {

namespace {

constexpr std::int32_t SmallBoardLines = 5;
constexpr float SmallBoardShare = 0.86f;
constexpr float TrailerHeightShare = 0.9f;
constexpr float HexWidthCap = 0.25f;
constexpr float NearlyFullShare = 0.9f;

}  // namespace

GridContainerLayout::Result GridContainerLayout::Fit(const Input& input) {
    const float scale = Scale(input);
    const float offset = VerticalOffset(input, scale);
    // The offset is a share of the view, already in world units: it is not scaled with the
    // board, or a board scaled far from 1 would slide under the header or off the bottom.
    return {scale, Platform::Vector3(-scale * input.BoundsCentre.x, offset - scale * input.BoundsCentre.y, 0)};
}

float GridContainerLayout::HeightShare(const Input& input) {
    if (input.TrailerRecorderPresent) {
        return TrailerHeightShare;
    }
    const float belowHeader = 1 - input.HeaderRatio;
    return input.Size.Rows > SmallBoardLines ? belowHeader : belowHeader * SmallBoardShare;
}

float GridContainerLayout::WidthShare(const Input& input) {
    return input.Size.Columns > SmallBoardLines || input.TrailerRecorderPresent ? 1.0f : SmallBoardShare;
}

float GridContainerLayout::Scale(const Input& input) {
    const float boundsWidth = 2 * input.BoundsExtents.x;
    const float boundsHeight = 2 * input.BoundsExtents.y;
    const float scale = std::min(WidthShare(input) * input.ViewWidth / boundsWidth,
                                 HeightShare(input) * input.ViewHeight / boundsHeight);
    // One hex never grows wider than a quarter of the view, except in the trailer.
    return input.TrailerRecorderPresent ? scale : std::min(scale, HexWidthCap * input.ViewWidth);
}

float GridContainerLayout::VerticalOffset(const Input& input, float scale) {
    if (input.TrailerRecorderPresent) {
        return 0;
    }
    const float filledShare = 2 * input.BoundsExtents.y * scale / input.ViewHeight;
    return filledShare >= NearlyFullShare * HeightShare(input) ? -0.5f * input.HeaderRatio * input.ViewHeight : 0;
}

}  // namespace Game
