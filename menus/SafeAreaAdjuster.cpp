#include "menus/SafeAreaAdjuster.h"

#include <algorithm>

#include "menus/ScreenSafeArea.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

// A screen opened without the engine scene (a tool or a test) knows no safe area and keeps
// its anchors.
void SafeAreaAdjuster::Awake() {
    _rect = GetComponent<Platform::RectTransform>();
    _screenSafeArea = ScreenSafeArea::Get();
    if (!_rect || !_screenSafeArea) return;
    const Platform::Vector2 min = _screenSafeArea->Min;
    const Platform::Vector2 max = _screenSafeArea->Max;
    _rect->AnchorMin = {std::max(_rect->AnchorMin.x, min.x), std::max(_rect->AnchorMin.y, min.y)};
    _rect->AnchorMax = {std::min(_rect->AnchorMax.x, max.x), std::min(_rect->AnchorMax.y, max.y)};
}

}  // namespace Engine
