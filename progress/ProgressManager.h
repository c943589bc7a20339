#pragma once

#include <cstdint>

#include "levels/LevelPack.h"
#include "platform/PreferencesStore.h"
#include "progress/GameProgress.h"

namespace Engine {

// Which levels are solved, how long each solve took, and so which levels are open.
class ProgressManager {
public:
    explicit ProgressManager(Platform::PreferencesStore& store);

    void Solve(const LevelPack::LevelPack& levelPack, std::int32_t level, std::int32_t time);
    bool IsLevelSolved(const LevelPack::LevelPack& levelPack, std::int32_t level);
    bool IsLevelLocked(const LevelPack::LevelPack& levelPack, std::int32_t level);
    // Created (in memory only) when missing.
    Progress::LevelProgress& GetLevelProgress(const LevelPack::LevelPack& levelPack, std::int32_t level);
    int GetSolvedCount(const LevelPack::LevelPack& levelPack);
    // Over the packs of the catalog only.
    int GetSolvedCount();
    // The packs' levels and the levels made on the device, each solved once at least: what the
    // schedules that count solves count.
    int GetSolvedCountWithMadeLevels();
    // -1 when every level is solved.
    std::int32_t GetFirstUnsolvedLevel(const LevelPack::LevelPack& levelPack);

private:
    Progress::LevelPackProgress& GetLevelPackProgress(const LevelPack::LevelPack& levelPack);
    void Save();

    Platform::PreferencesStore& _store;
    Progress::GameProgress _gameProgress;
};

}  // namespace Engine
