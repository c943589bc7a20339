#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hex/EdgeSignature.h"
#include "levelgen/lib/EdgeValues.h"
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
    // A position being branched on, with the kinds it has still to try.
    struct Branch {
        int Cell = 0;
        TypeSet Left;
    };

    bool InitialDomains(Domains& domains) const;
    bool Propagate(Domains& domains);
    void Queue(int cell);
    bool Narrow(Domains& domains, int cell);
    bool CountKinds(Domains& domains);
    void Count(const Domains& domains);
    void Single(TypeSet& domain, int kind);
    void Without(TypeSet& domain, int kind);
    // The open position with the fewest kinds left, or -1 when every one has a single kind.
    int BranchCell(const Domains& domains) const;
    // The domains of search depth `depth`, as many made as the search has gone deep.
    Domains& DomainsAt(std::size_t depth);
    bool Finished() const { return _result.Solutions >= _maxSolutions || _result.Exhausted; }
    void Record(const Domains& domains);

    const HexBoard& _board;
    std::vector<Game::Solution::EdgeSignature> _targets;
    std::vector<bool> _locked;
    std::vector<Game::Solution::EdgeSignature> _kinds;
    std::vector<int> _targetKind;
    std::vector<int> _kindCount;
    EdgeValues _edges;

    std::int64_t _nodeLimit = 0;
    int _maxSolutions = 0;
    Result _result;

    // Reused from step to step, so a search step allocates nothing.
    std::vector<Domains> _levels;
    std::vector<int> _queue;
    std::vector<char> _queued;
    // Of each kind, the positions that may still hold it and those that hold it alone.
    std::vector<int> _candidates;
    std::vector<int> _placed;
};

}  // namespace LevelGen
