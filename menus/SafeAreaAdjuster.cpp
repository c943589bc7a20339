#include "menus/SafeAreaAdjuster.h"

#include <algorithm>

#include "menus/ScreenSafeArea.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void SafeAreaAdjuster::Awake() {
    _rect = GetComponent<Platform::RectTransform>();
    if (!_rect) return;
    _builtMin = _rect->AnchorMin;
    _builtMax = _rect->AnchorMax;
    Apply();
}

// A screen opened without the engine scene (a tool or a test) knows no safe area and keeps
// its anchors.
void SafeAreaAdjuster::Apply() {
    const ScreenSafeArea* safeArea = ScreenSafeArea::Get();
    if (!_rect || !safeArea) return;
    const Platform::Vector2 min = safeArea->Min;
    const Platform::Vector2 max = safeArea->Max;
    // Each anchor is brought into the safe area: an edge-pinned element (both anchors at the top,
    // say) moves inside it whole instead of losing height.
    const auto inside = [&](Platform::Vector2 anchor) {
        return Platform::Vector2{std::clamp(anchor.x, min.x, max.x), std::clamp(anchor.y, min.y, max.y)};
    };
    _rect->AnchorMin = inside(_builtMin);
    _rect->AnchorMax = inside(_builtMax);
}

void SafeAreaAdjuster::ApplyUnder(const Platform::GameObject& root) {
    for (SafeAreaAdjuster* adjuster : root.GetComponentsInChildren<SafeAreaAdjuster>(true)) adjuster->Apply();
}

}  // namespace Engine
