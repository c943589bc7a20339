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

    // The most writes to the store a kill waits for after its marker.
    static constexpr int MaxWrites = 8;
    // The longest delay after such a write.
    static constexpr std::int64_t MaxDelayAfterWriteMicroseconds = 300;

    std::string phase;
    int occurrence = 0;  // 0 for the first line naming `phase`
    // When above 0 the delay counts from the n-th write to the store's files after the marker,
    // which puts the kill inside a commit or just between two commits.
    int writes = 0;
    std::int64_t delayMicroseconds = 0;

    // Every marker of the script is equally likely. Half the kills wait for a write to the store
    // and follow it within MaxDelayAfterWriteMicroseconds; the others wait a delay after the
    // marker spread evenly over its orders of magnitude, from one microsecond to
    // MaxDelayMicroseconds.
    static KillPoint Draw(SeedSequence& random, const std::vector<std::string>& phases);
    // "swap#2 +1532us", "solved#1 +3 writes +12us"
    std::string Describe() const;
};

}  // namespace Trials
