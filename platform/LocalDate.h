#pragma once

#include <chrono>
#include <optional>

namespace Platform {

// The calendar day on the player's clock, in the player's time zone, or the day a run was
// told to take for today (a run that shows a given day's level).
class LocalDate {
public:
    static std::chrono::year_month_day Today();
    static void SetToday(std::optional<std::chrono::year_month_day> day);
};

}  // namespace Platform
