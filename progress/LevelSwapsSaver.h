#pragma once

#include <optional>
#include <string>

#include "platform/PreferencesStore.h"
#include "progress/LevelSwaps.h"

namespace Engine::Progress {

// The swap count of the level in progress under the preferences key "level_swaps", as
// {"LevelPackId":"levelpack1","Level":3,"Swaps":5}. It travels with the saved board: Write and
// Delete leave the change for the store's next save, which the board state's own save makes, so
// that both land in one commit and a crash never pairs a board with another moment's count.
// A level made on the device keeps its count beside its own board, under "level_swaps_daily" or
// "level_swaps_endless".
class LevelSwapsSaver {
public:
    static constexpr const char* Key = "level_swaps";

    static std::string KeyFor(const std::string& levelPackId);

    // None when nothing is stored or the text is damaged: not an object, a field missing or of
    // the wrong type, or a count that is negative or at the int ceiling. An unknown count is never taken for a small
    // one.
    static std::optional<LevelSwaps> Load(const Platform::PreferencesStore& store);
    static std::optional<LevelSwaps> Load(const Platform::PreferencesStore& store, const std::string& levelPackId);
    // Under the key of the count's own pack.
    static void Write(Platform::PreferencesStore& store, const LevelSwaps& swaps);
    static void Delete(Platform::PreferencesStore& store);
    static void Delete(Platform::PreferencesStore& store, const std::string& levelPackId);
};

}  // namespace Engine::Progress
