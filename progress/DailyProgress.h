#pragma once

#include <chrono>
#include <functional>

#include "platform/PreferencesStore.h"
#include "progress/DailyRecord.h"

namespace Engine::Progress {

// The daily record as the menu shows it, on a clock it is given: the game passes the player's
// local date, the tests a day of their own.
class DailyProgress {
public:
    using Day = DailyRecord::Day;
    using TodaySource = std::function<Day()>;

    DailyProgress(Platform::PreferencesStore& store, TodaySource today);

    Day Today() const { return _today(); }
    int Streak() const { return _record.StreakOn(Today()); }
    int BestStreak() const { return _record.BestStreak; }
    bool SolvedOn(Day day) const { return _record.SolvedOn(day); }

private:
    TodaySource _today;
    DailyRecord _record;
};

}  // namespace Engine::Progress
