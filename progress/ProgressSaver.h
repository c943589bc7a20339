#pragma once

#include "platform/PreferencesStore.h"
#include "progress/GameProgress.h"

namespace Engine::Progress {

// Reads and writes the progress under the preferences key "progress".
class ProgressSaver {
public:
    static constexpr const char* Key = "progress";

    // Empty progress when nothing is stored or the stored text is unreadable (that text is
    // left as it is until the next save).
    static GameProgress Load(const Platform::PreferencesStore& store);
    static void Save(Platform::PreferencesStore& store, const GameProgress& gameProgress);
};

}  // namespace Engine::Progress
