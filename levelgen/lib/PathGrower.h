#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "levelgen/lib/PathPicture.h"
#include "levelgen/lib/Rng.h"
#include "levelgen/lib/Steps.h"

namespace LevelGen {

// Draws the solved picture: `pathCount` open paths, each with its own number, grown from
// two-cell stubs by moving their ends on and by detours that replace one border of a path with
// a bend through free cells. Paths stay single and open throughout; growth stops once enough
// borders carry a line and every cell has one.
class PathGrower {
public:
    PathGrower(const HexBoard& board, Rng& rng);

    // None when the board cannot be covered this time (the caller retries with a new seed): after
    // `patiencePerCell` growth steps per cell (and 200) in a row have failed. Pauses every few
    // growth steps; the grower must outlive it.
    Steps<std::optional<PathPicture>> Grow(int pathCount, int coveragePercent, int minCoveragePercent,
                                           int patiencePerCell);

private:
    // Cells between the two ends of a detour, in order.
    using Route = std::vector<int>;

    struct Detour {
        int Cell;
        int Edge;
        Route Via;
    };

    bool PlantStubs(int pathCount);
    bool GrowStep(int pathCount);
    bool CoverEmptyCell();
    bool ExtendEnd(int cell, int towards);
    bool ApplyDetour(const Detour& detour);
    std::vector<Route> RoutesAround(int cell, int edge) const;
    std::vector<int> EndCells(int path) const;
    int ChoosePath(int pathCount);
    bool IsBalanced(int pathCount) const;

    // Undo for a move that leaves a cell unclear; the tally counts a touched cell out until the
    // move is kept or undone.
    void Touch(int cell);
    bool CommitIfClear();

    const HexBoard& _board;
    Rng& _rng;
    PathPicture _picture;
    PathPicture::Tally _tally;
    std::vector<std::pair<int, std::vector<PictureLine>>> _touched;
};

}  // namespace LevelGen
