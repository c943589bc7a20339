#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/TestHost.h"

namespace StatsTests {

// Steps a test host's frames in real time (about a millisecond apart), as HTTP needs: the
// fixed time step alone would run hundreds of frames before a loopback answer arrives.
class RealTimeFrames {
public:
    static constexpr std::chrono::milliseconds DefaultLimit{5000};

    static bool Until(Testing::TestHost& host, const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = DefaultLimit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static void For(Testing::TestHost& host, std::chrono::milliseconds duration) {
        Until(host, [] { return false; }, duration);
    }
};

}  // namespace StatsTests
