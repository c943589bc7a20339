/*
 * Draws the moment of a kill from a seeded random source. The order and number of draws decide
 * which kill a seed stands for, so changing either changes the trials of existing seeds.
 */
#include "trials/KillPoint.h"

#include <cmath>
#include <stdexcept>

namespace Trials {

KillPoint KillPoint::Draw(SeedSequence& random, const std::vector<std::string>& phases) {
    if (phases.empty()) throw std::invalid_argument("a session without phase markers cannot be killed at one");
    const std::size_t index = random.Between(0, phases.size() - 1);
    KillPoint point;
    point.phase = phases[index];
    // Turns the index into a count per name: in swap, hint, swap the index 2 gives occurrence 1.
    for (std::size_t i = 0; i < index; ++i)
        if (phases[i] == point.phase) ++point.occurrence;
    if (random.Chance(50)) {
        point.writes = static_cast<int>(random.Between(1, MaxWrites));
        point.delayMicroseconds = static_cast<std::int64_t>(random.Between(0, MaxDelayAfterWriteMicroseconds));
        return point;
    }
    // The top 53 bits fill a double exactly, giving a fraction from 0 up to but not including 1.
    const double fraction = static_cast<double>(random.Next() >> 11) / static_cast<double>(1ull << 53);
    // A fraction of 0 gives 1 us, 0.5 gives 547 us.
    point.delayMicroseconds = static_cast<std::int64_t>(std::pow(static_cast<double>(MaxDelayMicroseconds), fraction));
    return point;
}

std::string KillPoint::Describe() const {
    const std::string afterWrites = writes > 0 ? " +" + std::to_string(writes) + " writes" : "";
    return phase + "#" + std::to_string(occurrence + 1) + afterWrites + " +" + std::to_string(delayMicroseconds) + "us";
}

}  // namespace Trials
