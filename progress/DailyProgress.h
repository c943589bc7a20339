#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "platform/PreferencesStore.h"
#include "progress/DailyRecord.h"

namespace Engine::Progress {

// The daily record as the menu shows it, on a clock it is given: the game passes the player's
// local date, the tests a day of their own.
class DailyProgress {
public:
    using Day = DailyRecord::Day;
    using TodaySource = std::function<Day()>;
    struct CalendarCell {
        Day Date;
        bool Solved = false;
        bool Today = false;
        bool Future = false;

        bool operator==(const CalendarCell&) const = default;
    };

    DailyProgress(Platform::PreferencesStore& store, TodaySource today);

    Day Today() const { return _today(); }
    int Streak() const { return _record.StreakOn(Today()); }
    int BestStreak() const { return _record.BestStreak; }
    bool SolvedOn(Day day) const { return _record.SolvedOn(day); }
    // The last `weeks` weeks by the clock, row by row from Monday to Sunday, this week last.
    std::vector<CalendarCell> Calendar(int weeks) const;

private:
    TodaySource _today;
    DailyRecord _record;
};

}  // namespace Engine::Progress
