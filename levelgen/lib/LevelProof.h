#pragma once

#include <cstdint>
#include <vector>

#include "hex/HexPosition.h"
#include "levelgen/lib/Steps.h"
#include "levels/Level.h"

namespace LevelGen {

// Proves that a level's target arrangement is the only one the solution rule accepts, up to
// trades of cells with equal signatures.
class LevelProof {
public:
    static constexpr std::int64_t GenerousNodeLimit = 50'000'000;

    struct Outcome {
        bool Unique = false;
        // The search ran out of steps: neither proven nor refuted.
        bool Exhausted = false;
        std::int64_t Nodes = 0;
        // Where a second accepted arrangement puts other cells than the targets.
        std::vector<Game::HexUtils::HexPosition> Differences;
    };

    static Outcome Prove(const Engine::LevelPack::Level& level, std::int64_t nodeLimit);
    // The same proof, pausing every few search steps; `level` must outlive it.
    static Steps<Outcome> Proving(const Engine::LevelPack::Level& level, std::int64_t nodeLimit);
};

}  // namespace LevelGen
