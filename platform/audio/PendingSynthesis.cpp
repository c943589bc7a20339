#include "platform/audio/PendingSynthesis.h"

#include <chrono>
#include <future>
#include <stop_token>
#include <thread>
#include <utility>

namespace Platform {

struct PendingSynthesis::Worker {
    std::future<void> finished;  // its word that the last step has run
    std::jthread thread;
};

PendingSynthesis::PendingSynthesis(SynthesisSteps steps)
    : _steps(std::make_shared<SynthesisSteps>(std::move(steps))), _worker(std::make_unique<Worker>()) {
    std::promise<void> finished;
    _worker->finished = finished.get_future();
    _worker->thread = std::jthread([&steps = *_steps, finished = std::move(finished)](std::stop_token stop) mutable {
        while (!steps.Done()) {
            if (stop.stop_requested()) return;
            steps.RunNext();
        }
        finished.set_value();
    });
}

PendingSynthesis::~PendingSynthesis() = default;

bool PendingSynthesis::Done() const {
    return _worker->finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<float> PendingSynthesis::TakeSamples() {
    _worker->finished.wait();
    return _steps->TakeSamples();
}

}  // namespace Platform
