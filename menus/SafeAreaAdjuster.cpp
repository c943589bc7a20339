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
    // Each anchor is brought into the safe area: an edge-pinned element (both anchors at the top,
    // say) moves inside it whole instead of losing height.
    const auto inside = [&](Platform::Vector2 anchor) {
        return Platform::Vector2{std::clamp(anchor.x, min.x, max.x), std::clamp(anchor.y, min.y, max.y)};
    };
    _rect->AnchorMin = inside(_rect->AnchorMin);
    _rect->AnchorMax = inside(_rect->AnchorMax);
}

}  // namespace Engine
