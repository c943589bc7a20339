#include "platform/SideWork.h"

#include <atomic>
#include <exception>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "platform/SideJobs.h"

namespace Platform {

struct SideWork::Worker {
    std::string output;
    bool failed = false;
    std::atomic<bool> finished{false};
    std::jthread thread;  // last: joined before what it writes is gone
};

SideWork::SideWork(const std::string& job, const std::string& input) : _worker(std::make_shared<Worker>()) {
    _worker->thread = std::jthread([&worker = *_worker, job, input](std::stop_token stop) {
        try {
            worker.output = SideJobs::Run(job, input, [&stop] { return stop.stop_requested(); });
        } catch (const std::exception& error) {
            worker.output = error.what();
            worker.failed = true;
        }
        worker.finished.store(true, std::memory_order_release);
    });
}

SideWork::~SideWork() = default;

bool SideWork::Done() { return _worker->finished.load(std::memory_order_acquire); }

bool SideWork::Failed() { return Done() && _worker->failed; }

const std::string& SideWork::Output() const {
    if (!_worker->finished.load(std::memory_order_acquire)) throw std::logic_error("the side work is not done");
    if (_worker->failed) throw std::runtime_error(_worker->output);
    return _worker->output;
}

}  // namespace Platform
