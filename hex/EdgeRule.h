#pragma once

#include <cstddef>
#include <cstdint>

#include "hex/EdgeSignature.h"
#include "hex/EdgeUtils.h"
#include "hex/SignatureBoard.h"

namespace Game::Solution {

// The solution rule on plain data, shared by the board's checker and the level generator.
// A cell is solved when, on every edge where it has a line, the cell across that edge exists
// and its top line on the facing edge carries the same path number. Layers need not match
// across an edge, and target positions play no part.
class EdgeRule {
public:
    // The verdict for the cell of entry `entry`: edges 0..5 in turn, stopping at the first that
    // does not connect.
    static bool IsCellSolved(const SignatureBoard& board, std::size_t entry);

    // The same verdict where the cells no longer stand on the entries the board was built with:
    // `signatureAt(entry)` names the signature of the cell standing on each entry now. Inline, so
    // a caller's look-up costs no call.
    template <class SignatureAt>
    static bool IsCellSolvedWith(const SignatureBoard& board, std::size_t entry, SignatureAt signatureAt) {
        const EdgeSignature& signature = signatureAt(entry);
        for (std::int32_t edge = 0; edge < HexUtils::EdgeUtils::EdgeCount; ++edge) {
            if (!signature.HasLine(edge)) {
                continue;
            }
            const std::int32_t neighbour = board.NeighbourOf(entry, edge);
            const EdgeSignature* across =
                neighbour == SignatureBoard::NoNeighbour ? nullptr : &signatureAt(static_cast<std::size_t>(neighbour));
            if (!IsEdgeMet(signature, edge, across)) {
                return false;
            }
        }
        return true;
    }

    // Every cell solved; true for a board without cells.
    static bool IsSolved(const SignatureBoard& board);

    // Whether `cell`'s top line on `edge`, if it has one there, meets a line of the same path on
    // the facing edge of `across`; `across` is null where the edge faces off the board. Two
    // cells side by side are both content across their shared edge when each meets the other.
    static bool IsEdgeMet(const EdgeSignature& cell, std::int32_t edge, const EdgeSignature* across);

private:
    static bool HasLineOnEdge(const EdgeSignature& signature, std::int32_t edge, std::int32_t pathNumber);
};

}  // namespace Game::Solution
