#include "hex/EdgeRule.h"

#include <optional>

#include "hex/EdgeUtils.h"

namespace Game::Solution {

using HexUtils::EdgeUtils;

bool EdgeRule::IsCellSolved(const SignatureBoard& board, std::size_t entry) {
    return IsCellSolvedWith(board, entry,
                            [&board](std::size_t at) -> const EdgeSignature& { return board.Entries()[at].Signature; });
}

bool EdgeRule::IsSolved(const SignatureBoard& board) {
    for (std::size_t entry = 0; entry < board.Entries().size(); ++entry) {
        if (!IsCellSolved(board, entry)) {
            return false;
        }
    }
    return true;
}

bool EdgeRule::IsEdgeMet(const EdgeSignature& cell, std::int32_t edge, const EdgeSignature* across) {
    const std::optional<std::int32_t> pathNumber = cell.PathOn(edge);
    // A line that leads off the board has nothing to meet.
    return !pathNumber || (across != nullptr && HasLineOnEdge(*across, EdgeUtils::GetOppositeEdge(edge), *pathNumber));
}

bool EdgeRule::HasLineOnEdge(const EdgeSignature& signature, std::int32_t edge, std::int32_t pathNumber) {
    return signature.HasPathOn(edge, pathNumber);
}

}  // namespace Game::Solution
