#pragma once

#include <string>
#include <utility>

namespace Platform {

// Script text handed to the running game from outside, on top of a --script file: in a
// browser the page's own script gives it (its tests drive the game that way). A desktop
// program takes its script only from the file.
class ScriptFeed {
public:
    static bool Open();
    static void Give(const std::string& text) { _text += text; }
    static std::string Take() { return std::exchange(_text, {}); }

private:
    static inline std::string _text;
};

}  // namespace Platform
