#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hex/EdgeSignature.h"
#include "levelgen/lib/HexBoard.h"
#include "levelgen/lib/Steps.h"
#include "levelgen/lib/TypeSet.h"

namespace LevelGen {

// Exact search for every arrangement of a level's movable cells on its positions that the
// solution rule accepts. The rule sees only signatures, so cells are grouped into kinds of equal
// signature and the search places kinds: arrangements that differ only by trading equal cells
// count once. Each position keeps the kinds still possible there; placing one narrows its
// neighbours to kinds that meet it on the shared edge, and each kind must fill exactly as many
// positions as it has cells. Branching picks the position with the fewest kinds left.
class UniquenessSolver {
public:
    struct Result {
        // Arrangements found, at most the limit asked for.
        int Solutions = 0;
        // Search steps taken.
        std::int64_t Nodes = 0;
        // The step limit ran out before the search was complete: nothing is proven.
        bool Exhausted = false;
        // Positions where an accepted arrangement other than the targets puts another kind.
        std::vector<int> Differences;
        // Every accepted arrangement found: the kind at each board cell.
        std::vector<std::vector<int>> Arrangements;
    };

    // `targets[cell]` is the signature of the cell that belongs at board cell `cell`;
    // locked cells stay where they are.
    UniquenessSolver(const HexBoard& board, std::vector<Game::Solution::EdgeSignature> targets,
                     std::vector<bool> locked);

    // Searches until `maxSolutions` arrangements are found, the search is complete or it has
    // taken `nodeLimit` steps.
    Result Solve(std::int64_t nodeLimit, int maxSolutions = 2);
    // The same search, pausing every few steps. The solver must outlive it.
    Steps<Result> Solving(std::int64_t nodeLimit, int maxSolutions = 2);

    int KindCount() const { return static_cast<int>(_kindCount.size()); }
    const Game::Solution::EdgeSignature& Signature(int kind) const { return _kinds[kind]; }

private:
    using Domains = std::vector<TypeSet>;

    void BuildKinds();
    bool InitialDomains(Domains& domains) const;
    bool Propagate(Domains& domains, std::vector<int> queue) const;
    bool Narrow(Domains& domains, int cell, std::vector<int>& queue) const;
    bool CountKinds(Domains& domains, std::vector<int>& queue) const;
    // Whether the search is over: enough arrangements found, or the steps ran out.
    Steps<bool> Search(Domains& domains);
    bool Finished() const { return _result.Solutions >= _maxSolutions || _result.Exhausted; }
    void Record(const Domains& domains);
    int EdgeValue(const Game::Solution::EdgeSignature& signature, int edge);

    const HexBoard& _board;
    std::vector<Game::Solution::EdgeSignature> _targets;
    std::vector<bool> _locked;
    // Small codes for what a signature holds on an edge: 0 none, then one per path number.
    std::vector<std::int32_t> _pathCodes;
    std::vector<Game::Solution::EdgeSignature> _kinds;
    std::vector<int> _targetKind;
    std::vector<std::array<int, 6>> _kindEdges;
    std::vector<int> _kindCount;
    // _withValue[edge][value]: kinds whose edge holds value.
    std::array<std::vector<TypeSet>, 6> _withValue;
    int _valueCount = 1;

    std::int64_t _nodeLimit = 0;
    int _maxSolutions = 0;
    Result _result;
};

}  // namespace LevelGen
