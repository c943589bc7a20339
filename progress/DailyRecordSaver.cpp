/*
 * Turns the daily record into JSON text for the preferences store and back. Loading hands Read to
 * StoredRecord as the parser, and Read accepts a record whole or not at all.
 */
#include "progress/DailyRecordSaver.h"

#include "progress/JsonFields.h"
#include "progress/StoredRecord.h"

namespace Engine::Progress {

namespace {
using nlohmann::json;

std::optional<std::int32_t> IntAt(const json& root, const char* key) {
    const auto found = root.find(key);
    return found == root.end() ? std::nullopt : JsonFields::ExactInt(*found);
}

std::optional<DailyRecord> Read(const json& root) {
    // The order of the tests matters: indexing a const JSON object by a key it lacks is undefined
    // behaviour, so the key's presence is checked first.
    if (!root.is_object() || !root.contains("SolvedDays") || !root["SolvedDays"].is_array()) return std::nullopt;
    const auto end = IntAt(root, "StreakEnd"), streak = IntAt(root, "Streak"), best = IntAt(root, "BestStreak");
    if (!end || !streak || !best) return std::nullopt;
    // Filled by position, so the values must follow the order in which DailyRecord declares its
    // fields.
    DailyRecord record{{}, *end, *streak, *best};
    for (const json& day : root["SolvedDays"]) {
        const auto number = JsonFields::ExactInt(day);
        if (!number) return std::nullopt;
        record.SolvedDays.insert(*number);
    }
    // Well-formed numbers can still contradict each other, such as a streak of 3 with no solved
    // days.
    if (!record.Consistent()) return std::nullopt;
    return record;
}
}  // namespace

DailyRecord DailyRecordSaver::Load(Platform::PreferencesStore& store) {
    return StoredRecord::Load<DailyRecord>(store, Key, Read);
}

void DailyRecordSaver::Save(Platform::PreferencesStore& store, const DailyRecord& record) {
    const nlohmann::ordered_json stored{{"SolvedDays", record.SolvedDays},
                                        {"StreakEnd", record.StreakEnd},
                                        {"Streak", record.Streak},
                                        {"BestStreak", record.BestStreak}};
    StoredRecord::Save(store, Key, stored.dump());
}

}  // namespace Engine::Progress
