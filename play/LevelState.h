#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "hex/HexPosition.h"
#include "levels/Level.h"
#include "play/SolutionChecker.h"
#include "progress/SavedHex.h"

namespace Engine::LevelSaveState {
class LevelSaveState;
}

namespace Game::Play {

// A level's board in play as a value: where each cell stands, which cells are locked, and
// which are solved. Cells are numbered in the level file's order, as the board lists them. A
// move gives a new state and leaves this one as it was; what never changes during a level (the
// cells' starts, targets and signatures) is shared between the states of one level. The lines
// themselves are not kept: their signatures are all the rule reads.
class LevelState {
public:
    // The board as the file lays it out.
    explicit LevelState(const Engine::LevelPack::Level& file);
    // The file's cells on the places and with the locks of a stored board. The whole store is
    // checked first (as many hexes as cells, each cell named once, the places distinct and the
    // level's own, a lock only on its cell's target), so a damaged one never leaves two cells on
    // one place; none when it does not fit.
    static std::optional<LevelState> Restored(const Engine::LevelPack::Level& file,
                                              const Engine::LevelSaveState::LevelSaveState& save);

    std::size_t CellCount() const { return _locked.size(); }
    std::int32_t IdOf(std::size_t cell) const;
    HexUtils::HexPosition PositionOf(std::size_t cell) const;
    HexUtils::HexPosition TargetOf(std::size_t cell) const;
    bool IsLocked(std::size_t cell) const { return _locked[cell] != 0; }
    bool IsCellSolved(std::size_t cell) const { return _checker.IsCellSolved(cell); }
    // True for a board without cells.
    bool IsSolved() const { return _checker.IsSolved(); }
    // A cell locked that the file leaves free: a hint was used on this board.
    bool HasHintLock() const;

    // The cell standing at / belonging at `position`; none where no cell does.
    std::optional<std::size_t> CellAt(HexUtils::HexPosition position) const;
    std::optional<std::size_t> CellBelongingAt(HexUtils::HexPosition position) const;

    // Two cells trade places; the same cell twice leaves the board as it is.
    LevelState Swapped(std::size_t first, std::size_t second) const&;
    LevelState Swapped(std::size_t first, std::size_t second) &&;
    // The cell a hint on the cell `selected` places: the one that belongs where `selected`
    // stands; none where no cell belongs there.
    std::optional<std::size_t> HintTarget(std::size_t selected) const;
    // That hint: the cell trades places with `selected` and is locked there. Needs a target.
    LevelState Hinted(std::size_t selected) const;
    // The level started over: every movable cell back to its place in the file, the locked cells
    // where they stand (see StartLayout).
    LevelState Restarted() const;

    // The board as the store keeps it, in cell order.
    std::vector<Engine::LevelSaveState::SavedHex> SavedHexes() const;
    // `file`, this state's level, with each cell where this state has it and locked as it has
    // it: what a board is built from.
    Engine::LevelPack::Level LaidOut(Engine::LevelPack::Level file) const;

private:
    struct Fixed;

    explicit LevelState(std::shared_ptr<const Fixed> fixed);
    static std::shared_ptr<const Fixed> FixedOf(const Engine::LevelPack::Level& file);
    void MoveTo(const std::vector<HexUtils::HexPosition>& places);

    std::shared_ptr<const Fixed> _fixed;
    Solution::SolutionChecker _checker;
    std::vector<std::uint8_t> _locked;  // per cell
};

}  // namespace Game::Play
