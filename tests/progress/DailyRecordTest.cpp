#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/PreferencesStore.h"
#include "progress/DailyProgress.h"
#include "progress/DailyRecord.h"
#include "progress/DailyRecordSaver.h"
#include "progress/EndlessRecordSaver.h"
#include "progress/ProgressSaver.h"

namespace {

using Engine::Progress::DailyProgress;
using Engine::Progress::DailyRecord;
using Engine::Progress::DailyRecordSaver;
using Day = DailyRecord::Day;
using namespace std::chrono_literals;

constexpr Day monday = std::chrono::sys_days{std::chrono::year{2027} / 1 / 4};

Day Plus(int days) { return monday + std::chrono::days{days}; }

struct StreakCase {
    const char* name;
    std::vector<int> solvedInOrder;  // days after the Monday, in the order the player solved them
    int today;
    int streak;
    int best;
};

class Streaks : public testing::TestWithParam<StreakCase> {};

// The clock the solves were made on is the order of the list; "today" is where it stands when
// the menu is looked at.
TEST_P(Streaks, FollowTheRules) {
    const StreakCase& c = GetParam();
    DailyRecord record;
    for (int day : c.solvedInOrder) record.Solve(Plus(day));
    EXPECT_EQ(record.StreakOn(Plus(c.today)), c.streak);
    EXPECT_EQ(record.BestStreak, c.best);
    for (int day : c.solvedInOrder) EXPECT_TRUE(record.SolvedOn(Plus(day))) << day;
    EXPECT_TRUE(record.Consistent());
}

INSTANTIATE_TEST_SUITE_P(
    DailyRecord, Streaks,
    testing::Values(StreakCase{"none", {}, 0, 0, 0}, StreakCase{"one_day_shown_today", {0}, 0, 1, 1},
                    StreakCase{"still_alive_the_next_day", {0}, 1, 1, 1},
                    StreakCase{"three_days_in_a_row", {0, 1, 2}, 2, 3, 3},
                    StreakCase{"a_missed_day_shows_broken", {0, 1}, 3, 0, 2},
                    StreakCase{"a_missed_day_starts_again_at_one", {0, 1, 2, 4}, 4, 1, 3},
                    StreakCase{"the_same_day_twice_counts_once", {0, 0, 1}, 1, 2, 2},
                    StreakCase{"clock_set_back_marks_the_day_only", {5, 6, 2}, 6, 2, 2},
                    StreakCase{"clock_set_back_never_rewinds_the_end", {5, 6, 3, 4}, 6, 2, 2},
                    StreakCase{"clock_before_the_end_shows_the_streak", {5, 6}, 1, 2, 2},
                    StreakCase{"clock_set_forward_starts_a_new_streak", {0, 1, 2, 30, 3}, 30, 1, 3},
                    StreakCase{"best_survives_a_break", {0, 1, 2, 3, 10, 11}, 11, 2, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyRecord, OnlyTheLastWeeksAreKept) {
    DailyRecord record;
    record.Solve(Plus(0));
    record.Solve(Plus(DailyRecord::KeptDays - 1));
    EXPECT_TRUE(record.SolvedOn(Plus(0)));
    record.Solve(Plus(DailyRecord::KeptDays));
    EXPECT_FALSE(record.SolvedOn(Plus(0)));
    EXPECT_TRUE(record.SolvedOn(Plus(DailyRecord::KeptDays - 1)));
    EXPECT_EQ(record.Streak, 2);
}

class DailyStore : public testing::Test {
protected:
    Platform::PreferencesStore store = Platform::PreferencesStore::InMemory();
};

TEST_F(DailyStore, ARecordRoundTripsInItsStoredForm) {
    DailyRecord record;
    record.Solve(Plus(0));
    record.Solve(Plus(1));
    DailyRecordSaver::Save(store, record);
    EXPECT_EQ(store.GetString(DailyRecordSaver::Key),
              R"({"SolvedDays":[20822,20823],"StreakEnd":20823,"Streak":2,"BestStreak":2})");
    EXPECT_EQ(DailyRecordSaver::Load(store), record);
}

TEST_F(DailyStore, ProgressShowsTheRecordOnTheClockItIsGiven) {
    DailyRecord record;
    record.Solve(Plus(0));
    record.Solve(Plus(1));
    DailyRecordSaver::Save(store, record);
    Day today = Plus(2);
    const DailyProgress progress(store, [&today] { return today; });
    EXPECT_EQ(progress.Today(), Plus(2));
    EXPECT_EQ(progress.Streak(), 2);
    today = Plus(3);
    EXPECT_EQ(progress.Streak(), 0);
    EXPECT_EQ(progress.BestStreak(), 2);
    EXPECT_TRUE(progress.SolvedOn(Plus(1)));
    EXPECT_FALSE(progress.SolvedOn(Plus(2)));
}

// Every kind of damage: not JSON, the wrong shape, a field of the wrong type, and records
// whose numbers break the record's own rules.
TEST_F(DailyStore, ADamagedRecordIsMovedAsideAndNothingElseIsLost) {
    const std::vector<std::string> damaged{
        "{\"SolvedDays\":[",
        "[]",
        R"({"SolvedDays":[20822],"StreakEnd":20822,"Streak":1})",
        R"({"SolvedDays":"20822","StreakEnd":20822,"Streak":1,"BestStreak":1})",
        R"({"SolvedDays":[20822.5],"StreakEnd":20822,"Streak":1,"BestStreak":1})",
        R"({"SolvedDays":[20822],"StreakEnd":20822,"Streak":2,"BestStreak":1})",
        R"({"SolvedDays":[20822],"StreakEnd":20900,"Streak":1,"BestStreak":1})",
        R"({"SolvedDays":[],"StreakEnd":0,"Streak":3,"BestStreak":3})",
        R"({"SolvedDays":[20000,20822],"StreakEnd":20822,"Streak":1,"BestStreak":1})",
    };
    for (const std::string& text : damaged) {
        store.SetString(DailyRecordSaver::Key, text);
        store.SetString(Engine::Progress::ProgressSaver::Key, "kept");
        store.SetString(Engine::Progress::EndlessRecordSaver::Key, R"({"Kinds":[]})");
        store.Save();
        EXPECT_EQ(DailyRecordSaver::Load(store), DailyRecord{}) << text;
        EXPECT_FALSE(store.HasKey(DailyRecordSaver::Key)) << text;
        EXPECT_EQ(store.GetString("daily_record_damaged"), text);
        EXPECT_EQ(store.GetString(Engine::Progress::ProgressSaver::Key), "kept") << text;
        EXPECT_EQ(store.GetString(Engine::Progress::EndlessRecordSaver::Key), R"({"Kinds":[]})") << text;
    }
}

TEST_F(DailyStore, NothingStoredIsAnEmptyRecordAndNothingIsMoved) {
    EXPECT_EQ(DailyRecordSaver::Load(store), DailyRecord{});
    EXPECT_FALSE(store.HasKey("daily_record_damaged"));
}

// Wednesday 6 January 2027, with the Monday before it and a day of the week before solved.
TEST_F(DailyStore, TheCalendarEndsWithThisWeekAndMarksSolvedDaysTodayAndTheFuture) {
    DailyRecord record;
    record.Solve(Plus(-5));
    record.Solve(Plus(0));
    DailyRecordSaver::Save(store, record);
    const DailyProgress progress(store, [] { return Plus(2); });
    const auto cells = progress.Calendar(4);
    ASSERT_EQ(cells.size(), 28u);
    EXPECT_EQ(cells.front().Date, Plus(-21));
    EXPECT_EQ(cells.back().Date, Plus(6));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int day = static_cast<int>(i) - 21;
        EXPECT_EQ(cells[i], (DailyProgress::CalendarCell{Plus(day), day == -5 || day == 0, day == 2, day > 2})) << day;
    }
}

}  // namespace
