#include "levelgen/lib/LevelProof.h"

#include "levelgen/lib/LevelBoard.h"
#include "levelgen/lib/UniquenessSolver.h"

namespace LevelGen {

LevelProof::Outcome LevelProof::Prove(const Engine::LevelPack::Level& level, std::int64_t nodeLimit) {
    return Proving(level, nodeLimit).Finish();
}

Steps<LevelProof::Outcome> LevelProof::Proving(const Engine::LevelPack::Level& level, std::int64_t nodeLimit) {
    const LevelBoard seen = LevelBoard::Of(level);
    const HexBoard& board = seen.Board;
    UniquenessSolver solver(board, seen.Signatures, seen.Locked);
    Steps<UniquenessSolver::Result> solving = solver.Solving(nodeLimit, 2);
    while (!solving.Resume()) {
        co_yield Pause{};
    }
    const UniquenessSolver::Result result = solving.Take();
    Outcome outcome;
    outcome.Exhausted = result.Exhausted;
    outcome.Nodes = result.Nodes;
    outcome.Unique = !result.Exhausted && result.Solutions == 1;
    for (int cell : result.Differences) {
        outcome.Differences.push_back(board.PositionOf(cell));
    }
    co_return outcome;
}

}  // namespace LevelGen
