#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hex/EdgeSignature.h"
#include "levelgen/lib/EdgeValues.h"
#include "levelgen/lib/HexBoard.h"
#include "levelgen/lib/TypeSet.h"
#include "levels/Level.h"

namespace LevelGen {

// How a person works a level out, deepest last. Trial and error is not among them.
enum class Technique {
    // A position that only one kind of cell fits gets it.
    NakedSingle = 1,
    // A kind that fits exactly as many open positions as it has cells left goes on all of them.
    HiddenSingle = 2,
    // A kind leaves a position when an open neighbour has nothing left that meets it there.
    NothingFitsBeside = 3,
};

std::string TechniqueName(Technique technique);

// A level's difficulty for a person who only deduces: the deepest technique it needs, then the
// rounds it takes. Compared in that order.
struct Grade {
    // The techniques alone reach the solution.
    bool Solved = false;
    Technique Deepest = Technique::NakedSingle;
    int Rounds = 0;
    // At the start, a single of either kind already gives a move that is certain.
    bool CertainFirstMove = false;
    // The signature of the kind placed at each board cell (in HexBoard order); empty where the
    // grader got stuck before it knew.
    std::vector<std::optional<Game::Solution::EdgeSignature>> Placed;

    // Harder first by technique, then by rounds; a level that is not solved is hardest.
    int Rank() const { return Solved ? static_cast<int>(Deepest) * 1000 + Rounds : 1'000'000; }
};

// Deduces a level as a person would: cells of equal edge signature are one kind with a count,
// each open position keeps the kinds that fit its border and its fixed neighbours (by the
// game's own edge rule), and the techniques are applied in rounds, the shallowest that makes
// progress first. A round places every cell that one technique forces, or makes one pass of
// the third technique.
class DeductionGrader {
public:
    // `targets[cell]` is the signature of the cell that belongs at board cell `cell`; locked
    // cells are fixed from the start.
    DeductionGrader(const HexBoard& board, std::vector<Game::Solution::EdgeSignature> targets,
                    std::vector<bool> locked);

    // Works with the techniques up to `deepest` only.
    Grade Run(Technique deepest = Technique::NothingFitsBeside) const;

    // Fixes or frees board cell `cell` for the runs that follow: trying anchors one by one
    // needs the kinds worked out only once.
    void SetLocked(int cell, bool locked) { _locked[static_cast<std::size_t>(cell)] = locked; }

    // A level as the pack file holds it, its board at the target positions.
    static Grade Of(const Engine::LevelPack::Level& level, Technique deepest = Technique::NothingFitsBeside);

private:
    struct State;

    void BuildKinds(const std::vector<Game::Solution::EdgeSignature>& targets);
    State Start() const;
    bool Place(State& state, int cell, int kind) const;
    void NarrowAround(State& state, int cell, int kind) const;
    bool PlaceNakedSingles(State& state, bool& progress) const;
    bool PlaceHiddenSingles(State& state, bool& progress) const;
    bool RemoveWhatNothingFitsBeside(State& state) const;
    // Whether `cell` or a neighbour is marked in `changed`.
    bool NearChange(const std::vector<char>& changed, int cell) const;
    bool HasSingle(const State& state) const;

    const HexBoard& _board;
    std::vector<bool> _locked;
    std::vector<Game::Solution::EdgeSignature> _kinds;
    std::vector<int> _kindCount;
    std::vector<int> _targetKind;
    EdgeValues _edges;
    // _fitsRim[cell]: the kinds that lead nowhere off the board there.
    std::vector<TypeSet> _fitsRim;
};

}  // namespace LevelGen
