#include "menus/ScreenSafeArea.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {

Platform::RectTransform& Border(Platform::GameObject& borders, const char* name) {
    return *borders.FindChild(name)->GetComponent<Platform::RectTransform>();
}

}  // namespace

ScreenSafeArea* ScreenSafeArea::Get() {
    Platform::GameObject* object = Platform::GameObject::Find("ScreenSafeArea");
    return object ? object->GetComponent<ScreenSafeArea>() : nullptr;
}

ScreenSafeArea::Area ScreenSafeArea::DeviceSafeArea() {
    const Platform::ScreenRect area = Platform::Screen::SafeArea();
    const float fromBottom = static_cast<float>(Platform::Screen::Height()) - (area.y + area.height);
    return {area.x, fromBottom, area.width, area.height};
}

void ScreenSafeArea::Awake() {
    if (!Override) SafeArea = DeviceSafeArea();
    _borders = GetGameObject().FindChild("Borders");
    if (ShowBorders) ResizeAndShowBorders();
    CalculateMinAndMax();
}

// The border panels sit on a canvas in screen pixels, anchored and pivoted at its lower-left
// corner; "Bottom" and "Left" stay at the origin.
void ScreenSafeArea::ResizeAndShowBorders() {
    const auto width = static_cast<float>(Platform::Screen::Width());
    const auto height = static_cast<float>(Platform::Screen::Height());
    const float top = SafeArea.y + SafeArea.height;
    const float right = SafeArea.x + SafeArea.width;
    _borders->SetActive(true);
    Border(*_borders, "Bottom").SizeDelta = {width, SafeArea.y};
    Border(*_borders, "Left").SizeDelta = {SafeArea.x, height};
    Platform::RectTransform& topBorder = Border(*_borders, "Top");
    topBorder.AnchoredPosition = {0, top};
    topBorder.SizeDelta = {width, height - top};
    Platform::RectTransform& rightBorder = Border(*_borders, "Right");
    rightBorder.AnchoredPosition = {right, 0};
    rightBorder.SizeDelta = {width - right, height};
}

void ScreenSafeArea::CalculateMinAndMax() {
    const auto width = static_cast<float>(Platform::Screen::Width());
    const auto height = static_cast<float>(Platform::Screen::Height());
    Min = {SafeArea.x / width, SafeArea.y / height};
    Max = {(SafeArea.x + SafeArea.width) / width, (SafeArea.y + SafeArea.height) / height};
}

}  // namespace Engine
