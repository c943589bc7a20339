#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Scenes {

// Where an interface element sits in its parent, in canvas units (y up).
struct Layout {
    Platform::Vector2 anchorMin{0.5f, 0.5f};
    Platform::Vector2 anchorMax{0.5f, 0.5f};
    Platform::Vector2 pivot{0.5f, 0.5f};
    Platform::Vector2 size{100, 100};
    Platform::Vector2 position;

    // Stretched over the whole parent, less `inset` on every side.
    static Layout Fill(float inset = 0);
};

// Small helpers that keep the scene builders readable.
class UiBuilder {
public:
    static Platform::RectTransform& Place(Platform::GameObject& object, const Layout& layout);
    static Platform::GameObject& Element(Platform::GameObject& parent, const std::string& name, const Layout& layout);
    static Platform::Image& Image(Platform::GameObject& parent, const std::string& name, const Layout& layout,
                                  Platform::Color color);
    static Platform::Text& Label(Platform::GameObject& parent, const std::string& name, const Layout& layout,
                                 const std::string& text, float fontSize, Platform::Color color, bool bold = false);
};

}  // namespace Scenes
