#include "play/LevelState.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "hex/EdgeSignatureBuilder.h"
#include "hex/HexCellIndex.h"
#include "play/StartLayout.h"
#include "progress/LevelSaveState.h"

namespace Game::Play {

using Engine::LevelPack::Level;
using Engine::LevelSaveState::LevelSaveState;
using Engine::LevelSaveState::SavedHex;
using HexUtils::HexPosition;

struct LevelState::Fixed {
    Level file;
    // Entry i: cell i's place in the file and its signature.
    std::shared_ptr<const Solution::SignatureBoard> board;
    HexCellIndex byTarget;
};

namespace {

using Position = std::pair<std::int32_t, std::int32_t>;

std::shared_ptr<const Solution::SignatureBoard> BoardOf(const Level& file) {
    std::vector<Solution::SignatureEntry> entries;
    entries.reserve(file.Cells.size());
    for (const auto& cell : file.Cells) {
        entries.push_back({{cell.X, cell.Y}, Solution::EdgeSignatureBuilder::FromLines(cell.Lines)});
    }
    return std::make_shared<const Solution::SignatureBoard>(std::move(entries));
}

// Each cell named exactly once.
bool NamesEveryCellOnce(const Level& level, const LevelSaveState& save) {
    std::map<std::int32_t, int> cells, named;
    for (const auto& cell : level.Cells) ++cells[cell.Id];
    for (const auto& hex : save.Hexes) ++named[hex.Id];
    return cells == named && std::all_of(cells.begin(), cells.end(), [](const auto& c) { return c.second == 1; });
}

// The saved positions are the level's positions, each taken once: cells only trade places.
bool KeepsTheLevelsPositions(const Level& level, const LevelSaveState& save) {
    std::multiset<Position> positions, saved;
    for (const auto& cell : level.Cells) positions.insert({cell.X, cell.Y});
    for (const auto& hex : save.Hexes) saved.insert(hex.Coords);
    return positions == saved && std::set<Position>(saved.begin(), saved.end()).size() == saved.size();
}

std::size_t CellNamed(const Level& level, std::int32_t id) {
    return static_cast<std::size_t>(
        std::find_if(level.Cells.begin(), level.Cells.end(), [&](const auto& cell) { return cell.Id == id; }) -
        level.Cells.begin());
}

// A cell is locked only on its target (by the level itself or by a hint): a state with one
// locked anywhere else was saved on another version of the level, and that cell could never
// leave its wrong place. Needs every cell named.
bool LocksCellsOnlyOnTheirTargets(const Level& level, const LevelSaveState& save) {
    return std::all_of(save.Hexes.begin(), save.Hexes.end(), [&](const auto& hex) {
        const auto& cell = level.Cells[CellNamed(level, hex.Id)];
        return !hex.Locked || hex.Coords == Position{cell.TargetX, cell.TargetY};
    });
}

bool Fits(const Level& level, const LevelSaveState& save) {
    return save.Hexes.size() == level.Cells.size() && NamesEveryCellOnce(level, save) &&
           KeepsTheLevelsPositions(level, save) && LocksCellsOnlyOnTheirTargets(level, save);
}

}  // namespace

LevelState::LevelState(const Level& file)
    : LevelState([&file] {
          auto fixed = std::make_shared<Fixed>(Fixed{file, BoardOf(file), {}});
          for (std::size_t cell = 0; cell < file.Cells.size(); ++cell) {
              fixed->byTarget.Add({file.Cells[cell].TargetX, file.Cells[cell].TargetY}, cell);
          }
          return std::shared_ptr<const Fixed>(std::move(fixed));
      }()) {}

LevelState::LevelState(std::shared_ptr<const Fixed> fixed) : _fixed(std::move(fixed)), _checker(_fixed->board) {
    for (const auto& cell : _fixed->file.Cells) {
        _locked.push_back(cell.Locked ? 1 : 0);
    }
}

std::optional<LevelState> LevelState::Restored(const Level& file, const LevelSaveState& save) {
    if (!Fits(file, save)) return std::nullopt;
    LevelState state(file);
    std::vector<HexPosition> places(file.Cells.size());
    for (const SavedHex& hex : save.Hexes) {
        const std::size_t cell = CellNamed(file, hex.Id);
        places[cell] = {hex.Coords.first, hex.Coords.second};
        state._locked[cell] = hex.Locked ? 1 : 0;
    }
    state.MoveTo(places);
    return state;
}

std::int32_t LevelState::IdOf(std::size_t cell) const { return _fixed->file.Cells[cell].Id; }

HexPosition LevelState::PositionOf(std::size_t cell) const {
    return _checker.Board().Entries()[_checker.EntryOf(cell)].Position;
}

HexPosition LevelState::TargetOf(std::size_t cell) const {
    const auto& file = _fixed->file.Cells[cell];
    return {file.TargetX, file.TargetY};
}

bool LevelState::HasHintLock() const {
    for (std::size_t cell = 0; cell < CellCount(); ++cell) {
        if (IsLocked(cell) && !_fixed->file.Cells[cell].Locked) return true;
    }
    return false;
}

std::optional<std::size_t> LevelState::CellAt(HexPosition position) const {
    const std::optional<std::size_t> entry = _checker.Board().IndexOf(position);
    if (!entry) return std::nullopt;
    return _checker.CellOn(*entry);
}

std::optional<std::size_t> LevelState::CellBelongingAt(HexPosition position) const {
    return _fixed->byTarget.Find(position);
}

LevelState LevelState::Swapped(std::size_t first, std::size_t second) const& {
    return LevelState(*this).Swapped(first, second);
}

LevelState LevelState::Swapped(std::size_t first, std::size_t second) && {
    if (first != second) _checker.Swap(first, second);
    return std::move(*this);
}

std::optional<std::size_t> LevelState::HintTarget(std::size_t selected) const {
    return CellBelongingAt(PositionOf(selected));
}

LevelState LevelState::Hinted(std::size_t selected) const {
    const std::size_t target = *HintTarget(selected);
    LevelState next = PositionOf(target) == TargetOf(target) ? *this : Swapped(selected, target);
    next._locked[target] = 1;
    return next;
}

LevelState LevelState::Restarted() const {
    std::vector<StartLayout::PlacedCell> board;
    for (std::size_t cell = 0; cell < CellCount(); ++cell)
        board.push_back({IdOf(cell), PositionOf(cell), IsLocked(cell)});
    LevelState next = *this;
    next.MoveTo(StartLayout::Restart(board, _fixed->file));
    return next;
}

// Swap by swap, each cell in turn onto its place: the verdicts stay those of the rule at every
// step. Needs the places to be the board's own, each once.
void LevelState::MoveTo(const std::vector<HexPosition>& places) {
    for (std::size_t cell = 0; cell < places.size(); ++cell) {
        const std::optional<std::size_t> other = CellAt(places[cell]);
        if (other && *other != cell) _checker.Swap(cell, *other);
    }
}

Level LevelState::LaidOut() const {
    Level level = _fixed->file;
    for (std::size_t cell = 0; cell < CellCount(); ++cell) {
        const HexPosition at = PositionOf(cell);
        level.Cells[cell].X = at.x;
        level.Cells[cell].Y = at.y;
        level.Cells[cell].Locked = IsLocked(cell);
    }
    return level;
}

std::vector<SavedHex> LevelState::SavedHexes() const {
    std::vector<SavedHex> hexes;
    hexes.reserve(CellCount());
    for (std::size_t cell = 0; cell < CellCount(); ++cell) {
        const HexPosition at = PositionOf(cell);
        hexes.push_back({IdOf(cell), {at.x, at.y}, IsLocked(cell)});
    }
    return hexes;
}

const Level& LevelState::File() const { return _fixed->file; }

}  // namespace Game::Play
