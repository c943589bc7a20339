#include "platform/LocalDate.h"

#include <ctime>

namespace Platform {

namespace {
std::optional<std::chrono::year_month_day>& GivenToday() {
    static std::optional<std::chrono::year_month_day> day;
    return day;
}
}  // namespace

void LocalDate::SetToday(std::optional<std::chrono::year_month_day> day) { GivenToday() = day; }

std::chrono::year_month_day LocalDate::Today() {
    if (GivenToday()) return *GivenToday();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace Platform
