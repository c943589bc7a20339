#include "progress/LevelSaveStateSaver.h"

#include <stdexcept>

#include "levels/MadeLevelPack.h"
#include "progress/LevelSaveStateSerializer.h"

namespace Engine::LevelSaveState {

std::string LevelSaveStateSaver::KeyFor(const std::string& levelPackId) {
    return LevelPack::MadeLevelPack::KeyFor(Key, levelPackId);
}

std::optional<LevelSaveState> LevelSaveStateSaver::Load(Platform::PreferencesStore& store) { return Load(store, ""); }

std::optional<LevelSaveState> LevelSaveStateSaver::Load(Platform::PreferencesStore& store,
                                                        const std::string& levelPackId) {
    const std::string stored = store.GetString(KeyFor(levelPackId), "");
    if (stored.empty()) return std::nullopt;
    try {
        return LevelSaveStateSerializer::Deserialize(stored);
    } catch (const std::invalid_argument&) {
        Delete(store, levelPackId);
        return std::nullopt;
    }
}

void LevelSaveStateSaver::Save(Platform::PreferencesStore& store, const LevelSaveState& levelSaveState) {
    store.SetString(KeyFor(levelSaveState.LevelPackId), LevelSaveStateSerializer::Serialize(levelSaveState));
    store.Save();
}

void LevelSaveStateSaver::Delete(Platform::PreferencesStore& store) { Delete(store, ""); }

void LevelSaveStateSaver::Delete(Platform::PreferencesStore& store, const std::string& levelPackId) {
    store.DeleteKey(KeyFor(levelPackId));
    store.Save();
}

}  // namespace Engine::LevelSaveState
