#pragma once

#include <vector>

#include "levelgen/lib/HexBoard.h"

namespace LevelGen {

// One line of the solved picture: a path that crosses the cell from edge A to edge B, or ends
// at the centre when B is Centre.
struct PictureLine {
    static constexpr int Centre = -1;

    int Path = 0;
    int EdgeA = 0;
    int EdgeB = Centre;

    bool IsEnd() const { return EdgeB == Centre; }
    bool Reaches(int edge) const { return EdgeA == edge || EdgeB == edge; }
    // Sides between the two edges the short way round; 0 for a path end.
    int Turn() const;
};

// The solved board as the player will see it: every cell's lines, each edge reached by at most
// one line, so what meets at a border is plain.
class PathPicture {
public:
    explicit PathPicture(const HexBoard& board);

    const HexBoard& Board() const { return *_board; }
    const std::vector<PictureLine>& LinesAt(int cell) const { return _lines[cell]; }
    std::vector<PictureLine>& LinesAt(int cell) { return _lines[cell]; }

    // The index in LinesAt of the line reaching `edge`, or -1.
    int LineOn(int cell, int edge) const;
    // A neighbour across `edge` exists and neither side has a line there.
    bool IsBorderFree(int cell, int edge) const;
    // At most one path end, and beside a path end only tight turns that keep clear of the centre.
    bool IsCellClear(int cell) const;

    // How far the picture has come: the borders its lines use, in all and by path, and its cells
    // without a line. Kept up to date cell by cell as lines change.
    class Tally {
    public:
        // Counts `lines`, the lines of one cell, in (`sign` 1) or out (-1).
        void Add(const std::vector<PictureLine>& lines, int sign);
        int UsedBorders() const { return _reached / 2; }
        int EmptyCells() const { return _emptyCells; }
        int BordersOfPath(int path) const;

    private:
        // Edges reached by a line: a border twice, from both its cells.
        int _reached = 0;
        int _emptyCells = 0;
        std::vector<int> _reachedByPath;
    };
    Tally Count() const;

private:
    const HexBoard* _board;
    std::vector<std::vector<PictureLine>> _lines;
};

}  // namespace LevelGen
