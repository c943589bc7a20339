#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

// Where an interface element sits in its parent, in canvas units (y up).
struct UiLayout {
    Platform::Vector2 anchorMin{0.5f, 0.5f};
    Platform::Vector2 anchorMax{0.5f, 0.5f};
    Platform::Vector2 pivot{0.5f, 0.5f};
    Platform::Vector2 size{100, 100};
    Platform::Vector2 position;

    // Stretched over the whole parent, less `inset` on every side.
    static UiLayout Fill(float inset = 0);
};

// Small helpers that keep builders of interfaces (scenes, stand-in SDK screens) readable.
class UiBuilder {
public:
    static Platform::RectTransform& Place(Platform::GameObject& object, const UiLayout& layout);
    static Platform::GameObject& Element(Platform::GameObject& parent, const std::string& name, const UiLayout& layout);
    static Platform::Image& Image(Platform::GameObject& parent, const std::string& name, const UiLayout& layout,
                                  Platform::Color color);
    static Platform::Text& Label(Platform::GameObject& parent, const std::string& name, const UiLayout& layout,
                                 const std::string& text, float fontSize, Platform::Color color, bool bold = false);
};

}  // namespace Platform
