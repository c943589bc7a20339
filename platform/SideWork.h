#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace Platform {

// Work the frame must not wait for, given as a step that works for about a budget and says
// whether it is finished: on the desktop it runs on a thread of its own, on the web (no
// threads) a slice of a few milliseconds runs each time the frame asks whether it is done.
// Destroyed before the end, it stops the work between two steps.
class SideWork {
public:
    using Step = std::function<bool(std::chrono::microseconds budget)>;

    explicit SideWork(Step step);
    SideWork(const SideWork&) = delete;
    SideWork& operator=(const SideWork&) = delete;
    ~SideWork();

    // Asked once a frame. True once the last step has returned; what the step wrote is then
    // safe to read on this thread.
    bool Done();

private:
    struct Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace Platform
