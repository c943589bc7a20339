#include "levelgen/lib/PathPicture.h"

#include <algorithm>
#include <cstdlib>

namespace LevelGen {

int PictureLine::Turn() const {
    if (IsEnd()) {
        return 0;
    }
    const int apart = std::abs(EdgeA - EdgeB);
    return std::min(apart, 6 - apart);
}

PathPicture::PathPicture(const HexBoard& board) : _board(&board), _lines(board.Size()) {}

int PathPicture::LineOn(int cell, int edge) const {
    const std::vector<PictureLine>& lines = _lines[cell];
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].Reaches(edge)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

bool PathPicture::IsBorderFree(int cell, int edge) const {
    const int neighbour = _board->Neighbour(cell, edge);
    return neighbour != HexBoard::Outside && LineOn(cell, edge) < 0 && LineOn(neighbour, (edge + 3) % 6) < 0;
}

bool PathPicture::IsCellClear(int cell) const {
    const std::vector<PictureLine>& lines = _lines[cell];
    const auto ends = std::count_if(lines.begin(), lines.end(), [](const PictureLine& line) { return line.IsEnd(); });
    if (ends == 0) {
        return true;
    }
    return ends == 1 && std::all_of(lines.begin(), lines.end(),
                                    [](const PictureLine& line) { return line.IsEnd() || line.Turn() == 1; });
}

PathPicture::Tally PathPicture::Count() const {
    // Each border is reached from both its cells, a path end's from one.
    Tally tally;
    int edges = 0;
    for (const auto& lines : _lines) {
        tally.EmptyCells += lines.empty() ? 1 : 0;
        for (const PictureLine& line : lines) {
            const int reached = line.IsEnd() ? 1 : 2;
            edges += reached;
            if (static_cast<std::size_t>(line.Path) >= tally.PathBorders.size()) {
                tally.PathBorders.resize(static_cast<std::size_t>(line.Path) + 1, 0);
            }
            tally.PathBorders[static_cast<std::size_t>(line.Path)] += reached;
        }
    }
    tally.UsedBorders = edges / 2;
    for (int& borders : tally.PathBorders) {
        borders /= 2;
    }
    return tally;
}

}  // namespace LevelGen
