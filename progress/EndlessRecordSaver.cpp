#include "progress/EndlessRecordSaver.h"

#include "progress/JsonFields.h"
#include "progress/StoredRecord.h"

namespace Engine::Progress {

namespace {
using nlohmann::json;

std::optional<std::int32_t> NonNegative(const json& kind, const char* key) {
    const auto found = kind.find(key);
    const auto value = found == kind.end() ? std::nullopt : JsonFields::ExactInt(*found);
    return value && *value >= 0 ? value : std::nullopt;
}

std::optional<EndlessRecord> Read(const json& root) {
    if (!root.is_object() || !root.contains("Kinds") || !root["Kinds"].is_array()) return std::nullopt;
    EndlessRecord record;
    for (const json& kind : root["Kinds"]) {
        if (!kind.is_object()) return std::nullopt;
        const auto size = NonNegative(kind, "Size"), grade = NonNegative(kind, "Grade");
        const auto next = NonNegative(kind, "NextSeed"), solved = NonNegative(kind, "Solved");
        if (!size || !grade || !next || !solved) return std::nullopt;
        EndlessRecord::Tally tally{*next, *solved, std::nullopt};
        if (kind.contains("BestSeconds")) {
            tally.BestSeconds = NonNegative(kind, "BestSeconds");
            if (!tally.BestSeconds) return std::nullopt;
        }
        if (!record.Kinds.emplace(EndlessRecord::Kind{*size, *grade}, tally).second) return std::nullopt;
    }
    return record;
}
}  // namespace

EndlessRecord EndlessRecordSaver::Load(Platform::PreferencesStore& store) {
    return StoredRecord::Load<EndlessRecord>(store, Key, Read);
}

void EndlessRecordSaver::Save(Platform::PreferencesStore& store, const EndlessRecord& record) {
    nlohmann::ordered_json kinds = nlohmann::ordered_json::array();
    for (const auto& [kind, tally] : record.Kinds) {
        nlohmann::ordered_json stored{
            {"Size", kind.first}, {"Grade", kind.second}, {"NextSeed", tally.NextSeed}, {"Solved", tally.Solved}};
        if (tally.BestSeconds) stored["BestSeconds"] = *tally.BestSeconds;
        kinds.push_back(std::move(stored));
    }
    StoredRecord::Save(store, Key, nlohmann::ordered_json{{"Kinds", kinds}}.dump());
}

}  // namespace Engine::Progress
