#pragma once

#include <optional>
#include <string>

#include "platform/PreferencesStore.h"
#include "progress/LevelSaveState.h"

namespace Engine::LevelSaveState {

// Reads and writes the one saved level of the packs under the preferences key "save_state". A
// level made on the device keeps its board apart, under "save_state_daily" or
// "save_state_endless", so that playing one never costs the board of a pack's level.
class LevelSaveStateSaver {
public:
    static constexpr const char* Key = "save_state";

    static std::string KeyFor(const std::string& levelPackId);
    // None when nothing is saved, or when the stored text cannot be read at all (it is then
    // deleted, so the menus do not offer a level that cannot be continued).
    static std::optional<LevelSaveState> Load(Platform::PreferencesStore& store);
    static std::optional<LevelSaveState> Load(Platform::PreferencesStore& store, const std::string& levelPackId);
    // Under the key of the state's own pack.
    static void Save(Platform::PreferencesStore& store, const LevelSaveState& levelSaveState);
    static void Delete(Platform::PreferencesStore& store);
    static void Delete(Platform::PreferencesStore& store, const std::string& levelPackId);
};

}  // namespace Engine::LevelSaveState
