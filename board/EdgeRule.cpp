#include "board/EdgeRule.h"

#include "board/EdgeUtils.h"

#include <optional>

namespace Game::Solution {

using HexUtils::EdgeUtils;

bool EdgeRule::IsCellSolved(const SignatureBoard& board, std::size_t entry)
{
    const EdgeSignature& signature = board.Entries()[entry].Signature;
    for (std::int32_t edge = 0; edge < EdgeUtils::EdgeCount; ++edge) {
        const std::optional<std::int32_t> pathNumber = signature.PathOn(edge);
        if (pathNumber && !IsLineEdgeSolved(board, entry, edge, *pathNumber)) {
            return false;
        }
    }
    return true;
}

bool EdgeRule::IsSolved(const SignatureBoard& board)
{
    for (std::size_t entry = 0; entry < board.Entries().size(); ++entry) {
        if (!IsCellSolved(board, entry)) {
            return false;
        }
    }
    return true;
}

bool EdgeRule::IsLineEdgeSolved(const SignatureBoard& board, std::size_t entry, std::int32_t edge,
    std::int32_t pathNumber)
{
    // A line that leads off the board has nothing to meet.
    const std::int32_t neighbour = board.NeighbourOf(entry, edge);
    return neighbour != SignatureBoard::NoNeighbour
        && HasLineOnEdge(board.Entries()[neighbour].Signature, EdgeUtils::GetOppositeEdge(edge), pathNumber);
}

bool EdgeRule::HasLineOnEdge(const EdgeSignature& signature, std::int32_t edge, std::int32_t pathNumber)
{
    return signature.HasPathOn(edge, pathNumber);
}

}
