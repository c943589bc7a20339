#include "levelgen/lib/UniquenessSolver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "hex/EdgeRule.h"
#include "hex/SignatureBoard.h"
#include "levelgen/lib/CellKinds.h"

namespace LevelGen {

using Game::Solution::EdgeSignature;

UniquenessSolver::UniquenessSolver(const HexBoard& board, std::vector<EdgeSignature> targets, std::vector<bool> locked)
    : _board(board), _targets(std::move(targets)), _locked(std::move(locked)) {
    BuildKinds();
}

void UniquenessSolver::BuildKinds() {
    const CellKinds kinds(_targets, TypeSet::Capacity);
    _kinds = kinds.Signatures();
    _kindCount = kinds.Counts();
    _targetKind = kinds.KindOfCells();
    for (const EdgeSignature& signature : _kinds) {
        std::array<int, 6> values{};
        for (int edge = 0; edge < 6; ++edge) {
            values[edge] = EdgeValue(signature, edge);
        }
        _kindEdges.push_back(values);
    }
    for (int edge = 0; edge < 6; ++edge) {
        _withValue[edge].assign(_valueCount, TypeSet());
        for (int kind = 0; kind < KindCount(); ++kind) {
            _withValue[edge][_kindEdges[kind][edge]].Add(kind);
        }
    }
}

int UniquenessSolver::EdgeValue(const EdgeSignature& signature, int edge) {
    const auto path = signature.PathOn(edge);
    if (!path) {
        return 0;
    }
    const auto found = std::find(_pathCodes.begin(), _pathCodes.end(), *path);
    if (found != _pathCodes.end()) {
        return static_cast<int>(found - _pathCodes.begin()) + 1;
    }
    if (_pathCodes.size() >= 31) {
        throw std::length_error("more than 31 different path numbers");
    }
    _pathCodes.push_back(*path);
    _valueCount = static_cast<int>(_pathCodes.size()) + 1;
    return _valueCount - 1;
}

UniquenessSolver::Result UniquenessSolver::Solve(std::int64_t nodeLimit, int maxSolutions) {
    return Solving(nodeLimit, maxSolutions).Finish();
}

Steps<UniquenessSolver::Result> UniquenessSolver::Solving(std::int64_t nodeLimit, int maxSolutions) {
    _result = Result();
    _nodeLimit = nodeLimit;
    _maxSolutions = maxSolutions;
    Domains domains(_board.Size());
    std::vector<int> all(_board.Size());
    for (int cell = 0; cell < _board.Size(); ++cell) {
        all[cell] = cell;
    }
    _result.Nodes = 1;
    if (InitialDomains(domains) && Propagate(domains, all)) {
        Steps<bool> search = Search(domains);
        while (!search.Resume()) {
            co_yield Pause{};
        }
    }
    co_return _result;
}

bool UniquenessSolver::InitialDomains(Domains& domains) const {
    for (int cell = 0; cell < _board.Size(); ++cell) {
        if (_locked[cell]) {
            domains[cell] = TypeSet::Single(_targetKind[cell]);
            continue;
        }
        // Nothing may lead off the board.
        for (int kind = 0; kind < KindCount(); ++kind) {
            bool fits = true;
            for (int edge = 0; edge < 6 && fits; ++edge) {
                fits = _board.Neighbour(cell, edge) != HexBoard::Outside || _kindEdges[kind][edge] == 0;
            }
            if (fits) {
                domains[cell].Add(kind);
            }
        }
        if (domains[cell].Empty()) {
            return false;
        }
    }
    return true;
}

bool UniquenessSolver::Propagate(Domains& domains, std::vector<int> queue) const {
    std::vector<bool> queued(_board.Size(), false);
    for (int cell : queue) {
        queued[cell] = true;
    }
    while (true) {
        while (!queue.empty()) {
            const int cell = queue.back();
            queue.pop_back();
            queued[cell] = false;
            std::vector<int> changed;
            if (!Narrow(domains, cell, changed)) {
                return false;
            }
            for (int next : changed) {
                if (!queued[next]) {
                    queued[next] = true;
                    queue.push_back(next);
                }
            }
        }
        std::vector<int> changed;
        if (!CountKinds(domains, changed)) {
            return false;
        }
        if (changed.empty()) {
            return true;
        }
        for (int next : changed) {
            if (!queued[next]) {
                queued[next] = true;
                queue.push_back(next);
            }
        }
    }
}

bool UniquenessSolver::Narrow(Domains& domains, int cell, std::vector<int>& changed) const {
    for (int edge = 0; edge < 6; ++edge) {
        const int neighbour = _board.Neighbour(cell, edge);
        if (neighbour == HexBoard::Outside) {
            continue;
        }
        const int facing = (edge + 3) % 6;
        TypeSet support;
        for (int value = 0; value < _valueCount; ++value) {
            if (domains[cell].Intersects(_withValue[edge][value])) {
                support |= _withValue[facing][value];
            }
        }
        const TypeSet narrowed = domains[neighbour] & support;
        if (narrowed == domains[neighbour]) {
            continue;
        }
        if (narrowed.Empty()) {
            return false;
        }
        domains[neighbour] = narrowed;
        changed.push_back(neighbour);
    }
    return true;
}

bool UniquenessSolver::CountKinds(Domains& domains, std::vector<int>& changed) const {
    for (int kind = 0; kind < KindCount(); ++kind) {
        int candidates = 0;
        int placed = 0;
        for (const TypeSet& domain : domains) {
            if (domain.Contains(kind)) {
                ++candidates;
                placed += domain.IsSingle() ? 1 : 0;
            }
        }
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
                domain.Remove(kind);
            } else {
                domain = TypeSet::Single(kind);
            }
            changed.push_back(cell);
        }
    }
    return true;
}

Steps<bool> UniquenessSolver::Search(Domains& domains) {
    // A step of the Huge boards' search takes a few microseconds.
    constexpr std::int64_t pauseEvery = 64;
    int branchCell = -1;
    int fewest = TypeSet::Capacity + 1;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        const int count = domains[cell].Count();
        if (count > 1 && count < fewest) {
            fewest = count;
            branchCell = cell;
        }
    }
    if (branchCell < 0) {
        Record(domains);
        co_return Finished();
    }
    TypeSet left = domains[branchCell];
    while (!left.Empty()) {
        if (_result.Nodes >= _nodeLimit) {
            _result.Exhausted = true;
            co_return true;
        }
        const int kind = left.First();
        left.Remove(kind);
        Domains child = domains;
        child[branchCell] = TypeSet::Single(kind);
        if (++_result.Nodes % pauseEvery == 0) {
            co_yield Pause{};
        }
        if (Propagate(child, {branchCell})) {
            Steps<bool> deeper = Search(child);
            while (!deeper.Resume()) {
                co_yield Pause{};
            }
            if (deeper.Take()) {
                co_return true;
            }
        }
    }
    co_return false;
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
