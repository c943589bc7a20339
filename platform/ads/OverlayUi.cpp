#include "platform/ads/OverlayUi.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

GameObject& OverlayUi::CreateCanvas(GameObject& parent, const std::string& name, int sortOrder) {
    GameObject& object = parent.CreateChild(name);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.MatchWidthOrHeight = 0.5f;
    canvas.SetSortOrder(sortOrder);
    return object;
}

GameObject& OverlayUi::Element(GameObject& parent, const std::string& name, const Box& box) {
    GameObject& object = parent.CreateChild(name);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.AnchorMin = box.anchorMin;
    rect.AnchorMax = box.anchorMax;
    rect.SizeDelta = box.size;
    rect.AnchoredPosition = box.position;
    return object;
}

Image& OverlayUi::Panel(GameObject& parent, const std::string& name, const Box& box, Color color) {
    Image& image = Element(parent, name, box).AddComponent<Image>();
    image.Color = color;
    return image;
}

Text& OverlayUi::Label(GameObject& parent, const std::string& name, const Box& box, const std::string& text,
                       float fontSize, Color color, bool bold) {
    Text& label = Element(parent, name, box).AddComponent<Text>();
    label.SetText(text);
    label.FontSize = fontSize;
    label.Color = color;
    label.Bold = bold;
    label.RaycastTarget = false;
    return label;
}

Button& OverlayUi::TextButton(GameObject& parent, const std::string& name, const Box& box, const std::string& text,
                              Color color) {
    Image& background = Panel(parent, name, box, color);
    Label(background.GetGameObject(), "Label", Fill(), text, 46, Color::White(), true);
    return background.GetGameObject().AddComponent<Button>();
}

void OverlayUi::TestMarker(GameObject& parent, const std::string& text) {
    Image& strip = Panel(parent, "TestMarker", TopStrip(110), Marker);
    Label(strip.GetGameObject(), "Label", Fill(), text, 46, Ink, true);
}

}  // namespace Platform
