/*
 * Checks how a date or a choice of size, grade and seed becomes the spec of a level, and how a
 * solved level's effort becomes a grade. No level is made here: the specs are compared directly
 * and the grades are worked out from figures filled in by hand. The two halves meet in the grade,
 * which a spec asks for and the scale awards. Many values sit right at a limit, so moving a
 * threshold by one round or a calendar rule by one day shows up.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "levelgen/lib/DeductionGrader.h"
#include "levelgen/lib/GradeScale.h"
#include "levelgen/lib/MadeLevels.h"

namespace LevelGen {
namespace {

TEST(MadeLevelsTest, TheBoardAndTheGradeGrowThroughTheWeek) {
    struct Case {
        CalendarDay Day;
        int Size;
        int Grade;
    };
    // 2027-01-04 is a Monday.
    const std::vector<Case> week{{{2027, 1, 4}, 1, 2},  {{2027, 1, 5}, 1, 3}, {{2027, 1, 6}, 2, 3},
                                 {{2027, 1, 7}, 2, 4},  {{2027, 1, 8}, 3, 4}, {{2027, 1, 9}, 3, 4},
                                 {{2027, 1, 10}, 4, 5}, {{2027, 1, 11}, 1, 2}};
    for (const Case& day : week) {
        // The eighth row is the Monday after the first and must give the same size and grade
        // again, which shows that the plan repeats by the week.
        const MadeLevelSpec spec = MadeLevels::Daily(day.Day);
        EXPECT_EQ(spec.Size, day.Size) << day.Day.Day;
        EXPECT_EQ(spec.Grade, day.Grade) << day.Day.Day;
    }
}

TEST(MadeLevelsTest, WeekdaysHoldAcrossMonthsYearsAndLeapDays) {
    // Sundays all: the end of a leap February, the turn of a century that is not a leap year,
    // one that is, and a day before 1970.
    for (const CalendarDay sunday : {CalendarDay{2028, 2, 27}, CalendarDay{2100, 2, 28}, CalendarDay{2000, 1, 2},
                                     CalendarDay{1969, 12, 28}, CalendarDay{2027, 12, 26}}) {
        // Size 4 belongs to Sunday alone in the week above, so the size is enough to tell that the
        // weekday was worked out correctly.
        EXPECT_EQ(MadeLevels::Daily(sunday).Size, 4) << sunday.Year << "-" << sunday.Month << "-" << sunday.Day;
    }
    // Monday and Tuesday both have size 1, so this line and the next check that the plan has gone
    // back to its small boards after the Sunday.
    EXPECT_EQ(MadeLevels::Daily({2028, 2, 29}).Size, 1);  // a Tuesday
    EXPECT_EQ(MadeLevels::Daily({2100, 3, 1}).Size, 1);   // a Monday
}

TEST(MadeLevelsTest, EachDayHasItsOwnSeedAndANameThatCarriesTheGeneratorVersion) {
    const MadeLevelSpec monday = MadeLevels::Daily({2027, 1, 4});
    // The month and the day are padded with zeros to two digits.
    EXPECT_EQ(monday.Id, "daily-2027-01-04-v" + std::to_string(MadeLevels::GeneratorVersion));
    EXPECT_EQ(MadeLevels::Daily({2027, 1, 4}), monday);
    // A set drops duplicates, so its size falls short of the number of inserts as soon as two days
    // share a seed.
    std::set<std::uint64_t> seeds;
    for (int day = 1; day <= 31; ++day) {
        seeds.insert(MadeLevels::Daily({2027, 1, day}).Seed);
    }
    // The same month and day a year later: the year must enter the seed too. With the 31 days of
    // January that makes 32.
    seeds.insert(MadeLevels::Daily({2028, 1, 4}).Seed);
    EXPECT_EQ(seeds.size(), 32u);
}

TEST(MadeLevelsTest, DaysThatDoNotExistAreRefused) {
    // 2100 divides by 100 but not by 400 and has no leap day. The last two dates lie just outside
    // the years accepted, 0 and 10000.
    for (const CalendarDay day :
         {CalendarDay{2027, 2, 29}, CalendarDay{2100, 2, 29}, CalendarDay{2027, 4, 31}, CalendarDay{2027, 13, 1},
          CalendarDay{2027, 0, 1}, CalendarDay{2027, 1, 0}, CalendarDay{0, 1, 1}, CalendarDay{10000, 1, 1}}) {
        EXPECT_THROW(MadeLevels::Daily(day), std::invalid_argument) << day.Year << "-" << day.Month << "-" << day.Day;
    }
    // 2000 divides by 400, so its 29 February is a real day and must not be caught by the rule for
    // centuries.
    EXPECT_NO_THROW(MadeLevels::Daily({2000, 2, 29}));
}

TEST(MadeLevelsTest, EndlessLevelsAreNamedBySizeGradeAndSeed) {
    // The largest 64-bit seed must come through unchanged; passing it through a signed type would
    // put -1 in the name.
    const MadeLevelSpec spec = MadeLevels::Endless(2, 3, 18'446'744'073'709'551'615ull);
    EXPECT_EQ(spec.Size, 2);
    EXPECT_EQ(spec.Grade, 3);
    EXPECT_EQ(spec.Seed, 18'446'744'073'709'551'615ull);
    EXPECT_EQ(spec.Id, "endless-2-3-18446744073709551615-v" + std::to_string(MadeLevels::GeneratorVersion));
}

TEST(MadeLevelsTest, EndlessLevelsComeOnlyInTheGradesTheirSizeAllows) {
    EXPECT_EQ(MadeLevels::GradesFor(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(MadeLevels::GradesFor(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MadeLevels::GradesFor(4), (std::vector<int>{1, 2, 3, 4, 5}));
    // A size that does not exist has no grades and gives an empty list here, while Endless throws
    // for it.
    EXPECT_TRUE(MadeLevels::GradesFor(-1).empty());
    EXPECT_TRUE(MadeLevels::GradesFor(5).empty());
    // Grade 3 exists on the scale but not for size 0, so the check has to go by the size and not
    // just by the range 1 to 5.
    EXPECT_THROW(MadeLevels::Endless(0, 3, 1), std::invalid_argument);
    EXPECT_THROW(MadeLevels::Endless(4, 0, 1), std::invalid_argument);
    EXPECT_THROW(MadeLevels::Endless(4, 6, 1), std::invalid_argument);
    EXPECT_THROW(MadeLevels::Endless(5, 1, 1), std::invalid_argument);
}

TEST(GradeScaleTest, TechniqueFirstThenRoundsPerHundredCells) {
    // The depth is (Rounds - 1) * 100 / Cells. Naked singles with 35 rounds on 100 cells come to
    // 34 and stay in grade 1, while 36 rounds come to 35 and reach grade 2. On 10 cells 8 rounds
    // already come to 70, so small boards climb quickly.
    struct Case {
        Technique Deepest;
        int Rounds;
        int Cells;
        int Grade;
    };
    // Depth is the rounds after the first per hundred cells.
    const std::vector<Case> cases{
        {Technique::NakedSingle, 1, 4, 1},          {Technique::NakedSingle, 2, 10, 1},
        {Technique::NakedSingle, 35, 100, 1},       {Technique::NakedSingle, 36, 100, 2},
        {Technique::NakedSingle, 9, 10, 2},         {Technique::HiddenSingle, 45, 100, 2},
        {Technique::HiddenSingle, 46, 100, 3},      {Technique::NothingFitsBeside, 50, 100, 3},
        {Technique::NothingFitsBeside, 51, 100, 4}, {Technique::NothingFitsBeside, 68, 100, 4},
        {Technique::NothingFitsBeside, 69, 100, 5}, {Technique::NothingFitsBeside, 8, 10, 5},
        {Technique::NothingFitsBeside, 30, 99, 3},
    };
    for (const Case& level : cases) {
        Grade grade;
        // Has to be set by hand: GradeScale::Of throws for a grade that is not solved.
        grade.Solved = true;
        grade.Deepest = level.Deepest;
        grade.Rounds = level.Rounds;
        EXPECT_EQ(GradeScale::Of(grade, level.Cells), level.Grade)
            << TechniqueName(level.Deepest) << ", " << level.Rounds << " rounds on " << level.Cells << " cells";
    }
}

TEST(GradeScaleTest, ALevelThatNeedsTrialAndErrorHasNoGrade) {
    // Solved keeps its default, which the scale must treat as not solved. Rounds is filled in to
    // show that progress alone earns no grade.
    Grade stuck;
    stuck.Rounds = 3;
    EXPECT_THROW(GradeScale::Of(stuck, 20), std::invalid_argument);
}

TEST(GradeScaleTest, EachGradeAsksForTechniquesThatCanReachIt) {
    for (int grade = 1; grade <= GradeScale::MostGrade; ++grade) {
        // The pair gives the range of techniques, both ends included, whose levels can have this
        // grade.
        const auto [shallowest, deepest] = GradeScale::TechniquesFor(grade);
        EXPECT_LE(shallowest, deepest);
        bool reached = false;
        for (Technique technique : {Technique::NakedSingle, Technique::HiddenSingle, Technique::NothingFitsBeside}) {
            // The technique test stands in the loop's condition, so one outside the range skips
            // the loop altogether. On 100 cells the depth is rounds - 1 and runs from 0 to 99;
            // grade 5, for instance, is reached by the third technique at 69 rounds.
            for (int rounds = 1; rounds <= 100 && technique >= shallowest && technique <= deepest; ++rounds) {
                Grade made;
                made.Solved = true;
                made.Deepest = technique;
                made.Rounds = rounds;
                reached = reached || GradeScale::Of(made, 100) == grade;
            }
        }
        // A grade whose range held no technique able to reach it would ask for levels that cannot
        // be made.
        EXPECT_TRUE(reached) << "grade " << grade;
    }
}

}  // namespace
}  // namespace LevelGen
