#pragma once

#include <optional>
#include <string>

#include "levels/MadeLevelPack.h"
#include "platform/PreferencesStore.h"

namespace Engine::Progress {

// The made level of each kind under "made_level_daily" and "made_level_endless": what names it,
// its par and grade, and the level itself in the pack file's form ({"Levels":[{"Cells":...}]}),
// so that a board saved on it is resumed on exactly this level whatever generator the game has
// by then. Save leaves the change for the store's next save.
class MadeLevelSaver {
public:
    static constexpr const char* KeyPrefix = "made_level_";

    static std::string KeyFor(const std::string& packId) { return KeyPrefix + packId; }
    // None when nothing is stored for the kind, or what is stored cannot be read whole.
    static std::optional<LevelPack::MadeLevelPack> Load(const Platform::PreferencesStore& store,
                                                        const std::string& packId);
    static void Save(Platform::PreferencesStore& store, const LevelPack::MadeLevelPack& pack);
};

}  // namespace Engine::Progress
