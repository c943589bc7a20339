#include "platform/ads/AdWorker.h"

namespace Platform {

AdWorker::AdWorker() : _thread([this] { Run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void AdWorker::Post(double delaySeconds, std::function<void()> job) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
    {
        std::lock_guard lock(_mutex);
        _jobs.emplace(Due{Clock::now() + delay, _posted++}, std::move(job));
    }
    _wake.notify_all();
}

void AdWorker::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_jobs.empty()) {
            _wake.wait(lock);
            continue;
        }
        const auto first = _jobs.begin();
        if (first->first.first > Clock::now()) {
            _wake.wait_until(lock, first->first.first);
            continue;
        }
        std::function<void()> job = std::move(first->second);
        _jobs.erase(first);
        // Jobs call back into the game's code, which must be free to post again.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace Platform
