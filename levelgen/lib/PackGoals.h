#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hex/HexPosition.h"
#include "levelgen/lib/DeductionGrader.h"
#include "levels/Level.h"

namespace LevelGen {

// What a pack's levels must be for a person to enjoy working through them, beyond being
// uniquely solvable: each level reasoned out without guessing, with a certain first move and a
// par that is not tedious; difficulty that rises with the level number in stages from pack to
// pack; varied boards.
class PackGoals {
public:
    static constexpr int MaxPar = 70;
    static constexpr double MinCorrelation = 0.8;
    static constexpr int MinDistinctShapes = 60;
    // The levels at each end of a pack that meet the neighbouring pack.
    static constexpr int EndLevels = 10;

    // What the goals look at in one level.
    struct LevelFacts {
        LevelGen::Grade Grade;
        std::optional<int> Par;
        int Paths = 0;
        std::vector<Game::HexUtils::HexPosition> Shape;
        // A hex from flat side to flat side on the phone the packs are made for, in pixels.
        float CellPixels = 0;

        static LevelFacts Of(const Engine::LevelPack::Level& level, std::optional<int> par);
    };

    // The figures of one pack, as `quillora-levelgen --grade` reports them.
    struct Summary {
        int NakedSinglesOnly = 0;
        int HiddenSingles = 0;
        int NothingFitsBeside = 0;
        int NeedsTrial = 0;
        int NoCertainFirstMove = 0;
        int ParAboveMax = 0;
        // Spearman's rank correlation between level number and difficulty.
        double Correlation = 0;
        int DistinctShapes = 0;
        // Levels with the shape of the level before them.
        int ShapeRepeats = 0;
        std::set<int> PathCounts;
        float SmallestCellPixels = 0;
        float MedianCellPixels = 0;
    };

    static Summary Summarise(const std::vector<LevelFacts>& pack);

    // What keeps one level from its goals; empty when it meets them.
    static std::vector<std::string> LevelProblems(const LevelFacts& level);

    // The goals of a whole pack (position `packIndex` in the catalog, Tiny first), against the
    // pack before it where there is one: none of its first ten levels harder than the easiest
    // of the other's last ten. The median hex must reach the pack's goal (PackPlan).
    static std::vector<std::string> PackProblems(int packIndex, const std::vector<LevelFacts>& pack,
                                                 const std::vector<LevelFacts>* before);

    // Spearman's rank correlation between the position in `values` and the value, ties ranked
    // by their mean rank; 0 when the values are all equal.
    static double RankCorrelation(const std::vector<int>& values);
};

}  // namespace LevelGen
