#include "board/HexGridContainer.h"

#include <algorithm>

#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/anim/Tween.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Game {

namespace {
constexpr float QuarterTurnDegrees = 90;

// A panel shown over the board's room gives the board the side of the room it leaves the most of.
void LeaveRoomAround(const Platform::ScreenRect& panel, GridContainerLayout::Screen& screen) {
    const Platform::ScreenRect& safe = screen.SafeArea;
    const float left = safe.x + screen.LeftReserve, right = safe.x + safe.width - screen.RightReserve;
    const float top = safe.y + screen.HeaderHeight + screen.TopReserve;
    const float bottom = safe.y + safe.height - screen.BottomReserve;
    const float panelRight = panel.x + panel.width, panelBottom = panel.y + panel.height;
    if (panel.x >= right || panelRight <= left || panel.y >= bottom || panelBottom <= top) return;
    struct Side {
        float area;
        float* reserve;
        float amount;
    };
    const Side sides[] = {
        {(right - left) * (bottom - panelBottom), &screen.TopReserve, panelBottom - top},
        {(right - left) * (panel.y - top), &screen.BottomReserve, bottom - panel.y},
        {(right - panelRight) * (bottom - top), &screen.LeftReserve, panelRight - left},
        {(panel.x - left) * (bottom - top), &screen.RightReserve, right - panel.x},
    };
    const Side& best = *std::max_element(std::begin(sides), std::end(sides),
                                         [](const Side& a, const Side& b) { return a.area < b.area; });
    *best.reserve += best.amount;
}
}  // namespace

void HexGridContainer::AdjustGridContainer() {
    _roomForFinish = false;
    FitToScreenAgain();
}

// The board shrinks where it stands; it does not turn as well.
void HexGridContainer::LeaveRoomForFinish() {
    _roomForFinish = true;
    if (!Platform::Camera::Main() || HexGrid->HexCells.empty()) return;
    const bool turned = GetTransform().LocalRotation() != 0;
    Apply(GridContainerLayout::Fit({Positions(), ScreenNow(), TrailerLayout, turned}), FinishMoveSeconds);
}

void HexGridContainer::FitToScreenAgain() {
    Platform::Transform& transform = GetTransform();
    Platform::Tween::Kill(transform);
    transform.SetLocalScale(Platform::Vector3::One());
    transform.SetLocalPosition({});
    transform.SetLocalRotation(0);
    // An empty board has no size to fit.
    if (!Platform::Camera::Main() || HexGrid->HexCells.empty()) return;
    Apply(Layout(), 0);
}

GridContainerLayout::Result HexGridContainer::Layout() const {
    return GridContainerLayout::Fit({Positions(), ScreenNow(), TrailerLayout});
}

void HexGridContainer::Apply(const GridContainerLayout::Result& layout, float seconds) {
    const Platform::Camera& camera = *Platform::Camera::Main();
    const float scale = layout.PixelsPerUnit / camera.PixelsPerUnit();
    const Platform::Vector3 origin = camera.ScreenToWorldPoint(layout.Origin);
    Platform::Transform& transform = GetTransform();
    transform.SetLocalRotation(layout.QuarterTurn ? QuarterTurnDegrees : 0);
    if (seconds > 0) {
        Platform::Tween::Scale(transform, {scale, scale, 1}, seconds);
        Platform::Tween::MoveLocal(transform, {origin.x, origin.y, 0}, seconds);
        return;
    }
    transform.SetLocalScale({scale, scale, 1});
    transform.SetLocalPosition({origin.x, origin.y, 0});
}

// The header, the card and the button are measured where they stand now, so the fit follows
// the safe area they were placed in.
GridContainerLayout::Screen HexGridContainer::ScreenNow() const {
    GridContainerLayout::Screen screen{float(Platform::Screen::Width()), float(Platform::Screen::Height()),
                                       Platform::Screen::SafeArea()};
    if (HeaderRect) {
        const Platform::ScreenRect header = HeaderRect->GetScreenRect();
        screen.HeaderHeight = std::max(0.0f, header.y + header.height - screen.SafeArea.y);
    }
    if (!_roomForFinish) return screen;
    for (const auto& panel : {FinishCardRect, NextButtonRect})
        if (panel) LeaveRoomAround(panel->GetScreenRect(), screen);
    return screen;
}

std::vector<HexUtils::HexPosition> HexGridContainer::Positions() const {
    std::vector<HexUtils::HexPosition> positions;
    positions.reserve(HexGrid->HexCells.size());
    for (const HexCell* cell : HexGrid->HexCells) positions.push_back(cell->HexCoords);
    return positions;
}

}  // namespace Game
