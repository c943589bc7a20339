#include "board/HexGridContainer.h"

#include <algorithm>

#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "hex/GridContainerLayout.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Game {

void HexGridContainer::Awake() {
    if (Platform::GameObject* canvas = Platform::GameObject::Find("Canvas")) {
        _canvas = canvas->GetComponent<Platform::Canvas>();
    }
}

void HexGridContainer::AdjustGridContainer() {
    Platform::Transform& transform = GetTransform();
    transform.SetLocalScale(Platform::Vector3::One());
    transform.SetLocalPosition({});
    const Platform::Camera* camera = Platform::Camera::Main();
    // An empty board has no size to fit.
    if (!camera || HexGrid->HexCells.empty()) {
        return;
    }
    const Bounds bounds = HexGrid->GetBounds();
    const float viewHeight = 2 * camera->OrthographicSize;
    const GridContainerLayout::Result layout = GridContainerLayout::Fit({
        .Size = GetGridSize(),
        .BoundsCentre = bounds.Centre.XY(),
        .BoundsExtents = bounds.Extents.XY(),
        .HeaderRatio = CalculateHeaderRatio(),
        .ViewWidth = viewHeight * camera->Aspect(),
        .ViewHeight = viewHeight,
        .TrailerRecorderPresent = TrailerLayout,
    });
    transform.SetLocalScale({layout.Scale, layout.Scale, 1});
    transform.SetLocalPosition(layout.LocalPosition);
}

GridSize HexGridContainer::GetGridSize() const {
    std::vector<HexUtils::HexPosition> positions;
    positions.reserve(HexGrid->HexCells.size());
    for (const HexCell* cell : HexGrid->HexCells) {
        positions.push_back(cell->HexCoords);
    }
    return GridSize::Of(positions);
}

float HexGridContainer::CalculateHeaderRatio() const {
    if (!HeaderRect || !_canvas) {
        return 0;
    }
    // The share of the screen from its top edge down to the header's lower edge: the header's own
    // height, and the margin above it when a notch has pushed it down into the safe area.
    const float canvasHeight = _canvas->Size().y;
    if (canvasHeight <= 0) return 0;
    return std::clamp((canvasHeight - HeaderRect->GetWorldRect().y) / canvasHeight, 0.0f, 1.0f);
}

}  // namespace Game
