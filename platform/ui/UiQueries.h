#pragma once

#include <optional>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Vector2.h"

namespace Platform {

class Button;

// Finds interface elements the way a player sees them, for scripted input and tests.
class UiQueries {
public:
    struct FoundButton {
        Button* button = nullptr;
        Vector2 centre;  // screen pixels
    };

    // The first active, visible, interactable button (top-most canvas first, then hierarchy
    // order) one of whose texts reads `label`, compared without case and surrounding blanks.
    static std::optional<FoundButton> FindButtonByLabel(std::string_view label);
    // The centre of an interface element in screen pixels; none when it has no rectangle.
    static std::optional<Vector2> ScreenCentre(const GameObject& object);
    // Active, drawn with some opacity, and its centre on the screen and inside its clipping.
    static bool IsVisible(const GameObject& object);
};

}  // namespace Platform
