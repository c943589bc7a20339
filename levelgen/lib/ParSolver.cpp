#include "levelgen/lib/ParSolver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "hex/EdgeRule.h"
#include "hex/EdgeSignatureBuilder.h"
#include "hex/SignatureBoard.h"
#include "levelgen/lib/BoardModel.h"
#include "levelgen/lib/CyclePacking.h"
#include "levelgen/lib/HexBoard.h"
#include "levelgen/lib/LevelProof.h"
#include "levelgen/lib/UniquenessSolver.h"

namespace LevelGen {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Game::Solution::EdgeSignature;

namespace {

// A level on its target board: the signature that belongs at each board cell and the
// signature standing there at the start.
struct Layout {
    HexBoard Board;
    std::vector<EdgeSignature> Targets;
    std::vector<EdgeSignature> Start;
    std::vector<bool> Locked;
};

HexBoard TargetBoard(const Level& level) {
    std::vector<HexPosition> targets;
    for (const Cell& cell : level.Cells) {
        targets.push_back({cell.TargetX, cell.TargetY});
    }
    return HexBoard(targets);
}

Layout LayoutOf(const Level& level) {
    Layout layout{TargetBoard(level), {}, {}, {}};
    const int size = layout.Board.Size();
    if (size != static_cast<int>(level.Cells.size())) {
        throw std::invalid_argument("two cells belong at the same position");
    }
    layout.Targets.resize(size);
    layout.Start.resize(size);
    layout.Locked.assign(size, false);
    std::vector<bool> started(size, false);
    for (const Cell& cell : level.Cells) {
        const EdgeSignature signature = Game::Solution::EdgeSignatureBuilder::FromLines(cell.Lines);
        const int target = layout.Board.IndexOf({cell.TargetX, cell.TargetY});
        const int start = layout.Board.IndexOf({cell.X, cell.Y});
        if (start == HexBoard::Outside || started[start]) {
            throw std::invalid_argument("the start positions are not the target positions");
        }
        if (cell.Locked && start != target) {
            throw std::invalid_argument("cell " + std::to_string(cell.Id) + " is locked off its target");
        }
        started[start] = true;
        layout.Targets[target] = signature;
        layout.Start[start] = signature;
        layout.Locked[target] = cell.Locked;
    }
    return layout;
}

// Small numbers for signatures, in order of first sight.
int KindOf(const EdgeSignature& signature, std::vector<EdgeSignature>& kinds) {
    const auto found = std::find(kinds.begin(), kinds.end(), signature);
    if (found != kinds.end()) {
        return static_cast<int>(found - kinds.begin());
    }
    kinds.push_back(signature);
    return static_cast<int>(kinds.size()) - 1;
}

// A cycle of board cells p1 .. pL, the cell at each going on to the next: L - 1 swaps, each
// with p1, every one putting one cell in its place.
void AddSwaps(const std::vector<int>& cycle, const HexBoard& board, std::vector<ParSolver::Swap>& swaps) {
    for (std::size_t step = 1; step < cycle.size(); ++step) {
        swaps.push_back({board.PositionOf(cycle.front()), board.PositionOf(cycle[step])});
    }
}

// An edge per cell holding the wrong kind, from the kind it needs to the kind it holds: along a
// cycle's edges each cell holds the kind that the next one needs.
struct Moves {
    std::vector<CyclePacking::Edge> Edges;
    std::vector<int> CellOfEdge;
};

Moves MovesTowards(const Layout& layout, const std::vector<EdgeSignature>& goal) {
    std::vector<EdgeSignature> kinds;
    Moves moves;
    for (int cell = 0; cell < layout.Board.Size(); ++cell) {
        if (!(layout.Start[cell] == goal[cell])) {
            const int needs = KindOf(goal[cell], kinds);
            moves.Edges.push_back({needs, KindOf(layout.Start[cell], kinds)});
            moves.CellOfEdge.push_back(cell);
        }
    }
    return moves;
}

std::vector<ParSolver::Swap> SwapsOf(const std::vector<std::vector<int>>& cycles, const Moves& moves,
                                     const HexBoard& board) {
    std::vector<ParSolver::Swap> swaps;
    for (const std::vector<int>& cycle : cycles) {
        std::vector<int> cells;
        for (int edge : cycle) {
            cells.push_back(moves.CellOfEdge[edge]);
        }
        AddSwaps(cells, board, swaps);
    }
    return swaps;
}

// The shortest of the ways to the goals, checked against the game's rule on the board it leads
// to; `level` must outlive it.
Steps<ParSolver::Result> Shortest(const Level& level, Layout layout, std::vector<std::vector<EdgeSignature>> goals) {
    ParSolver::Result best;
    best.Par = -1;
    for (const std::vector<EdgeSignature>& goal : goals) {
        const Moves moves = MovesTowards(layout, goal);
        Steps<std::vector<std::vector<int>>> packing = CyclePacking::Packing(moves.Edges);
        while (!packing.Resume()) {
            co_yield Pause{};
        }
        std::vector<ParSolver::Swap> swaps = SwapsOf(packing.Take(), moves, layout.Board);
        if (best.Par < 0 || static_cast<int>(swaps.size()) < best.Par) {
            best = {static_cast<int>(swaps.size()), std::move(swaps)};
        }
    }
    if (!ParSolver::Solves(level, best.Swaps)) {
        throw std::logic_error("the par's swaps leave the level unsolved");
    }
    co_return best;
}

}  // namespace

ParSolver::Result ParSolver::Solve(const Level& level) {
    const Layout layout = LayoutOf(level);
    UniquenessSolver solver(layout.Board, layout.Targets, layout.Locked);
    const UniquenessSolver::Result found = solver.Solve(LevelProof::GenerousNodeLimit, MaxArrangements + 1);
    if (found.Exhausted || found.Solutions > MaxArrangements) {
        throw std::runtime_error("too many arrangements solve the level to compare them all");
    }
    if (found.Solutions == 0) {
        throw std::runtime_error("no arrangement of the cells solves the level");
    }
    std::vector<std::vector<EdgeSignature>> goals;
    for (const std::vector<int>& arrangement : found.Arrangements) {
        std::vector<EdgeSignature>& goal = goals.emplace_back();
        for (int kind : arrangement) {
            goal.push_back(solver.Signature(kind));
        }
    }
    return Shortest(level, layout, std::move(goals)).Finish();
}

ParSolver::Result ParSolver::SolveForTargets(const Level& level) { return SolvingForTargets(level).Finish(); }

Steps<ParSolver::Result> ParSolver::SolvingForTargets(const Level& level) {
    Layout layout = LayoutOf(level);
    std::vector<Game::Solution::SignatureEntry> entries;
    for (int cell = 0; cell < layout.Board.Size(); ++cell) {
        entries.push_back({layout.Board.PositionOf(cell), layout.Targets[cell]});
    }
    if (!Game::Solution::EdgeRule::IsSolved(Game::Solution::SignatureBoard(std::move(entries)))) {
        throw std::invalid_argument("the solution rule rejects the target positions");
    }
    std::vector<std::vector<EdgeSignature>> goals{layout.Targets};
    Steps<Result> shortest = Shortest(level, std::move(layout), std::move(goals));
    while (!shortest.Resume()) {
        co_yield Pause{};
    }
    co_return shortest.Take();
}

bool ParSolver::Solves(const Level& level, const std::vector<Swap>& swaps) {
    BoardModel model(level);
    for (const Swap& swap : swaps) {
        const int first = model.CellAt(swap.First);
        const int second = model.CellAt(swap.Second);
        if (first < 0 || second < 0 || level.Cells[first].Locked || level.Cells[second].Locked) {
            return false;
        }
        model.Swap(swap.First, swap.Second);
    }
    return model.IsSolved();
}

}  // namespace LevelGen
