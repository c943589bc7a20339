/*
 * Advances a 64-bit state by a fixed step and mixes it into each draw.
 */
#include "trials/SeedSequence.h"

namespace Trials {

std::uint64_t SeedSequence::Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t SeedSequence::Between(std::uint64_t low, std::uint64_t high) {
    // The full 64-bit range wraps to 0, which would otherwise divide by zero below.
    const std::uint64_t span = high - low + 1;
    return span == 0 ? Next() : low + Next() % span;
}

bool SeedSequence::Chance(int percent) { return static_cast<int>(Between(0, 99)) < percent; }

}  // namespace Trials
