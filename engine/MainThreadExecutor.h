#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "platform/Component.h"

namespace Engine {

// Carries work from other threads (the ad network's callbacks) onto the main thread: actions
// queued with RunLater run, in order, in the next per-frame step.
class MainThreadExecutor : public Platform::Component {
public:
    static MainThreadExecutor* Get();

    // Any thread. Does not wait for the action to run.
    void RunLater(std::function<void()> action);

protected:
    void Update() override;

private:
    std::deque<std::function<void()>> _queue;
    // Re-entrant: an action that queues another on the main thread takes it again, and its
    // action runs in the same drain.
    std::recursive_mutex _queueLock;
};

}  // namespace Engine
