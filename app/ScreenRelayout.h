#pragma once

#include <optional>

#include "platform/PageLayout.h"

namespace Platform {
class Runtime;
}

namespace App {

// Lays the game out again when its page changes shape (a phone turned, a browser window
// resized): the screen takes the page's new size, the safe area is measured anew, and the
// screen on show follows: a menu is built again at that size, a level is fitted again where it
// stands.
class ScreenRelayout {
public:
    // Looks for a change at the start of every frame of `runtime`.
    void Install(Platform::Runtime& runtime);

private:
    void BeforeFrame(Platform::Runtime& runtime);
    static bool Settled();
    static void Apply(Platform::Runtime& runtime, const Platform::PageLayout::Shape& shape);
    static void MeasureSafeAreaAgain(Platform::Runtime& runtime);

    std::optional<Platform::PageLayout::Shape> _waiting;
};

}  // namespace App
