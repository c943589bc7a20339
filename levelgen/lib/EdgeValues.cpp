#include "levelgen/lib/EdgeValues.h"

#include <algorithm>

namespace LevelGen {

EdgeValues::EdgeValues(const std::vector<Game::Solution::EdgeSignature>& kinds) {
    for (const Game::Solution::EdgeSignature& signature : kinds) {
        std::array<int, 6> values{};
        for (int edge = 0; edge < 6; ++edge) {
            values[edge] = CodeOf(signature, edge);
        }
        _values.push_back(values);
    }
    for (int edge = 0; edge < 6; ++edge) {
        _with[edge].assign(_pathCodes.size() + 1, TypeSet());
        for (std::size_t kind = 0; kind < _values.size(); ++kind) {
            _with[edge][static_cast<std::size_t>(_values[kind][edge])].Add(static_cast<int>(kind));
        }
    }
}

int EdgeValues::CodeOf(const Game::Solution::EdgeSignature& signature, int edge) {
    const auto path = signature.PathOn(edge);
    if (!path) {
        return 0;
    }
    const auto found = std::find(_pathCodes.begin(), _pathCodes.end(), *path);
    if (found != _pathCodes.end()) {
        return static_cast<int>(found - _pathCodes.begin()) + 1;
    }
    _pathCodes.push_back(*path);
    return static_cast<int>(_pathCodes.size());
}

TypeSet EdgeValues::Meeting(const TypeSet& kinds, int edge) const {
    const int facing = Game::HexUtils::EdgeUtils::GetOppositeEdge(edge);
    TypeSet meeting;
    for (std::size_t value = 0; value < _with[edge].size(); ++value) {
        if (kinds.Intersects(_with[edge][value])) {
            meeting |= _with[facing][value];
        }
    }
    return meeting;
}

TypeSet EdgeValues::OnBoardAt(const HexBoard& board, int cell) const {
    TypeSet kinds;
    for (std::size_t kind = 0; kind < _values.size(); ++kind) {
        kinds.Add(static_cast<int>(kind));
    }
    for (int edge = 0; edge < 6; ++edge) {
        if (board.Neighbour(cell, edge) == HexBoard::Outside) {
            kinds = kinds & With(edge, 0);
        }
    }
    return kinds;
}

}  // namespace LevelGen
