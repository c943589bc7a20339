/*
 * Keeps two inverse maps, cell to place and place to cell, and a verdict per place with a running
 * count of the unsolved ones. A swap updates both maps, then judges the two places and their
 * neighbours again, so whether the whole board is solved is read from the count without a scan.
 */
#include "play/SolutionChecker.h"

#include <numeric>
#include <utility>

#include "hex/EdgeRule.h"
#include "hex/EdgeUtils.h"

namespace Game::Solution {

SolutionChecker::SolutionChecker(std::shared_ptr<const SignatureBoard> board)
    : _board(std::move(board)),
      _entryOf(_board->Entries().size()),
      _cellOn(_board->Entries().size()),
      _solved(_board->Entries().size(), 0),
      _unsolved(_board->Entries().size()) {
    std::iota(_entryOf.begin(), _entryOf.end(), 0u);
    std::iota(_cellOn.begin(), _cellOn.end(), 0u);
    // The verdicts start as unsolved and the count at the number of entries, so this first pass
    // only counts down.
    for (std::size_t entry = 0; entry < _solved.size(); ++entry) {
        CheckEntry(entry);
    }
}

void SolutionChecker::Swap(std::size_t first, std::size_t second) {
    const std::uint32_t firstEntry = _entryOf[first];
    const std::uint32_t secondEntry = _entryOf[second];
    _entryOf[first] = secondEntry;
    _entryOf[second] = firstEntry;
    _cellOn[firstEntry] = static_cast<std::uint32_t>(second);
    _cellOn[secondEntry] = static_cast<std::uint32_t>(first);
    // Both maps must be complete by now, because neighbouring places read each other's signature
    // through _cellOn.
    CheckAround(firstEntry);
    CheckAround(secondEntry);
}

void SolutionChecker::CheckEntry(std::size_t entry) {
    const auto& entries = _board->Entries();
    const bool solved = EdgeRule::IsCellSolvedWith(
        *_board, entry, [&](std::size_t at) -> const EdgeSignature& { return entries[_cellOn[at]].Signature; });
    // Only a changed verdict moves the count. When adjacent cells trade places, their entries are
    // judged twice but still count once.
    if (solved == (_solved[entry] != 0)) {
        return;
    }
    _solved[entry] = solved ? 1 : 0;
    if (solved) {
        --_unsolved;
    } else {
        ++_unsolved;
    }
}

void SolutionChecker::CheckAround(std::size_t entry) {
    CheckEntry(entry);
    for (std::int32_t edge = 0; edge < HexUtils::EdgeUtils::EdgeCount; ++edge) {
        const std::int32_t neighbour = _board->NeighbourOf(entry, edge);
        if (neighbour != SignatureBoard::NoNeighbour) {
            CheckEntry(static_cast<std::size_t>(neighbour));
        }
    }
}

}  // namespace Game::Solution
