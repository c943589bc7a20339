#include "levelgen/lib/MadeLevels.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "levelgen/lib/GradeScale.h"
#include "levelgen/lib/Rng.h"

namespace LevelGen {

namespace {

static_assert(MadeLevels::MostGrade == GradeScale::MostGrade, "made levels use the one scale");

constexpr int SizeCount = 5;
// Mixed into every daily seed, so the days draw apart from any endless seed of the same number.
constexpr std::uint64_t DailySalt = 0x5175'696C'6F72'6144ull;

struct DayPlan {
    int Size;
    int Grade;
};

// Monday first: the board grows through the week and the grade with it, to a Huge level on
// Sunday.
constexpr std::array<DayPlan, 7> Week{{{1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}, {3, 4}, {4, 5}}};

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

void CheckDay(CalendarDay day) {
    if (day.Year < 1 || day.Year > 9999 || day.Month < 1 || day.Month > 12 || day.Day < 1 ||
        day.Day > DaysInMonth(day.Year, day.Month)) {
        throw std::invalid_argument("no such day");
    }
}

// Days since 1970-01-01 in the proleptic Gregorian calendar, by whole years of 400 (146097
// days) counted from March, so the leap day ends its year.
std::int64_t DayNumber(CalendarDay day) {
    const int year = day.Month <= 2 ? day.Year - 1 : day.Year;
    const int era = year / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (day.Month + (day.Month > 2 ? -3 : 9)) + 2) / 5 + day.Day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

// 0 Monday .. 6 Sunday; 1970-01-01 was a Thursday.
int Weekday(std::int64_t dayNumber) { return static_cast<int>(((dayNumber + 3) % 7 + 7) % 7); }

std::string Versioned(const std::string& name) { return name + "-v" + std::to_string(MadeLevels::GeneratorVersion); }

}  // namespace

MadeLevelSpec MadeLevels::Daily(CalendarDay day) {
    CheckDay(day);
    const std::int64_t number = DayNumber(day);
    const DayPlan plan = Week[static_cast<std::size_t>(Weekday(number))];
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return {plan.Size, plan.Grade, Rng::Mix(DailySalt, static_cast<std::uint64_t>(number)),
            Versioned(std::string("daily-") + date)};
}

MadeLevelSpec MadeLevels::Endless(int size, int grade, std::uint64_t seed) {
    const std::vector<int> grades = GradesFor(size);
    if (std::find(grades.begin(), grades.end(), grade) == grades.end()) {
        throw std::invalid_argument("no endless levels of size " + std::to_string(size) + " and grade " +
                                    std::to_string(grade));
    }
    return {size, grade, seed,
            Versioned("endless-" + std::to_string(size) + "-" + std::to_string(grade) + "-" + std::to_string(seed))};
}

std::vector<int> MadeLevels::GradesFor(int size) {
    if (size < 0 || size >= SizeCount) {
        return {};
    }
    // Boards of a few cells seldom need the third technique or take many rounds of it.
    constexpr std::array<int, SizeCount> mostGrade{2, 3, MostGrade, MostGrade, MostGrade};
    std::vector<int> grades;
    for (int grade = 1; grade <= mostGrade[static_cast<std::size_t>(size)]; ++grade) {
        grades.push_back(grade);
    }
    return grades;
}

}  // namespace LevelGen
