#pragma once

#include "platform/PreferencesStore.h"
#include "progress/DailyRecord.h"

namespace Engine::Progress {

// The daily record under the preferences key "daily_record", as
// {"SolvedDays":[20821,20822],"StreakEnd":20822,"Streak":2,"BestStreak":5}. A record that is not
// exactly that, or breaks its own rules, is moved aside to "daily_record_damaged".
class DailyRecordSaver {
public:
    static constexpr const char* Key = "daily_record";

    static DailyRecord Load(Platform::PreferencesStore& store);
    static void Save(Platform::PreferencesStore& store, const DailyRecord& record);
};

}  // namespace Engine::Progress
