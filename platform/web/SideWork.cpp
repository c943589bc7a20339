#include "platform/SideWork.h"

#include <utility>

namespace Platform {

namespace {
// A slice per frame that leaves most of a 60 Hz frame to drawing.
constexpr std::chrono::microseconds frameSlice{4000};
}  // namespace

struct SideWork::Worker {
    Step step;
    bool finished = false;
};

SideWork::SideWork(Step step) : _worker(std::make_unique<Worker>()) { _worker->step = std::move(step); }

SideWork::~SideWork() = default;

bool SideWork::Done() {
    if (!_worker->finished) _worker->finished = _worker->step(frameSlice);
    return _worker->finished;
}

}  // namespace Platform
