#pragma once

#include <cstdint>
#include <string>

#include "platform/Screen.h"

namespace Platform {

// One line of an input script (--script FILE), parsed; which fields matter depends on the kind.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        TapHex,
        TapObject,
        TapText,
        KeyBack,
        Key,
        Screenshot,
        Quit,
        Echo,
        Locate,
        LocateHex,
        Resize
    };

    Kind kind = Kind::Quit;
    double seconds = 0;  // Wait
    int frames = 0;      // Frames
    int x = 0;           // Tap, screen pixels
    int y = 0;
    std::int32_t q = 0;  // TapHex, LocateHex: board position
    std::int32_t r = 0;
    std::string text;  // TapObject: the name; TapText, Locate: the label; Screenshot: the file; Echo: the line
    int key = 0;       // Key: one of the Input::Key values
    int width = 0;     // Resize: the screen's new shape, pixels
    int height = 0;
    ScreenRect safeArea;

    int lineNumber = 0;    // 1-based, for the message when the command cannot be carried out
    std::string lineText;  // the line as written

    bool operator==(const ScriptCommand&) const = default;
};

}  // namespace Platform
