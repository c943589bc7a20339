#pragma once

#include <memory>
#include <vector>

#include "platform/audio/SynthesisSteps.h"

namespace Platform {

// The steps of a clip's samples, started at once and made on the side: on a worker thread on
// the desktop, in slices of the main thread's frames on the web (MainThreadSynthesis). Destroyed
// before the end, it stops the work between two steps.
class PendingSynthesis {
public:
    explicit PendingSynthesis(SynthesisSteps steps);
    PendingSynthesis(const PendingSynthesis&) = delete;
    PendingSynthesis& operator=(const PendingSynthesis&) = delete;
    ~PendingSynthesis();

    bool Done() const;
    // Once: waits for the samples, or makes the rest of them at once; rethrows a failed step.
    std::vector<float> TakeSamples();

private:
    // The desktop's thread; the web's library has no std::jthread to name here, and needs none.
    struct Worker;

    std::shared_ptr<SynthesisSteps> _steps;
    std::unique_ptr<Worker> _worker;  // last: stopped and joined before the steps it runs are gone
};

}  // namespace Platform
