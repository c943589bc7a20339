#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hex/HexPosition.h"

namespace LevelGen {

using Game::HexUtils::HexPosition;

// The positions of a board, indexed in reading order (top row first, left to right), with
// the index across each edge resolved once.
class HexBoard {
public:
    static constexpr int Outside = -1;
    // The most positions the rectangle around a board may hold: a level's board is a few hundred.
    static constexpr std::int64_t MostSpan = 1 << 20;

    // Throws std::invalid_argument for positions spread wider than MostSpan.
    explicit HexBoard(std::vector<HexPosition> positions);

    int Size() const { return static_cast<int>(_positions.size()); }
    const std::vector<HexPosition>& Positions() const { return _positions; }
    HexPosition PositionOf(int cell) const { return _positions[cell]; }
    // Outside when the board has no such position.
    int IndexOf(HexPosition position) const;
    int Neighbour(int cell, int edge) const { return _neighbours[cell][edge]; }
    // The edge of `cell` that faces `other`, or -1 when they are not neighbours.
    int EdgeTowards(int cell, int other) const;
    int SharedBorderCount() const { return _sharedBorders; }
    // Hex steps between two cells.
    int Distance(int first, int second) const;

private:
    std::vector<HexPosition> _positions;
    std::vector<std::array<int, 6>> _neighbours;
    // The cell at each position of the board's bounding box, row by row; Outside where none.
    HexPosition _corner{0, 0};
    int _columns = 0;
    int _rows = 0;
    std::vector<int> _index;
    int _sharedBorders = 0;
};

}  // namespace LevelGen
