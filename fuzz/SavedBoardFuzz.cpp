// Any bytes as the stored "save_state" of a small level. Reading it either yields a state or
// deletes the damaged key; fitting it onto the level either moves cells among the level's own
// positions (each cell once, each position once, everything but the places and locks kept) or
// finds that it does not fit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "levels/Level.h"
#include "platform/PreferencesStore.h"
#include "play/LevelState.h"
#include "progress/LevelSaveStateSaver.h"
#include "progress/LevelSaveStateSerializer.h"

namespace {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Engine::LevelSaveState::LevelSaveStateSaver;
using Engine::LevelSaveState::LevelSaveStateSerializer;

// A centre and its ring of six, ids not in board order, one cell locked.
Level SevenCells() {
    const std::pair<std::int32_t, std::int32_t> places[] = {{0, 0}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    Level level;
    std::int32_t id = 7;
    for (const auto& [x, y] : places) {
        Cell cell;
        cell.Id = id--;
        cell.X = x;
        cell.Y = y;
        cell.TargetX = y;
        cell.TargetY = x;
        cell.Lines = {{cell.Id % 3, 0, cell.Id % 6, -1}};
        cell.Locked = cell.Id == 4;
        level.Cells.push_back(cell);
    }
    return level;
}

std::set<std::pair<std::int32_t, std::int32_t>> Places(const Level& level) {
    std::set<std::pair<std::int32_t, std::int32_t>> places;
    for (const Cell& cell : level.Cells) places.insert({cell.X, cell.Y});
    return places;
}

// Everything a saved state may not change: ids, lines and targets, in board order.
bool KeepsTheCells(const Level& before, const Level& after) {
    return std::equal(before.Cells.begin(), before.Cells.end(), after.Cells.begin(), after.Cells.end(),
                      [](const Cell& a, const Cell& b) {
                          return a.Id == b.Id && a.Lines == b.Lines && a.TargetX == b.TargetX && a.TargetY == b.TargetY;
                      });
}

void CheckStoredRead(const std::string& text) {
    auto store = Platform::PreferencesStore::InMemory();
    store.SetString(LevelSaveStateSaver::Key, text);
    const auto loaded = LevelSaveStateSaver::Load(store);
    if (text.empty()) {
        if (loaded) __builtin_trap();
        return;
    }
    if (loaded.has_value() != store.HasKey(LevelSaveStateSaver::Key)) __builtin_trap();
    if (loaded && !(*loaded == LevelSaveStateSerializer::Deserialize(text))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckStoredRead(text);
    Engine::LevelSaveState::LevelSaveState save;
    try {
        save = LevelSaveStateSerializer::Deserialize(text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const Level original = SevenCells();
    const auto restored = Game::Play::LevelState::Restored(original, save);
    if (!restored) return 0;
    const Level level = restored->LaidOut(original);
    if (!KeepsTheCells(original, level) || Places(level) != Places(original) ||
        Places(level).size() != level.Cells.size())
        __builtin_trap();
    for (const Cell& cell : level.Cells) {
        const auto hex =
            std::find_if(save.Hexes.begin(), save.Hexes.end(), [&](const auto& h) { return h.Id == cell.Id; });
        if (hex == save.Hexes.end() || hex->Coords != std::make_pair(cell.X, cell.Y) || hex->Locked != cell.Locked)
            __builtin_trap();
    }
    return 0;
}
