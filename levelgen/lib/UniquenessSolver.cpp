#include "levelgen/lib/UniquenessSolver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "hex/EdgeRule.h"
#include "hex/SignatureBoard.h"
#include "levelgen/lib/CellKinds.h"
#include "levelgen/lib/KindTally.h"

namespace LevelGen {

using Game::Solution::EdgeSignature;

UniquenessSolver::UniquenessSolver(const HexBoard& board, std::vector<EdgeSignature> targets, std::vector<bool> locked)
    : _board(board), _targets(std::move(targets)), _locked(std::move(locked)) {
    const CellKinds kinds(_targets, TypeSet::Capacity);
    _kinds = kinds.Signatures();
    _kindCount = kinds.Counts();
    _targetKind = kinds.KindOfCells();
    _edges = EdgeValues(_kinds);
}

UniquenessSolver::Result UniquenessSolver::Solve(std::int64_t nodeLimit, int maxSolutions) {
    return Solving(nodeLimit, maxSolutions).Finish();
}

Steps<UniquenessSolver::Result> UniquenessSolver::Solving(std::int64_t nodeLimit, int maxSolutions) {
    // A step of the Huge boards' search takes up to some 20 microseconds where kinds are many.
    constexpr std::int64_t pauseEvery = 16;
    _result = Result();
    _nodeLimit = nodeLimit;
    _maxSolutions = maxSolutions;
    _queue.clear();
    _queued.assign(_board.Size(), 0);
    _result.Nodes = 1;
    Domains& root = DomainsAt(0);
    root.assign(_board.Size(), TypeSet());
    for (int cell = 0; cell < _board.Size(); ++cell) {
        Queue(cell);
    }
    // Depth first, each position branched on in turn; the domains of a branch's children go one
    // level deeper than its own.
    std::vector<Branch> branches;
    bool finished = !InitialDomains(root) || !Propagate(root);
    co_yield Pause{};
    if (!finished) {
        const int cell = BranchCell(root);
        if (cell < 0) {
            Record(root);
            finished = true;
        } else {
            branches.push_back({cell, root[cell]});
        }
    }
    while (!finished && !branches.empty()) {
        Branch& branch = branches.back();
        if (branch.Left.Empty()) {
            branches.pop_back();
            continue;
        }
        if (_result.Nodes >= _nodeLimit) {
            _result.Exhausted = true;
            break;
        }
        const int kind = branch.Left.First();
        branch.Left.Remove(kind);
        const std::size_t depth = branches.size();
        Domains& child = DomainsAt(depth);
        child = DomainsAt(depth - 1);
        child[branch.Cell] = TypeSet::Single(kind);
        Queue(branch.Cell);
        if (++_result.Nodes % pauseEvery == 0) {
            co_yield Pause{};
        }
        if (!Propagate(child)) {
            continue;
        }
        if (const int next = BranchCell(child); next >= 0) {
            branches.push_back({next, child[next]});
        } else {
            Record(child);
            finished = Finished();
        }
    }
    co_return _result;
}

UniquenessSolver::Domains& UniquenessSolver::DomainsAt(std::size_t depth) {
    if (_levels.size() <= depth) {
        _levels.resize(depth + 1);
    }
    return _levels[depth];
}

bool UniquenessSolver::InitialDomains(Domains& domains) const {
    for (int cell = 0; cell < _board.Size(); ++cell) {
        if (_locked[cell]) {
            domains[cell] = TypeSet::Single(_targetKind[cell]);
            continue;
        }
        // Nothing may lead off the board.
        domains[cell] = _edges.OnBoardAt(_board, cell);
        if (domains[cell].Empty()) {
            return false;
        }
    }
    return true;
}

void UniquenessSolver::Queue(int cell) {
    if (!_queued[cell]) {
        _queued[cell] = 1;
        _queue.push_back(cell);
    }
}

// Narrows the queued positions' neighbours, and the kinds by their counts, until nothing changes.
// Whatever the order, the domains come to the same end, so the search's steps stay the same.
bool UniquenessSolver::Propagate(Domains& domains) {
    bool consistent = true;
    while (consistent) {
        while (consistent && !_queue.empty()) {
            const int cell = _queue.back();
            _queue.pop_back();
            _queued[cell] = 0;
            consistent = Narrow(domains, cell);
        }
        if (!consistent || !CountKinds(domains)) {
            consistent = false;
        } else if (_queue.empty()) {
            return true;
        }
    }
    for (int cell : _queue) {
        _queued[cell] = 0;
    }
    _queue.clear();
    return false;
}

bool UniquenessSolver::Narrow(Domains& domains, int cell) {
    for (int edge = 0; edge < 6; ++edge) {
        const int neighbour = _board.Neighbour(cell, edge);
        if (neighbour == HexBoard::Outside) {
            continue;
        }
        const TypeSet narrowed = domains[neighbour] & _edges.Meeting(domains[cell], edge);
        if (narrowed == domains[neighbour]) {
            continue;
        }
        if (narrowed.Empty()) {
            return false;
        }
        domains[neighbour] = narrowed;
        Queue(neighbour);
    }
    return true;
}

void UniquenessSolver::Count(const Domains& domains) {
    KindTally candidates;
    _placed.assign(_kindCount.size(), 0);
    for (const TypeSet& domain : domains) {
        candidates.Add(domain);
        if (domain.IsSingle()) {
            ++_placed[domain.First()];
        }
    }
    _candidates.resize(_kindCount.size());
    for (int kind = 0; kind < KindCount(); ++kind) {
        _candidates[kind] = candidates.Of(kind);
    }
}

// The counts are kept up to date as domains change, so each kind is judged on the domains as
// they stand when its turn comes.
void UniquenessSolver::Single(TypeSet& domain, int kind) {
    for (TypeSet others = domain; !others.Empty();) {
        const int other = others.First();
        others.Remove(other);
        _candidates[other] -= other == kind ? 0 : 1;
    }
    domain = TypeSet::Single(kind);
    ++_placed[kind];
}

void UniquenessSolver::Without(TypeSet& domain, int kind) {
    domain.Remove(kind);
    --_candidates[kind];
    if (domain.IsSingle()) {
        ++_placed[domain.First()];
    }
}

bool UniquenessSolver::CountKinds(Domains& domains) {
    Count(domains);
    for (int kind = 0; kind < KindCount(); ++kind) {
        const int candidates = _candidates[kind];
        const int placed = _placed[kind];
        if (candidates < _kindCount[kind] || placed > _kindCount[kind]) {
            return false;
        }
        const bool allPlaced = placed == _kindCount[kind] && candidates > placed;
        const bool allNeeded = candidates == _kindCount[kind] && placed < candidates;
        if (!allPlaced && !allNeeded) {
            continue;
        }
        for (int cell = 0; cell < _board.Size(); ++cell) {
            TypeSet& domain = domains[cell];
            if (!domain.Contains(kind) || domain.IsSingle()) {
                continue;
            }
            if (allPlaced) {
                Without(domain, kind);
            } else {
                Single(domain, kind);
            }
            Queue(cell);
        }
    }
    return true;
}

int UniquenessSolver::BranchCell(const Domains& domains) const {
    int branchCell = -1;
    int fewest = TypeSet::Capacity + 1;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        const int count = domains[cell].Count();
        if (count > 1 && count < fewest) {
            fewest = count;
            branchCell = cell;
        }
    }
    return branchCell;
}

void UniquenessSolver::Record(const Domains& domains) {
    // The search's own bookkeeping is checked against the game's rule on every arrangement.
    std::vector<Game::Solution::SignatureEntry> entries;
    std::vector<int> placedOfKind(KindCount(), 0);
    std::vector<int> differences;
    std::vector<int> arrangement;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        const int kind = domains[cell].First();
        ++placedOfKind[kind];
        arrangement.push_back(kind);
        entries.push_back({_board.PositionOf(cell), _kinds[kind]});
        if (kind != _targetKind[cell]) {
            differences.push_back(cell);
        }
    }
    if (placedOfKind != _kindCount || !Game::Solution::EdgeRule::IsSolved(Game::Solution::SignatureBoard(entries))) {
        throw std::logic_error("the solver accepted an arrangement that the solution rule rejects");
    }
    ++_result.Solutions;
    _result.Arrangements.push_back(std::move(arrangement));
    if (!differences.empty()) {
        _result.Differences = differences;
    }
}

}  // namespace LevelGen
