#pragma once

#include <cstdint>
#include <string>

#include "levels/Level.h"

namespace Engine::LevelPack {

// A level made on the device, played as a pack of one level. It carries what a shipped level
// takes from the tables beside the packs (its par and grade) and what names it.
class MadeLevelPack {
public:
    static constexpr const char* DailyPackId = "daily";
    static constexpr const char* EndlessPackId = "endless";

    // DailyPackId or EndlessPackId: each kind keeps a level and a board of its own.
    std::string PackId;
    // Names the level and the generator that made it; a stored board belongs to this level only.
    std::string Id;
    // Shown in the level's header.
    std::string Name;
    // 0 Tiny .. 4 Huge.
    std::int32_t Size = 0;
    // The grade asked for, and the one the level has.
    std::int32_t AskedGrade = 1;
    std::int32_t Grade = 1;
    std::int64_t Seed = 0;
    // The day of a level of the day, in days since 1970-01-01.
    std::int32_t Day = 0;
    std::int32_t Par = 0;
    Engine::LevelPack::Level Level;

    static bool IsMade(const std::string& packId) { return packId == DailyPackId || packId == EndlessPackId; }
    // Where a record of the level in play lives: under `key` for the packs' level, and under
    // the key with the kind added ("save_state_daily") for a made one.
    static std::string KeyFor(const std::string& key, const std::string& packId) {
        return IsMade(packId) ? key + "_" + packId : key;
    }

    bool operator==(const MadeLevelPack&) const = default;
};

}  // namespace Engine::LevelPack
