#pragma once

#include <memory>

#include "engine/ScopedHold.h"

namespace Engine {

// Whether board input is held off, answered by counting what holds it: two dialogs up at once
// keep play blocked until the last of them has gone, whichever closes first.
class PlayBlocker {
public:
    PlayBlocker();

    // Play stays blocked while the returned hold lives (or until it is released); a hold that
    // outlives the blocker lets go of nothing.
    [[nodiscard]] ScopedHold Hold();
    bool Blocked() const { return *_holds > 0; }

private:
    std::shared_ptr<int> _holds;
};

}  // namespace Engine
