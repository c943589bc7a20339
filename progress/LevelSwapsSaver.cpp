#include "progress/LevelSwapsSaver.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "levels/MadeLevelPack.h"
#include "progress/JsonFields.h"

namespace Engine::Progress {

namespace {
constexpr std::int32_t Missing = -1;

bool HasString(const nlohmann::json& root, const char* key) { return root.contains(key) && root[key].is_string(); }
}  // namespace

std::string LevelSwapsSaver::KeyFor(const std::string& levelPackId) {
    return LevelPack::MadeLevelPack::KeyFor(Key, levelPackId);
}

std::optional<LevelSwaps> LevelSwapsSaver::Load(const Platform::PreferencesStore& store) { return Load(store, ""); }

std::optional<LevelSwaps> LevelSwapsSaver::Load(const Platform::PreferencesStore& store,
                                                const std::string& levelPackId) {
    const nlohmann::json root = nlohmann::json::parse(store.GetString(KeyFor(levelPackId), ""), nullptr, false);
    if (!root.is_object() || !HasString(root, "LevelPackId")) return std::nullopt;
    LevelSwaps swaps{JsonFields::String(root, "LevelPackId"), JsonFields::Int(root, "Level", Missing),
                     JsonFields::Int(root, "Swaps", Missing)};
    // A count at the int ceiling cannot take one more swap; only a damaged store holds one.
    if (swaps.Level < 1 || swaps.Swaps < 0 || swaps.Swaps == std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return swaps;
}

void LevelSwapsSaver::Write(Platform::PreferencesStore& store, const LevelSwaps& swaps) {
    const nlohmann::ordered_json record{
        {"LevelPackId", swaps.LevelPackId}, {"Level", swaps.Level}, {"Swaps", swaps.Swaps}};
    store.SetString(KeyFor(swaps.LevelPackId), record.dump());
}

void LevelSwapsSaver::Delete(Platform::PreferencesStore& store) { Delete(store, ""); }

void LevelSwapsSaver::Delete(Platform::PreferencesStore& store, const std::string& levelPackId) {
    store.DeleteKey(KeyFor(levelPackId));
}

}  // namespace Engine::Progress
