#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "trials/SeedSequence.h"

namespace Trials {

// When a session is killed: a delay after the n-th time a phase marker came out.
class KillPoint {
public:
    // The longest delay drawn; long enough to reach the next commit after most markers.
    static constexpr std::int64_t MaxDelayMicroseconds = 300'000;

    std::string phase;
    int occurrence = 0;  // 0 for the first line naming `phase`
    std::int64_t delayMicroseconds = 0;

    // Every marker of the script is equally likely; the delay is spread evenly over its orders
    // of magnitude, from one microsecond to MaxDelayMicroseconds, so kills land inside store
    // writes as often as between frames.
    static KillPoint Draw(SeedSequence& random, const std::vector<std::string>& phases);
    // "swap#2 +1532us"
    std::string Describe() const;
};

}  // namespace Trials
