#include "levelgen/lib/LevelProof.h"

#include "board/EdgeSignatureBuilder.h"
#include "levelgen/lib/HexBoard.h"
#include "levelgen/lib/UniquenessSolver.h"

namespace LevelGen {

LevelProof::Outcome LevelProof::Prove(const Engine::LevelPack::Level& level, std::int64_t nodeLimit)
{
    std::vector<HexPosition> targets;
    for (const auto& cell : level.Cells) {
        targets.push_back({cell.TargetX, cell.TargetY});
    }
    const HexBoard board(targets);
    std::vector<Game::Solution::EdgeSignature> signatures(board.Size());
    std::vector<bool> locked(board.Size(), false);
    for (const auto& cell : level.Cells) {
        const int index = board.IndexOf({cell.TargetX, cell.TargetY});
        signatures[index] = Game::Solution::EdgeSignatureBuilder::FromLines(cell.Lines);
        locked[index] = cell.Locked;
    }
    const UniquenessSolver::Result result = UniquenessSolver(board, signatures, locked).Solve(nodeLimit, 2);
    Outcome outcome;
    outcome.Exhausted = result.Exhausted;
    outcome.Nodes = result.Nodes;
    outcome.Unique = !result.Exhausted && result.Solutions == 1;
    for (int cell : result.Differences) {
        outcome.Differences.push_back(board.PositionOf(cell));
    }
    return outcome;
}

}
