#pragma once

#include "levelgen/lib/LevelGenerator.h"
#include "levelgen/lib/PackPlan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace LevelGen {

struct GeneratedPack {
    PackPlan Plan;
    // In level order: level number n is Levels[n - 1].
    std::vector<GeneratedLevel> Levels;
    // The pack file's text.
    std::string Text;
};

// Makes a whole pack: the fixed levels first, then the others ordered by difficulty, so it rises
// with the level number. Levels are independent, so they are made on several threads; each
// draws from its own seed, and the result does not depend on the thread count.
class PackGenerator {
public:
    static constexpr std::uint64_t DefaultSeed = 20'251'223;

    static GeneratedPack Generate(const PackPlan& plan, std::uint64_t seed, int threads);

private:
    static std::vector<LevelRequest> FixedRequests(const PackPlan& plan);
    static void CheckBeforeWriting(const GeneratedPack& pack);
};

}
