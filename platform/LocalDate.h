#pragma once

#include <chrono>

namespace Platform {

// The calendar day on the player's clock, in the player's time zone.
class LocalDate {
public:
    static std::chrono::year_month_day Today();
};

}  // namespace Platform
