#pragma once

#include <optional>
#include <ostream>

#include "platform/Screen.h"

namespace Testing {

// A phone a test lays the game out on: its size and the safe area its platform reports.
struct Phone {
    const char* name;
    int width;
    int height;
    std::optional<Platform::ScreenRect> safeArea;
};

inline void PrintTo(const Phone& phone, std::ostream* out) { *out << phone.name; }

// The phone as the game's screen for as long as a test runs; the tests' usual upright 540×960
// without insets afterwards.
class ScreenShape {
public:
    explicit ScreenShape(const Phone& phone) {
        Platform::Screen::Set(phone.width, phone.height, 160);
        Platform::Screen::SetSafeArea(phone.safeArea);
    }
    ~ScreenShape() {
        Platform::Screen::SetSafeArea(std::nullopt);
        Platform::Screen::Set(540, 960, 160);
    }
    ScreenShape(const ScreenShape&) = delete;
    ScreenShape& operator=(const ScreenShape&) = delete;
};

}  // namespace Testing
