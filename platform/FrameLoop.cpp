#include "platform/FrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/Runtime.h"

namespace Platform {

void FrameLoop::Run(Runtime& runtime, std::optional<long> frameLimit) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long frame = 0; !runtime.QuitRequested() && (!frameLimit || frame < *frameLimit); ++frame) {
        const auto now = Clock::now();
        runtime.RunFrame(std::chrono::duration<float>(now - last).count());
        last = now;
        const int rate = runtime.TargetFrameRate();
        if (runtime.QuitRequested() || runtime.Config().fixedDt || rate <= 0) continue;  // no pacing after the last frame
        const auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        std::this_thread::sleep_until(next);
    }
}

}  // namespace Platform
