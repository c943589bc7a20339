/*
 * Records solved days as day numbers, updates the current and best streak with each solve, and
 * checks that a record's fields agree.
 */
#include "progress/DailyRecord.h"

#include <algorithm>

namespace Engine::Progress {

std::int32_t DailyRecord::Number(Day day) { return static_cast<std::int32_t>(day.time_since_epoch().count()); }

void DailyRecord::Solve(Day day) {
    const std::int32_t number = Number(day);
    SolvedDays.insert(number);
    // With a streak of 4 ending on day 100, day 101 makes it 5, day 103 makes it 1, and day 100 or
    // 90 leaves it at 4.
    if (Streak == 0 || number > StreakEnd) {
        Streak = Streak > 0 && number == StreakEnd + 1 ? Streak + 1 : 1;
        StreakEnd = number;
    }
    BestStreak = std::max(BestStreak, Streak);
    // If the latest day is 170, days 101 to 170 stay. The insert above guarantees that there is a
    // latest day to read.
    SolvedDays.erase(SolvedDays.begin(), SolvedDays.lower_bound(*SolvedDays.rbegin() - KeptDays + 1));
}

bool DailyRecord::SolvedOn(Day day) const { return SolvedDays.contains(Number(day)); }

int DailyRecord::StreakOn(Day today) const { return Number(today) > StreakEnd + 1 ? 0 : Streak; }

bool DailyRecord::Consistent() const {
    if (Streak < 0 || BestStreak < Streak) return false;
    if (SolvedDays.empty()) return Streak == 0;
    // The lower bound matches the trim in Solve: with an end of 170, the oldest day may be 101.
    return Streak > 0 && StreakEnd == *SolvedDays.rbegin() && *SolvedDays.begin() > StreakEnd - KeptDays;
}

}  // namespace Engine::Progress
