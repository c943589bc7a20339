#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "hex/SignatureBoard.h"

namespace Game::Solution {

// Where each cell of a level stands and whether the shared edge rule finds it solved there. The
// places are the entries of a board built once per level with cell i on entry i, so entry i's
// signature stays cell i's; cells only trade places, and a swap judges again the two cells and
// the cells across their edges, the only verdicts it can change. A plain value: copies judge on
// alone, sharing the board.
class SolutionChecker {
public:
    // Every cell on its own entry; every cell judged.
    explicit SolutionChecker(std::shared_ptr<const SignatureBoard> board);

    const SignatureBoard& Board() const { return *_board; }
    std::size_t EntryOf(std::size_t cell) const { return _entryOf[cell]; }
    std::size_t CellOn(std::size_t entry) const { return _cellOn[entry]; }

    bool IsCellSolved(std::size_t cell) const { return _solved[_entryOf[cell]] != 0; }
    // True for a board without cells.
    bool IsSolved() const { return _unsolved == 0; }

    void Swap(std::size_t first, std::size_t second);

private:
    void CheckEntry(std::size_t entry);
    void CheckAround(std::size_t entry);

    std::shared_ptr<const SignatureBoard> _board;
    std::vector<std::uint32_t> _entryOf;  // per cell
    std::vector<std::uint32_t> _cellOn;   // per entry
    std::vector<std::uint8_t> _solved;    // per entry
    std::size_t _unsolved = 0;
};

}  // namespace Game::Solution
