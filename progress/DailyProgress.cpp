/*
 * Reads the stored record once, at construction, and answers from that copy, with today taken from
 * the supplied clock at each call.
 */
#include "progress/DailyProgress.h"

#include <utility>

#include "progress/DailyRecordSaver.h"

namespace Engine::Progress {

DailyProgress::DailyProgress(Platform::PreferencesStore& store, TodaySource today)
    : _today(std::move(today)), _record(DailyRecordSaver::Load(store)) {}

std::vector<DailyProgress::CalendarCell> DailyProgress::Calendar(int weeks) const {
    const Day today = Today();
    // The weekday difference runs from 0 on Monday to 6 on Sunday, so a Sunday belongs to the week
    // that began six days earlier.
    const Day monday = today - (std::chrono::weekday(today) - std::chrono::Monday);
    const Day first = monday - std::chrono::weeks{weeks - 1};
    std::vector<CalendarCell> cells;
    for (Day day = first; day < monday + std::chrono::weeks{1}; day += std::chrono::days{1})
        cells.push_back({day, _record.SolvedOn(day), day == today, day > today});
    return cells;
}

}  // namespace Engine::Progress
