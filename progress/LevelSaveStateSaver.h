#pragma once

#include <optional>

#include "platform/PreferencesStore.h"
#include "progress/LevelSaveState.h"

namespace Engine::LevelSaveState {

// Reads and writes the one saved level under the preferences key "save_state".
class LevelSaveStateSaver {
public:
    static constexpr const char* Key = "save_state";

    // None when nothing is saved, or when the stored text cannot be read at all (it is then
    // deleted, so the menus do not offer a level that cannot be continued).
    static std::optional<LevelSaveState> Load(Platform::PreferencesStore& store);
    static void Save(Platform::PreferencesStore& store, const LevelSaveState& levelSaveState);
    static void Delete(Platform::PreferencesStore& store);
};

}  // namespace Engine::LevelSaveState
