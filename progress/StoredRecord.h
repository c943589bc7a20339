#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/PreferencesStore.h"

namespace Engine::Progress {

// A record kept as one JSON text under its own key. Text that cannot be read as the record is
// moved aside, under the key with DamagedSuffix, where nothing reads it and a later look can
// still find it; the record then starts empty and every other key stays as it is.
class StoredRecord {
public:
    static constexpr const char* DamagedSuffix = "_damaged";

    template <class Record>
    using Reader = std::function<std::optional<Record>(const nlohmann::json&)>;

    template <class Record>
    static Record Load(Platform::PreferencesStore& store, const std::string& key, const Reader<Record>& read) {
        const std::string text = store.GetString(key, "");
        if (text.empty()) return {};
        const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
        std::optional<Record> record = root.is_discarded() ? std::nullopt : read(root);
        if (record) return *record;
        MoveAside(store, key, text);
        return {};
    }
    static void Save(Platform::PreferencesStore& store, const std::string& key, const std::string& text);

private:
    static void MoveAside(Platform::PreferencesStore& store, const std::string& key, const std::string& text);
};

}  // namespace Engine::Progress
