#include "platform/audio/SynthesisSteps.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Platform {

SynthesisSteps::SynthesisSteps(Samples samples) : _samples(std::move(samples)) {}

void SynthesisSteps::Add(Step step) { _steps.push_back(std::move(step)); }

void SynthesisSteps::AddRanges(std::size_t total, std::size_t perStep, Range range) {
    if (perStep == 0) throw std::invalid_argument("synthesis steps need at least one item each");
    for (std::size_t first = 0; first < total; first += perStep)
        Add([range, first, count = std::min(perStep, total - first)] { range(first, count); });
}

void SynthesisSteps::RunNext() {
    if (Done()) throw std::logic_error("no synthesis step left to run");
    const Step step = std::move(_steps.front());
    _steps.pop_front();
    try {
        step();
    } catch (...) {
        _failure = std::current_exception();
        _steps.clear();
    }
}

void SynthesisSteps::RunAll() {
    while (!Done()) RunNext();
}

std::vector<float> SynthesisSteps::TakeSamples() {
    if (_failure) std::rethrow_exception(_failure);
    if (!Done()) throw std::logic_error("synthesis samples taken before its last step");
    if (!_samples) throw std::logic_error("synthesis samples taken twice");
    return std::exchange(_samples, nullptr)();
}

}  // namespace Platform
