#include "progress/MadeLevelSaver.h"

#include <nlohmann/json.hpp>

#include "levels/LevelPackError.h"
#include "levels/LevelPackSerializer.h"

namespace Engine::Progress {

namespace {
using nlohmann::json;
using nlohmann::ordered_json;

ordered_json CellJson(const LevelPack::Cell& cell) {
    ordered_json lines = ordered_json::array();
    for (const auto& line : cell.Lines)
        lines.push_back({{"Number", line.Number},
                         {"Layer", line.Layer},
                         {"StartingEdge", line.StartingEdge},
                         {"EndingEdge", line.EndingEdge}});
    return {{"Id", cell.Id},           {"X", cell.X},    {"Y", cell.Y},          {"TargetX", cell.TargetX},
            {"TargetY", cell.TargetY}, {"Lines", lines}, {"Locked", cell.Locked}};
}

template <class Number>
bool ReadNumber(const json& root, const char* key, Number& into) {
    const auto found = root.find(key);
    if (found == root.end() || !found->is_number_integer()) return false;
    into = found->get<Number>();
    return true;
}

bool ReadFields(const json& root, LevelPack::MadeLevelPack& pack) {
    if (!root.is_object() || !root.contains("Id") || !root["Id"].is_string() || !root.contains("Name") ||
        !root["Name"].is_string())
        return false;
    pack.Id = root["Id"].get<std::string>();
    pack.Name = root["Name"].get<std::string>();
    return ReadNumber(root, "Size", pack.Size) && ReadNumber(root, "AskedGrade", pack.AskedGrade) &&
           ReadNumber(root, "Grade", pack.Grade) && ReadNumber(root, "Seed", pack.Seed) &&
           ReadNumber(root, "Day", pack.Day) && ReadNumber(root, "Par", pack.Par);
}
}  // namespace

std::optional<LevelPack::MadeLevelPack> MadeLevelSaver::Load(const Platform::PreferencesStore& store,
                                                             const std::string& packId) {
    const std::string text = store.GetString(KeyFor(packId), "");
    const json root = json::parse(text, nullptr, false);
    LevelPack::MadeLevelPack pack;
    pack.PackId = packId;
    if (!ReadFields(root, pack)) return std::nullopt;
    try {
        pack.Level = LevelPack::LevelPackSerializer::Deserialize(text, 0);
    } catch (const LevelPack::LevelPackError&) {
        return std::nullopt;
    }
    return pack;
}

void MadeLevelSaver::Save(Platform::PreferencesStore& store, const LevelPack::MadeLevelPack& pack) {
    ordered_json cells = ordered_json::array();
    for (const auto& cell : pack.Level.Cells) cells.push_back(CellJson(cell));
    const ordered_json stored{{"Id", pack.Id},
                              {"Name", pack.Name},
                              {"Size", pack.Size},
                              {"AskedGrade", pack.AskedGrade},
                              {"Grade", pack.Grade},
                              {"Seed", pack.Seed},
                              {"Day", pack.Day},
                              {"Par", pack.Par},
                              {"Levels", ordered_json::array({{{"Cells", cells}}})}};
    store.SetString(KeyFor(pack.PackId), stored.dump());
}

}  // namespace Engine::Progress
