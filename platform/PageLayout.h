#pragma once

#include <optional>

#include "platform/Screen.h"

namespace Platform {

// In a browser the page is the game's screen, and the player may turn the phone or resize the
// window around it; a desktop window letterboxes a screen of a fixed size, whose shape only a
// script changes.
class PageLayout {
public:
    struct Shape {
        int width = 0;
        int height = 0;
        ScreenRect safeArea;  // screen pixels, top-left origin
        bool operator==(const Shape&) const = default;
    };

    // The page's shape after a change, once it has settled; each change is handed out once.
    static std::optional<Shape> TakeChange();
    // A new shape; a later one before it is taken replaces it.
    static void Offer(const Shape& shape) { _change = shape; }

private:
    static inline std::optional<Shape> _change;
};

}  // namespace Platform
