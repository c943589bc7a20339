#include "platform/audio/PendingSynthesis.h"

#include <chrono>
#include <stop_token>
#include <utility>

namespace Platform {

PendingSynthesis::PendingSynthesis(SynthesisSteps steps)
    : _steps(std::make_shared<SynthesisSteps>(std::move(steps))) {
    std::promise<void> finished;
    _finished = finished.get_future();
    _worker = std::jthread([&steps = *_steps, finished = std::move(finished)](std::stop_token stop) mutable {
        while (!steps.Done()) {
            if (stop.stop_requested()) return;
            steps.RunNext();
        }
        finished.set_value();
    });
}

PendingSynthesis::~PendingSynthesis() = default;

bool PendingSynthesis::Done() const { return _finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

std::vector<float> PendingSynthesis::TakeSamples() {
    _finished.wait();
    return _steps->TakeSamples();
}

}  // namespace Platform
