#pragma once

namespace Platform {

// Files of the game that arrive after it has started. A browser downloads the bigger level
// packs once the first picture is up, so that a player waits for no more than the menu needs;
// on the desktop every file is there from the start.
class LateFiles {
public:
    // Whether some of them are still on their way.
    static bool Pending();
};

}  // namespace Platform
