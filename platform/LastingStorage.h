#pragma once

namespace Platform {

// The game's files kept for good. A browser may clear a site's storage when it runs short of
// space unless the site asked it not to; the desktop keeps files until the player deletes them.
class LastingStorage {
public:
    // Called once the player has progress worth keeping: the browser is asked to keep it.
    static void AskToKeep();
};

}  // namespace Platform
