#include "progress/ProgressManager.h"

#include <algorithm>

#include "levels/LevelPacks.h"
#include "progress/MadeLevelResults.h"
#include "progress/ProgressSaver.h"

namespace Engine {

using Progress::LevelPackProgress;
using Progress::LevelProgress;

ProgressManager::ProgressManager(Platform::PreferencesStore& store)
    : _store(store), _gameProgress(Progress::ProgressSaver::Load(store)) {}

LevelPackProgress& ProgressManager::GetLevelPackProgress(const LevelPack::LevelPack& levelPack) {
    auto& packs = _gameProgress.LevelPacksProgress;
    auto it = std::find_if(packs.begin(), packs.end(), [&](const auto& p) { return p.LevelPackId == levelPack.Id; });
    if (it != packs.end()) return *it;
    packs.push_back({levelPack.Id, {}});
    return packs.back();
}

LevelProgress& ProgressManager::GetLevelProgress(const LevelPack::LevelPack& levelPack, std::int32_t level) {
    auto& levels = GetLevelPackProgress(levelPack).LevelsProgress;
    auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& l) { return l.Level == level; });
    if (it != levels.end()) return *it;
    levels.push_back({level, false, {}});
    return levels.back();
}

void ProgressManager::Solve(const LevelPack::LevelPack& levelPack, std::int32_t level, std::int32_t time) {
    LevelProgress& progress = GetLevelProgress(levelPack, level);
    progress.Solved = true;
    progress.Times.push_back(time);
    Save();
}

bool ProgressManager::IsLevelSolved(const LevelPack::LevelPack& levelPack, std::int32_t level) {
    return GetLevelProgress(levelPack, level).Solved;
}

bool ProgressManager::IsLevelLocked(const LevelPack::LevelPack& levelPack, std::int32_t level) {
    return level != 1 && !IsLevelSolved(levelPack, level - 1);
}

int ProgressManager::GetSolvedCount(const LevelPack::LevelPack& levelPack) {
    const auto& levels = GetLevelPackProgress(levelPack).LevelsProgress;
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [](const auto& l) { return l.Solved; }));
}

int ProgressManager::GetSolvedCount() {
    int total = 0;
    for (const auto& pack : LevelPack::LevelPacks::GetLevelPacks()) total += GetSolvedCount(pack);
    return total;
}

int ProgressManager::GetSolvedCountWithMadeLevels() {
    return GetSolvedCount() + Progress::MadeLevelResults::SolvedCount(_store);
}

std::int32_t ProgressManager::GetFirstUnsolvedLevel(const LevelPack::LevelPack& levelPack) {
    for (std::int32_t level = 1; level <= levelPack.Levels; ++level)
        if (!IsLevelSolved(levelPack, level)) return level;
    return -1;
}

void ProgressManager::Save() { Progress::ProgressSaver::Save(_store, _gameProgress); }

}  // namespace Engine
