#pragma once

#include <cstdint>

namespace Trials {

// A small, fully specified random source (splitmix64), so a seed names the same series of
// trials on every machine and with every standard library.
class SeedSequence {
public:
    explicit SeedSequence(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    // Uniform in [low, high]; high >= low.
    std::uint64_t Between(std::uint64_t low, std::uint64_t high);
    // True with the given chance in percent.
    bool Chance(int percent);

private:
    std::uint64_t _state;
};

}  // namespace Trials
