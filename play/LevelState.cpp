#include "play/LevelState.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "hex/EdgeSignatureBuilder.h"
#include "play/StartLayout.h"
#include "progress/LevelSaveState.h"

namespace Game::Play {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Engine::LevelSaveState::LevelSaveState;
using Engine::LevelSaveState::SavedHex;
using HexUtils::HexPosition;

struct LevelState::Fixed {
    // The file's cells without their lines.
    Level starts;
    // Entry i: cell i's place in the file and its signature.
    std::shared_ptr<const Solution::SignatureBoard> board;
    // Per entry: the cell that belongs there, or NoCell.
    std::vector<std::uint32_t> belonging;
};

namespace {

using Position = std::pair<std::int32_t, std::int32_t>;

constexpr std::uint32_t NoCell = ~0u;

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

LevelState::LevelState(const Level& file) : LevelState(FixedOf(file)) {}

// The first cell that belongs on a place wins it, as a walk of the cells in order would find.
std::shared_ptr<const LevelState::Fixed> LevelState::FixedOf(const Level& file) {
    auto fixed = std::make_shared<Fixed>();
    fixed->board = BoardOf(file);
    fixed->belonging.assign(file.Cells.size(), NoCell);
    fixed->starts.Cells.reserve(file.Cells.size());
    for (std::size_t cell = 0; cell < file.Cells.size(); ++cell) {
        const Cell& start = file.Cells[cell];
        fixed->starts.Cells.push_back({start.Id, start.X, start.Y, start.TargetX, start.TargetY, {}, start.Locked});
        const auto entry = fixed->board->IndexOf({start.TargetX, start.TargetY});
        if (entry && fixed->belonging[*entry] == NoCell) fixed->belonging[*entry] = static_cast<std::uint32_t>(cell);
    }
    return fixed;
}

LevelState::LevelState(std::shared_ptr<const Fixed> fixed) : _fixed(std::move(fixed)), _checker(_fixed->board) {
    for (const auto& cell : _fixed->starts.Cells) {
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

std::int32_t LevelState::IdOf(std::size_t cell) const { return _fixed->starts.Cells[cell].Id; }

HexPosition LevelState::PositionOf(std::size_t cell) const {
    return _checker.Board().Entries()[_checker.EntryOf(cell)].Position;
}

HexPosition LevelState::TargetOf(std::size_t cell) const {
    const auto& file = _fixed->starts.Cells[cell];
    return {file.TargetX, file.TargetY};
}

bool LevelState::HasHintLock() const {
    for (std::size_t cell = 0; cell < CellCount(); ++cell) {
        if (IsLocked(cell) && !_fixed->starts.Cells[cell].Locked) return true;
    }
    return false;
}

std::optional<std::size_t> LevelState::CellAt(HexPosition position) const {
    const std::optional<std::size_t> entry = _checker.Board().IndexOf(position);
    if (!entry) return std::nullopt;
    return _checker.CellOn(*entry);
}

std::optional<std::size_t> LevelState::CellBelongingAt(HexPosition position) const {
    const std::optional<std::size_t> entry = _checker.Board().IndexOf(position);
    if (!entry || _fixed->belonging[*entry] == NoCell) return std::nullopt;
    return _fixed->belonging[*entry];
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
    next.MoveTo(StartLayout::Restart(board, _fixed->starts));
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

Level LevelState::LaidOut(Level level) const {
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

}  // namespace Game::Play
