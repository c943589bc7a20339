#pragma once

#include <memory>

#include "platform/Coroutine.h"

namespace Platform {

class Component;

// One running routine as its owner keeps it.
struct RunningCoroutine {
    Coroutine routine;
    const Component* owner = nullptr;  // none for routines started on the object itself
    bool stopped = false;
    bool running = false;
};

// What StartCoroutine returns: tells whether the routine has ended, and stops it.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<RunningCoroutine> running) : _running(std::move(running)) {}

    bool Done() const {
        auto running = _running.lock();
        return !running || running->stopped || running->routine.Done();
    }
    void Stop() const {
        if (auto running = _running.lock()) running->stopped = true;
    }

private:
    std::weak_ptr<RunningCoroutine> _running;
};

}  // namespace Platform
