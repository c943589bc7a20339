#include "progress/ProgressSaver.h"

#include <stdexcept>

#include "progress/ProgressSerializer.h"

namespace Engine::Progress {

GameProgress ProgressSaver::Load(const Platform::PreferencesStore& store) {
    const std::string stored = store.GetString(Key, "");
    if (stored.empty()) return {};
    try {
        return ProgressSerializer::Deserialize(stored);
    } catch (const std::invalid_argument&) {
        return {};
    }
}

void ProgressSaver::Save(Platform::PreferencesStore& store, const GameProgress& gameProgress) {
    store.SetString(Key, ProgressSerializer::Serialize(gameProgress));
    store.Save();
}

}  // namespace Engine::Progress
