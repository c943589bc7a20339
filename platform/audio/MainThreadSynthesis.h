#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/audio/SynthesisSteps.h"

namespace Platform {

// Syntheses waiting for the main thread where there is no other thread to make them on: the
// frame loop pumps a few milliseconds of their steps each frame, oldest synthesis first.
class MainThreadSynthesis {
public:
    // Seconds from any fixed start.
    using Clock = std::function<double()>;

    explicit MainThreadSynthesis(Clock clock = SteadySeconds);
    // The one the web frame loop pumps and the clips made there hand their steps to.
    static MainThreadSynthesis& Shared();

    void Add(std::shared_ptr<SynthesisSteps> synthesis);
    // Runs steps until `budgetSeconds` are spent: a step starts only while some budget is left,
    // and at least one runs whenever something is waiting.
    void Pump(double budgetSeconds);
    // Runs the rest of one synthesis at once, for samples wanted before their time.
    void Finish(SynthesisSteps& synthesis);
    // Forgets a synthesis nobody wants any more, finished or not.
    void Drop(const SynthesisSteps& synthesis);
    bool Idle() const { return _waiting.empty(); }

private:
    static double SteadySeconds();

    Clock _clock;
    std::deque<std::shared_ptr<SynthesisSteps>> _waiting;
};

}  // namespace Platform
