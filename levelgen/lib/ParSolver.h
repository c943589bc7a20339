#pragma once

#include <vector>

#include "hex/HexPosition.h"
#include "levelgen/lib/Steps.h"
#include "levels/Level.h"

namespace LevelGen {

// The par of a level: the fewest swaps of movable cells that take its start layout to any
// arrangement the solution rule accepts, with one sequence that does it.
//
// The rule sees only signatures, so cells of one kind are interchangeable. A swap sequence moves
// the cells by a permutation, and k swaps make a permutation with at least n - k cycles; a
// position that already holds its kind is best left alone. So for one accepted arrangement the
// fewest swaps are the positions holding another kind, less the most cycles into which their
// kind-to-kind moves split (CyclePacking); the par is the least of that over every accepted
// arrangement (UniquenessSolver lists them).
class ParSolver {
public:
    // At most this many accepted arrangements are compared; a level with more has no par.
    static constexpr int MaxArrangements = 64;

    struct Swap {
        Game::HexUtils::HexPosition First;
        Game::HexUtils::HexPosition Second;

        bool operator==(const Swap&) const = default;
    };

    struct Result {
        int Par = 0;
        // Board positions to swap in order; as many as Par.
        std::vector<Swap> Swaps;
    };

    // Throws std::invalid_argument for a level that breaks the level rules (a locked cell off
    // its target, start and target positions that differ) and std::runtime_error when nothing
    // solves it or its arrangements cannot all be found.
    static Result Solve(const Engine::LevelPack::Level& level);

    // Towards the target arrangement alone: the par of a level proven uniquely solvable
    // (LevelProof), as every shipped level is, without searching for the arrangements again.
    // Throws std::invalid_argument as Solve does, or when the targets are not solved.
    static Result SolveForTargets(const Engine::LevelPack::Level& level);
    // The same, pausing between the steps of its search; `level` must outlive it.
    static Steps<Result> SolvingForTargets(const Engine::LevelPack::Level& level);

    // Plays `swaps` from the level's start: whether every swap is of two movable cells and the
    // board is then solved.
    static bool Solves(const Engine::LevelPack::Level& level, const std::vector<Swap>& swaps);
};

}  // namespace LevelGen
