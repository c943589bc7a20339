#include "levelgen/lib/DeductionGrader.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "hex/EdgeUtils.h"
#include "levelgen/lib/CellKinds.h"
#include "levelgen/lib/KindTally.h"
#include "levelgen/lib/LevelBoard.h"

namespace LevelGen {

using Game::Solution::EdgeSignature;

namespace {

constexpr int Open = -1;

template <class Visit>
void ForEach(TypeSet set, Visit visit) {
    while (!set.Empty()) {
        const int member = set.First();
        set.Remove(member);
        visit(member);
    }
}

}  // namespace

std::string TechniqueName(Technique technique) {
    switch (technique) {
        case Technique::NakedSingle:
            return "naked singles";
        case Technique::HiddenSingle:
            return "hidden singles";
        case Technique::NothingFitsBeside:
            return "nothing fits beside it";
    }
    return "";
}

struct DeductionGrader::State {
    std::vector<int> Placed;
    std::vector<int> Remaining;
    // The same counts, for the hidden singles' comparison of whole sets.
    KindTally RemainingTally;
    std::vector<TypeSet> Candidates;
    int OpenCells = 0;
    // The candidates as the last pass of the third technique began, and at each open position
    // the kinds that can stand across each of its edges from them; empty before the first.
    std::vector<TypeSet> LastPass;
    std::vector<std::array<TypeSet, 6>> Beside;
};

DeductionGrader::DeductionGrader(const HexBoard& board, std::vector<EdgeSignature> targets, std::vector<bool> locked)
    : _board(board), _locked(std::move(locked)) {
    if (static_cast<int>(targets.size()) != board.Size() || static_cast<int>(_locked.size()) != board.Size()) {
        throw std::invalid_argument("one signature and one lock flag for each board cell");
    }
    BuildKinds(targets);
}

void DeductionGrader::BuildKinds(const std::vector<EdgeSignature>& targets) {
    const CellKinds grouped(targets, TypeSet::Capacity);
    _kinds = grouped.Signatures();
    _kindCount = grouped.Counts();
    _targetKind = grouped.KindOfCells();
    _edges = EdgeValues(_kinds);
    _fitsRim.clear();
    for (int cell = 0; cell < _board.Size(); ++cell) {
        _fitsRim.push_back(_edges.OnBoardAt(_board, cell));
    }
}

Grade DeductionGrader::Of(const Engine::LevelPack::Level& level, Technique deepest) {
    LevelBoard board = LevelBoard::Of(level);
    return DeductionGrader(board.Board, std::move(board.Signatures), std::move(board.Locked)).Run(deepest);
}

DeductionGrader::State DeductionGrader::Start() const {
    State state;
    state.Placed.assign(_board.Size(), Open);
    state.Remaining = _kindCount;
    TypeSet all;
    for (int kind = 0; kind < static_cast<int>(_kinds.size()); ++kind) {
        all.Add(kind);
    }
    state.Candidates.assign(_board.Size(), all);
    for (int cell = 0; cell < _board.Size(); ++cell) {
        if (_locked[cell]) {
            state.Placed[cell] = _targetKind[cell];
            --state.Remaining[_targetKind[cell]];
            continue;
        }
        ++state.OpenCells;
        state.Candidates[cell] = _fitsRim[cell];
    }
    state.RemainingTally = KindTally::FromCounts(state.Remaining);
    for (int kind = 0; kind < static_cast<int>(_kinds.size()); ++kind) {
        if (state.Remaining[kind] == 0) {
            for (TypeSet& candidates : state.Candidates) {
                candidates.Remove(kind);
            }
        }
    }
    for (int cell = 0; cell < _board.Size(); ++cell) {
        if (_locked[cell]) {
            NarrowAround(state, cell, _targetKind[cell]);
        }
    }
    return state;
}

void DeductionGrader::NarrowAround(State& state, int cell, int kind) const {
    for (int edge = 0; edge < 6; ++edge) {
        const int neighbour = _board.Neighbour(cell, edge);
        if (neighbour != HexBoard::Outside && state.Placed[neighbour] == Open) {
            state.Candidates[neighbour] = state.Candidates[neighbour] & _edges.Meeting(kind, edge);
        }
    }
}

bool DeductionGrader::Place(State& state, int cell, int kind) const {
    if (state.Placed[cell] != Open || !state.Candidates[cell].Contains(kind) || state.Remaining[kind] == 0) {
        return false;
    }
    state.Placed[cell] = kind;
    state.Candidates[cell] = TypeSet::Single(kind);
    --state.OpenCells;
    state.RemainingTally.Remove(kind);
    if (--state.Remaining[kind] == 0) {
        for (int other = 0; other < _board.Size(); ++other) {
            if (state.Placed[other] == Open) {
                state.Candidates[other].Remove(kind);
            }
        }
    }
    NarrowAround(state, cell, kind);
    return true;
}

bool DeductionGrader::PlaceNakedSingles(State& state, bool& progress) const {
    std::vector<std::pair<int, int>> singles;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        if (state.Placed[cell] == Open && state.Candidates[cell].IsSingle()) {
            singles.push_back({cell, state.Candidates[cell].First()});
        }
    }
    progress = !singles.empty();
    return std::all_of(singles.begin(), singles.end(),
                       [&](auto single) { return Place(state, single.first, single.second); });
}

bool DeductionGrader::PlaceHiddenSingles(State& state, bool& progress) const {
    KindTally fitting;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        if (state.Placed[cell] == Open) {
            fitting.Add(state.Candidates[cell]);
        }
    }
    std::vector<std::pair<int, int>> singles;
    ForEach(KindTally::Equal(fitting, state.RemainingTally) & state.RemainingTally.Counted(), [&](int kind) {
        for (int cell = 0; cell < _board.Size(); ++cell) {
            if (state.Placed[cell] == Open && state.Candidates[cell].Contains(kind)) {
                singles.push_back({cell, kind});
            }
        }
    });
    progress = !singles.empty();
    return std::all_of(singles.begin(), singles.end(),
                       [&](auto single) { return Place(state, single.first, single.second); });
}

bool DeductionGrader::RemoveWhatNothingFitsBeside(State& state) const {
    // One pass over the board as it stood when the pass began. A position whose kinds and whose
    // neighbours' kinds are those of the last pass lost nothing then, and loses nothing now; what
    // can stand beside a position whose kinds are unchanged is what could then.
    const std::vector<TypeSet> before = state.Candidates;
    const bool first = state.LastPass.empty();
    std::vector<char> changed(before.size(), 1);
    state.Beside.resize(before.size());
    for (int cell = 0; cell < _board.Size(); ++cell) {
        changed[cell] = first || !(before[cell] == state.LastPass[cell]) ? 1 : 0;
        if (changed[cell] && state.Placed[cell] == Open) {
            for (int edge = 0; edge < 6; ++edge) {
                state.Beside[cell][edge] = _edges.Meeting(before[cell], edge);
            }
        }
    }
    bool removed = false;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        if (state.Placed[cell] != Open || !NearChange(changed, cell)) {
            continue;
        }
        TypeSet kept = before[cell];
        for (int edge = 0; edge < 6; ++edge) {
            const int neighbour = _board.Neighbour(cell, edge);
            if (neighbour != HexBoard::Outside && state.Placed[neighbour] == Open) {
                kept = kept & state.Beside[neighbour][Game::HexUtils::EdgeUtils::GetOppositeEdge(edge)];
            }
        }
        removed = removed || !(kept == before[cell]);
        state.Candidates[cell] = kept;
    }
    state.LastPass = before;
    return removed;
}

bool DeductionGrader::NearChange(const std::vector<char>& changed, int cell) const {
    for (int edge = 0; edge < 6; ++edge) {
        const int neighbour = _board.Neighbour(cell, edge);
        if (neighbour != HexBoard::Outside && changed[neighbour]) {
            return true;
        }
    }
    return changed[cell] != 0;
}

bool DeductionGrader::HasSingle(const State& state) const {
    State probe = state;
    bool progress = false;
    PlaceNakedSingles(probe, progress);
    if (!progress) {
        PlaceHiddenSingles(probe, progress);
    }
    return progress;
}

Grade DeductionGrader::Run(Technique deepest) const {
    State state = Start();
    Grade grade;
    grade.CertainFirstMove = state.OpenCells == 0 || HasSingle(state);
    bool progress = false;
    bool consistent = true;
    while (consistent && state.OpenCells > 0) {
        const bool stuck =
            std::any_of(state.Candidates.begin(), state.Candidates.end(), [](const TypeSet& c) { return c.Empty(); });
        if (stuck) {
            consistent = false;
            break;
        }
        Technique used = Technique::NakedSingle;
        consistent = PlaceNakedSingles(state, progress);
        if (!progress && deepest >= Technique::HiddenSingle) {
            used = Technique::HiddenSingle;
            consistent = PlaceHiddenSingles(state, progress);
        }
        if (!progress && deepest >= Technique::NothingFitsBeside) {
            used = Technique::NothingFitsBeside;
            progress = RemoveWhatNothingFitsBeside(state);
        }
        if (!progress) {
            break;
        }
        ++grade.Rounds;
        grade.Deepest = std::max(grade.Deepest, used);
    }
    grade.Solved = consistent && state.OpenCells == 0;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        grade.Placed.push_back(state.Placed[cell] == Open ? std::nullopt : std::optional(_kinds[state.Placed[cell]]));
    }
    return grade;
}

}  // namespace LevelGen
