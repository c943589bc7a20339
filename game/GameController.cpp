#include "game/GameController.h"

#include <algorithm>
#include <map>

#include "board/HexGrid.h"
#include "board/HexGridContainer.h"
#include "levels/LevelPackError.h"
#include "levels/LevelPackLoader.h"
#include "levels/LevelPacks.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/ui/Text.h"
#include "progress/LevelSaveStateSaver.h"

namespace Game {

namespace {
using Engine::LevelSaveState::LevelSaveStateSaver;

// The two tutorial levels always start from their file layout.
bool IsTutorialLevel(const Engine::LevelPack::LevelPack& pack, int level) {
    return pack.Id == "levelpack1" && (level == 1 || level == 2);
}
}  // namespace

void GameController::StartLevel(const Engine::LevelPack::LevelPack& levelPack, int level) {
    _levelPack = levelPack;
    _level = level;
    StartLevel(false);
}

bool GameController::StartSavedLevel() {
    auto& store = Platform::Services::Preferences();
    const auto save = LevelSaveStateSaver::Load(store);
    if (!save) return false;
    const auto packs = Engine::LevelPack::LevelPacks::GetLevelPacks();
    const auto pack = std::find_if(packs.begin(), packs.end(), [&](const auto& p) { return p.Id == save->LevelPackId; });
    if (pack == packs.end() || save->Level < 1 || save->Level > pack->Levels) {
        LevelSaveStateSaver::Delete(store);
        return false;
    }
    _levelPack = *pack;
    _level = save->Level;
    StartLevel(!save->Hexes.empty());
    return true;
}

void GameController::StartLevel(bool saved) {
    const bool restore = saved && !IsTutorialLevel(*_levelPack, _level);
    const auto level = LoadLevel(restore);
    if (!level) return;  // an unreadable pack was reported; this level does not start
    if (LevelLabel) LevelLabel->SetText(_levelPack->Name + " " + std::to_string(_level));
    BuildBoard(*level);
}

void GameController::BuildBoard(const Engine::LevelPack::Level& level) {
    // A Game scene without a board (scene-flow tests) only keeps track of the level.
    if (!HexGrid || !HexGridContainer) return;
    HexGrid->EmptyGrid();
    HexGrid->LoadGrid(level);
    HexGridContainer->AdjustGridContainer();
    HexGrid->LevelStarted();
}

std::optional<Engine::LevelPack::Level> GameController::LoadLevel(bool saved) {
    std::optional<Engine::LevelPack::Level> level;
    try {
        level = Engine::LevelPack::LevelPackLoader::Load(_levelPack->Id, _level - 1);
    } catch (const Engine::LevelPack::LevelPackError& e) {
        Platform::Log::Error(e.what());
        return std::nullopt;
    }
    if (saved) {
        const auto save = LevelSaveStateSaver::Load(Platform::Services::Preferences());
        if (save) LoadSavedState(*level, *save);
    }
    return level;
}

bool GameController::LoadSavedState(Engine::LevelPack::Level& level, const Engine::LevelSaveState::LevelSaveState& save) {
    if (save.Hexes.size() != level.Cells.size()) return false;
    std::map<std::int32_t, int> cells, named;
    for (const auto& cell : level.Cells) ++cells[cell.Id];
    for (const auto& hex : save.Hexes) ++named[hex.Id];
    if (cells != named || std::any_of(cells.begin(), cells.end(), [](const auto& c) { return c.second != 1; })) return false;
    for (const auto& hex : save.Hexes) {
        auto cell = std::find_if(level.Cells.begin(), level.Cells.end(), [&](const auto& c) { return c.Id == hex.Id; });
        cell->X = hex.Coords.first;
        cell->Y = hex.Coords.second;
        cell->Locked = hex.Locked;
    }
    return true;
}

}  // namespace Game
