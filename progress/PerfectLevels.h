#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/PreferencesStore.h"

namespace Engine::Progress {

// The levels solved within their par without a hint, under the preferences key
// "perfect_levels" as {"levelpack1":[1,3],...}: level numbers sorted, packs in id order.
class PerfectLevels {
public:
    static constexpr const char* Key = "perfect_levels";
    using Table = std::map<std::string, std::set<std::int32_t>, std::less<>>;

    // Reads the stored table once.
    explicit PerfectLevels(Platform::PreferencesStore& store);

    bool Has(std::string_view levelPackId, std::int32_t level) const;
    // Stored at once; damaged stored text is replaced by a sound table.
    void Award(const std::string& levelPackId, std::int32_t level);

    // Text that is not a JSON object reads as no marks; within an object, entries that are not
    // arrays and numbers that are not level numbers (whole, from 1) are left out.
    static Table Parse(std::string_view text);
    static std::string Serialize(const Table& table);

private:
    Platform::PreferencesStore& _store;
    Table _table;
};

}  // namespace Engine::Progress
