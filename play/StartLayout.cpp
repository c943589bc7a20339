/*
 * Lays out a restart in passes over the board: places that stay held are marked first, then
 * movable cells go home where they can, and those turned away fill starts that locked cells have
 * left.
 */
#include "play/StartLayout.h"

#include <map>
#include <optional>
#include <set>

namespace Game {

using HexUtils::HexPosition;

std::vector<HexPosition> StartLayout::Restart(const std::vector<PlacedCell>& board,
                                              const Engine::LevelPack::Level& file) {
    std::map<std::int32_t, HexPosition> start;
    for (const auto& cell : file.Cells) start[cell.Id] = {cell.X, cell.Y};
    const auto startOf = [&start](const PlacedCell& cell) -> std::optional<HexPosition> {
        const auto found = start.find(cell.Id);
        return found == start.end() ? std::nullopt : std::optional(found->second);
    };

    std::vector<HexPosition> result;
    std::set<HexPosition> taken;
    for (const auto& cell : board) {
        result.push_back(cell.At);
        // Held places are collected before any cell moves, since a locked cell late in the order
        // may stand on an earlier cell's start.
        if (cell.Locked || !startOf(cell)) taken.insert(cell.At);
    }
    std::vector<std::size_t> blocked;
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (board[i].Locked || !startOf(board[i])) continue;
        const HexPosition home = *startOf(board[i]);
        if (taken.contains(home)) {
            blocked.push_back(i);
        } else {
            result[i] = home;
            taken.insert(home);
        }
    }
    auto next = blocked.begin();
    // If locked cell A, with start 0, stands on 2, then movable cell B with start 2 was blocked
    // above and gets 0 here.
    for (const auto& cell : board) {
        if (next == blocked.end()) break;
        const auto home = startOf(cell);
        if (!cell.Locked || !home || taken.contains(*home)) continue;
        result[*next++] = *home;
        taken.insert(*home);
    }
    return result;
}

}  // namespace Game
