#include "progress/StoredRecord.h"

namespace Engine::Progress {

void StoredRecord::Save(Platform::PreferencesStore& store, const std::string& key, const std::string& text) {
    store.SetString(key, text);
    store.Save();
}

void StoredRecord::MoveAside(Platform::PreferencesStore& store, const std::string& key, const std::string& text) {
    store.SetString(key + DamagedSuffix, text);
    store.DeleteKey(key);
    store.Save();
}

}  // namespace Engine::Progress
