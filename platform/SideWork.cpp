#include "platform/SideWork.h"

#include <atomic>
#include <stop_token>
#include <thread>
#include <utility>

namespace Platform {

namespace {
// Long enough that the steps' own overhead vanishes, short enough that a stop is soon heard.
constexpr std::chrono::microseconds threadSlice{20000};
}  // namespace

struct SideWork::Worker {
    Step step;
    std::atomic<bool> finished{false};
    std::jthread thread;  // last: joined before the step it runs is gone
};

SideWork::SideWork(Step step) : _worker(std::make_unique<Worker>()) {
    _worker->step = std::move(step);
    _worker->thread = std::jthread([&worker = *_worker](std::stop_token stop) {
        while (!stop.stop_requested())
            if (worker.step(threadSlice)) {
                worker.finished.store(true, std::memory_order_release);
                return;
            }
    });
}

SideWork::~SideWork() = default;

bool SideWork::Done() { return _worker->finished.load(std::memory_order_acquire); }

}  // namespace Platform
