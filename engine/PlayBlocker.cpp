#include "engine/PlayBlocker.h"

namespace Engine {

PlayBlocker::PlayBlocker() : _holds(std::make_shared<int>(0)) {}

ScopedHold PlayBlocker::Hold() {
    ++*_holds;
    return ScopedHold([holds = std::weak_ptr<int>(_holds)] {
        if (const auto count = holds.lock()) --*count;
    });
}

}  // namespace Engine
