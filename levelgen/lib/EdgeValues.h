#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hex/EdgeSignature.h"
#include "hex/EdgeUtils.h"
#include "levelgen/lib/HexBoard.h"
#include "levelgen/lib/TypeSet.h"

namespace LevelGen {

// What each kind of cell holds on each edge as a small number (0 no line, then one per path
// number), and the kinds that hold each number there. Two kinds meet across an edge, by the
// game's rule, exactly when they hold the same number on the two sides of it, so "what can stand
// beside these kinds" is a union over the few numbers rather than a test of every pair.
class EdgeValues {
public:
    EdgeValues() = default;
    // One signature per kind.
    explicit EdgeValues(const std::vector<Game::Solution::EdgeSignature>& kinds);

    int Value(int kind, int edge) const { return _values[static_cast<std::size_t>(kind)][edge]; }
    // The kinds that hold `value` on `edge`.
    const TypeSet& With(int edge, int value) const { return _with[edge][static_cast<std::size_t>(value)]; }
    // The kinds that can stand across `edge` from `kind`.
    const TypeSet& Meeting(int kind, int edge) const {
        return With(Game::HexUtils::EdgeUtils::GetOppositeEdge(edge), Value(kind, edge));
    }
    // The kinds that can stand across `edge` from one of `kinds`.
    TypeSet Meeting(const TypeSet& kinds, int edge) const;
    // The kinds with no line leading off the board at `cell`.
    TypeSet OnBoardAt(const HexBoard& board, int cell) const;

private:
    int CodeOf(const Game::Solution::EdgeSignature& signature, int edge);

    std::vector<std::int32_t> _pathCodes;
    std::vector<std::array<int, 6>> _values;
    // _with[edge][value]
    std::array<std::vector<TypeSet>, 6> _with;
};

}  // namespace LevelGen
