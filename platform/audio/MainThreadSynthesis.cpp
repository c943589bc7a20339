#include "platform/audio/MainThreadSynthesis.h"

#include <chrono>
#include <utility>

namespace Platform {

MainThreadSynthesis::MainThreadSynthesis(Clock clock) : _clock(std::move(clock)) {}

MainThreadSynthesis& MainThreadSynthesis::Shared() {
    static MainThreadSynthesis shared;
    return shared;
}

double MainThreadSynthesis::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void MainThreadSynthesis::Add(std::shared_ptr<SynthesisSteps> synthesis) {
    if (!synthesis->Done()) _waiting.push_back(std::move(synthesis));
}

void MainThreadSynthesis::Pump(double budgetSeconds) {
    const double end = _clock() + budgetSeconds;
    do {
        if (_waiting.empty()) return;
        SynthesisSteps& oldest = *_waiting.front();
        oldest.RunNext();
        if (oldest.Done()) _waiting.pop_front();
    } while (_clock() < end);
}

void MainThreadSynthesis::Finish(SynthesisSteps& synthesis) {
    synthesis.RunAll();
    Drop(synthesis);
}

void MainThreadSynthesis::Drop(const SynthesisSteps& synthesis) {
    std::erase_if(_waiting, [&](const auto& waiting) { return waiting.get() == &synthesis; });
}

}  // namespace Platform
