#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Platform {

// Builds the stand-in SDK screens (test ads, consent forms): full-screen canvases over the
// game's own interface, in plain shapes and text.
class OverlayUi {
public:
    // Where an element sits in its parent, in canvas units (y up).
    struct Box {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 size{100, 100};
        Vector2 position;
    };

    static constexpr Color Ink = Color::FromRgb(0x23292F);
    static constexpr Color Muted = Color::FromRgb(0x5F6B76);
    static constexpr Color Card = Color::FromRgb(0xFAF8F3);
    static constexpr Color Marker = Color::FromRgb(0xF2C230);
    static constexpr Color Action = Color::FromRgb(0x1F7A6D);
    static constexpr Color Quiet = Color::FromRgb(0x7B8794);

    static Box Fill(float inset = 0) { return {{0, 0}, {1, 1}, {-2 * inset, -2 * inset}, {}}; }
    // A strip across the top of its parent.
    static Box TopStrip(float height) { return {{0, 1}, {1, 1}, {0, height}, {0, -height / 2}}; }

    static GameObject& CreateCanvas(GameObject& parent, const std::string& name, int sortOrder);
    static GameObject& Element(GameObject& parent, const std::string& name, const Box& box);
    static Image& Panel(GameObject& parent, const std::string& name, const Box& box, Color color);
    static Text& Label(GameObject& parent, const std::string& name, const Box& box, const std::string& text,
                       float fontSize, Color color, bool bold = false);
    static Button& TextButton(GameObject& parent, const std::string& name, const Box& box, const std::string& text,
                              Color color);
    // The "Test …" marking strip that every stand-in screen carries.
    static void TestMarker(GameObject& parent, const std::string& text);
};

}  // namespace Platform
