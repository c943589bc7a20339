#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace LevelGen {

// A level made on the device rather than shipped: its size (0 Tiny .. 4 Huge, as the packs),
// the grade asked for (1 .. MadeLevels::MostGrade, the scale the level buttons show) and the
// seed it is drawn from.
struct MadeLevelSpec {
    int Size = 0;
    int Grade = 1;
    std::uint64_t Seed = 0;
    // Names the level and the generator that makes it, so a stored board is never resumed on
    // a different level by a newer generator: "daily-2027-01-04-v2", "endless-2-3-12345-v2".
    std::string Id;

    bool operator==(const MadeLevelSpec&) const = default;
};

// A calendar day as the player's clock gives it.
struct CalendarDay {
    int Year = 0;
    int Month = 0;  // 1..12
    int Day = 0;    // 1..31

    bool operator==(const CalendarDay&) const = default;
};

// What levels the device makes: the level of the day and endless levels of a chosen kind. The
// same inputs give the same level on every build.
class MadeLevels {
public:
    // Raised whenever a change to the generator could make a different level from the same spec.
    static constexpr int GeneratorVersion = 2;
    static constexpr int MostGrade = 5;

    // The level of `day`: its size follows the weekday (small early in the week, Huge on Sunday).
    static MadeLevelSpec Daily(CalendarDay day);
    static MadeLevelSpec Endless(int size, int grade, std::uint64_t seed);
    // The grades that levels of `size` can be made at, lowest first.
    static std::vector<int> GradesFor(int size);
};

}  // namespace LevelGen
