#include "levelgen/lib/HexBoard.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "hex/GridUtils.h"

namespace LevelGen {

namespace {

// Twice the centre's distance below the top, then left to right.
std::pair<std::int64_t, int> ReadingKey(HexPosition position) {
    return {position.x + 2 * std::int64_t{position.y}, position.x};
}

}  // namespace

HexBoard::HexBoard(std::vector<HexPosition> positions) : _positions(std::move(positions)) {
    std::sort(_positions.begin(), _positions.end(),
              [](HexPosition a, HexPosition b) { return ReadingKey(a) < ReadingKey(b); });
    _positions.erase(std::unique(_positions.begin(), _positions.end()), _positions.end());
    if (!_positions.empty()) {
        const auto [left, right] = std::minmax_element(_positions.begin(), _positions.end(),
                                                       [](HexPosition a, HexPosition b) { return a.x < b.x; });
        const auto [top, bottom] = std::minmax_element(_positions.begin(), _positions.end(),
                                                       [](HexPosition a, HexPosition b) { return a.y < b.y; });
        const std::int64_t columns = std::int64_t{right->x} - left->x + 1;
        const std::int64_t rows = std::int64_t{bottom->y} - top->y + 1;
        if (columns * rows > MostSpan) {
            throw std::invalid_argument("a board spread over more than " + std::to_string(MostSpan) + " positions");
        }
        _corner = {left->x, top->y};
        _columns = static_cast<int>(columns);
        _rows = static_cast<int>(rows);
    }
    _index.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), Outside);
    for (int cell = 0; cell < Size(); ++cell) {
        const HexPosition at = _positions[cell];
        _index[static_cast<std::size_t>(at.y - _corner.y) * static_cast<std::size_t>(_columns) +
               static_cast<std::size_t>(at.x - _corner.x)] = cell;
    }
    _neighbours.resize(_positions.size());
    for (int cell = 0; cell < Size(); ++cell) {
        for (int edge = 0; edge < 6; ++edge) {
            _neighbours[cell][edge] = IndexOf(Game::HexUtils::GridUtils::GetNeighbourCoords(_positions[cell], edge));
            _sharedBorders += _neighbours[cell][edge] != Outside ? 1 : 0;
        }
    }
    _sharedBorders /= 2;
}

int HexBoard::IndexOf(HexPosition position) const {
    const int column = position.x - _corner.x;
    const int row = position.y - _corner.y;
    if (column < 0 || column >= _columns || row < 0 || row >= _rows) {
        return Outside;
    }
    return _index[static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) +
                  static_cast<std::size_t>(column)];
}

int HexBoard::EdgeTowards(int cell, int other) const {
    for (int edge = 0; edge < 6; ++edge) {
        if (_neighbours[cell][edge] == other) {
            return edge;
        }
    }
    return -1;
}

int HexBoard::Distance(int first, int second) const {
    const HexPosition a = _positions[first];
    const HexPosition b = _positions[second];
    const int dq = a.x - b.x;
    const int dr = a.y - b.y;
    return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

}  // namespace LevelGen
