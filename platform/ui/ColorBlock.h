#pragma once

#include "platform/Color.h"

namespace Platform {

// The tints a selectable puts on its target graphic in each of its states.
struct ColorBlock {
    Color NormalColor = Color::White();
    Color HighlightedColor = {0.96f, 0.96f, 0.96f, 1};
    Color PressedColor = {0.78f, 0.78f, 0.78f, 1};
    Color SelectedColor = {0.96f, 0.96f, 0.96f, 1};
    Color DisabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1;
    float FadeDuration = 0.1f;  // seconds

    bool operator==(const ColorBlock&) const = default;
};

}  // namespace Platform
