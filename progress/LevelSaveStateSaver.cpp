#include "progress/LevelSaveStateSaver.h"

#include <stdexcept>

#include "progress/LevelSaveStateSerializer.h"

namespace Engine::LevelSaveState {

std::optional<LevelSaveState> LevelSaveStateSaver::Load(Platform::PreferencesStore& store) {
    const std::string stored = store.GetString(Key, "");
    if (stored.empty()) return std::nullopt;
    try {
        return LevelSaveStateSerializer::Deserialize(stored);
    } catch (const std::invalid_argument&) {
        Delete(store);
        return std::nullopt;
    }
}

void LevelSaveStateSaver::Save(Platform::PreferencesStore& store, const LevelSaveState& levelSaveState) {
    store.SetString(Key, LevelSaveStateSerializer::Serialize(levelSaveState));
    store.Save();
}

void LevelSaveStateSaver::Delete(Platform::PreferencesStore& store) {
    store.DeleteKey(Key);
    store.Save();
}

}  // namespace Engine::LevelSaveState
