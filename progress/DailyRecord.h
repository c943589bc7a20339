#pragma once

#include <chrono>
#include <cstdint>
#include <set>

namespace Engine::Progress {

// The days whose level of the day was solved, and the streak of days in a row. A solve counts
// for the day of the level solved (the day the player's clock gave when it was made), not the
// moment it was finished.
//
// The player's clock may jump, so the streak never runs backwards: its last day is the latest
// day ever solved. A solve of a later day extends the streak when it is the next day and
// starts a new one of 1 otherwise; a solve of that same day or of an earlier one (a clock set
// back) marks that day on the calendar and changes neither the streak nor the best. A clock set
// forward and solved on starts a new streak there, which the true date cannot undo. The streak
// shows as broken once the clock passes a whole day after its last day unsolved; a clock before
// its last day shows it as it stands.
class DailyRecord {
public:
    using Day = std::chrono::sys_days;
    // The calendar shows the last weeks; older days are dropped when a solve is recorded.
    static constexpr int KeptDays = 10 * 7;

    // Days since 1970-01-01.
    std::set<std::int32_t> SolvedDays;
    // The latest day solved, while Streak > 0.
    std::int32_t StreakEnd = 0;
    std::int32_t Streak = 0;
    std::int32_t BestStreak = 0;

    void Solve(Day day);
    bool SolvedOn(Day day) const;
    // The streak as it stands on `today`: 0 once a day has passed unsolved.
    int StreakOn(Day today) const;
    // What every record this class writes keeps true; a stored one that breaks it is damaged.
    bool Consistent() const;

    static std::int32_t Number(Day day);

    bool operator==(const DailyRecord&) const = default;
};

}  // namespace Engine::Progress
