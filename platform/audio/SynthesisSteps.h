#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <vector>

namespace Platform {

// A sound's synthesis cut into short steps run in the order they were added, so that it can be
// spread over the frames of a thread that must not stall, or stopped between two steps. A step
// that throws ends the synthesis; the failure comes out where the samples are taken.
class SynthesisSteps {
public:
    using Step = std::function<void()>;
    using Range = std::function<void(std::size_t first, std::size_t count)>;
    using Samples = std::function<std::vector<float>()>;

    // `samples` hands over the finished sound once every step has run.
    explicit SynthesisSteps(Samples samples);

    void Add(Step step);
    // A `perStep` that takes every item in a single step.
    static constexpr std::size_t AllInOne = std::numeric_limits<std::size_t>::max();

    // One step per `perStep` items of `total` (the last takes what is left), each told its range.
    void AddRanges(std::size_t total, std::size_t perStep, Range range);

    bool Done() const { return _steps.empty(); }
    std::size_t StepsLeft() const { return _steps.size(); }
    void RunNext();
    void RunAll();
    // Once, after the last step; rethrows the failure of a step.
    std::vector<float> TakeSamples();

private:
    std::deque<Step> _steps;  // each let go once run, with what it holds
    Samples _samples;
    std::exception_ptr _failure;
};

}  // namespace Platform
