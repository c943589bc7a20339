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

void PathPicture::Tally::Add(const std::vector<PictureLine>& lines, int sign) {
    _emptyCells += lines.empty() ? sign : 0;
    for (const PictureLine& line : lines) {
        const int reached = (line.IsEnd() ? 1 : 2) * sign;
        _reached += reached;
        const auto path = static_cast<std::size_t>(line.Path);
        if (path >= _reachedByPath.size()) {
            _reachedByPath.resize(path + 1, 0);
        }
        _reachedByPath[path] += reached;
    }
}

int PathPicture::Tally::BordersOfPath(int path) const {
    const auto index = static_cast<std::size_t>(path);
    return index < _reachedByPath.size() ? _reachedByPath[index] / 2 : 0;
}

PathPicture::Tally PathPicture::Count() const {
    Tally tally;
    for (const auto& lines : _lines) {
        tally.Add(lines, 1);
    }
    return tally;
}

}  // namespace LevelGen
