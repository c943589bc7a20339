#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ScopedHold.h"

namespace Engine {

// What answers the back key, the latest on top: a screen's own back action at the bottom, then
// whatever stands over it (a dialog, the pause menu, an ad, a solved level's finish card). Only
// the top answers, so one press closes one thing and shows what was under it.
class BackStack {
public:
    BackStack();

    // The answer stays on the stack while the returned hold lives (or until it is released); a
    // hold that outlives the stack lets go of nothing.
    [[nodiscard]] ScopedHold Push(std::function<void()> answer);
    // False when nothing is on the stack: the key is then not the game's (a page leaves on it).
    bool AnswerBack();

private:
    struct Entry {
        int id;
        std::function<void()> answer;
    };

    std::shared_ptr<std::vector<Entry>> _entries;
    int _nextId = 0;
};

}  // namespace Engine
