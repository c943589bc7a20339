// The menus of levels made on the device and of grades: the main menu's daily card and
// calendar, the grades on the level buttons, and the chooser of more levels.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "MenuTestBed.h"
#include "levelgen/lib/MadeLevels.h"
#include "levels/LevelGrades.h"
#include "menus/GradeMark.h"
#include "menus/LevelButton.h"
#include "menus/MoreLevelsPanel.h"
#include "platform/LocalDate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/DailyRecordSaver.h"
#include "progress/EndlessRecordSaver.h"

namespace {

using Platform::GameObject;
using namespace std::chrono_literals;

// Wednesday.
constexpr std::chrono::year_month_day wednesday{std::chrono::year{2027}, std::chrono::January, std::chrono::day{13}};

// Fixes the date for the whole test, so the calendar and streak don't depend on the day of the
// run. The date is process-wide, which is why the destructor clears it; the tests start the bed
// only after the constructor has set it.
class MadeLevelMenus : public testing::Test {
protected:
    MadeLevelMenus() { Platform::LocalDate::SetToday(wednesday); }
    ~MadeLevelMenus() override { Platform::LocalDate::SetToday(std::nullopt); }

    static std::vector<const GameObject*> ActiveChildren(const std::string& path, const std::string& name) {
        std::vector<const GameObject*> found;
        for (const auto& child : GameObject::Find(path)->Children())
            if (child->ActiveSelf() && child->Name() == name) found.push_back(child.get());
        return found;
    }
    // How many of the mark's hexes are lit.
    static int LitSteps(const GameObject& grade) {
        // A step counts when its colour equals the mark's Lit exactly; nothing else tells a lit
        // hex from an unlit one here.
        const auto& mark = *grade.GetComponent<Engine::GradeMark>();
        int lit = 0;
        for (const auto& step : grade.Children())
            if (step->GetComponent<Platform::Image>()->Color == mark.Lit) ++lit;
        return lit;
    }
    // Starts the bed itself, so records a test wants shown must be in the store before the call.
    void OpenChooser() {
        bed.Start();
        ASSERT_TRUE(bed.Tap("Levels"));
        ASSERT_TRUE(bed.Settle());
        ASSERT_TRUE(bed.Tap("More levels"));
        bed.host.Step(2);
    }
    LevelMenu::MoreLevelsPanel& Chooser() { return bed.Get<LevelMenu::MoreLevelsPanel>("MoreLevels"); }
    std::string Record() { return bed.Get<Platform::Text>("MoreLevels/Record").GetText(); }

    MenuTest::MenuTestBed bed;
};

// Solved: the Monday and Tuesday of this week and a day three weeks back, and one day older than
// the calendar shows.
TEST_F(MadeLevelMenus, TheDailyCardShowsTheStreakAndTheSolvedDaysOfTheLastFourWeeks) {
    Engine::Progress::DailyRecord record;
    const std::chrono::sys_days today{wednesday};
    // Of the four, 40 days back falls outside the 28 shown, which leaves three solved cells. The
    // days 2 and 1 back are next to each other and make the streak of 2; today, still unsolved,
    // does not break it, and the day 16 back stands alone.
    for (int back : {40, 16, 2, 1}) record.Solve(today - std::chrono::days{back});
    Engine::Progress::DailyRecordSaver::Save(bed.store, record);
    bed.Start();
    EXPECT_EQ(ActiveChildren("DailyPanel/Calendar", "Solved").size(), 3u);
    EXPECT_EQ(ActiveChildren("DailyPanel/Calendar", "Day").size(), 28u - 3u);
    // Today's mark comes on top of the 28: Solved and Day already add up to them.
    EXPECT_EQ(ActiveChildren("DailyPanel/Calendar", "Today").size(), 1u);
    EXPECT_EQ(bed.Get<Platform::Text>("DailyPanel/Streak").GetText(), "Streak 2 \u00b7 best 2");
}

TEST_F(MadeLevelMenus, AFirstRunsCardHasNoStreakAndNothingSolved) {
    bed.Start();
    EXPECT_TRUE(ActiveChildren("DailyPanel/Calendar", "Solved").empty());
    EXPECT_EQ(bed.Get<Platform::Text>("DailyPanel/Streak").GetText(), "No streak yet");
}

TEST_F(MadeLevelMenus, EveryLevelButtonShowsItsShippedGrade) {
    bed.Start();
    ASSERT_TRUE(bed.Tap("Levels"));
    ASSERT_TRUE(bed.Settle());
    ASSERT_TRUE(bed.Tap("Large"));
    bed.host.Step(2);
    // Guards against a loop that passes because there was nothing to go through.
    int checked = 0;
    for (const auto& child : GameObject::Find("Levels/Viewport/Content")->Children()) {
        const int level = child->GetComponent<LevelMenu::LevelButton>()->Level();
        const auto grade = Engine::LevelGrades::Shipped().For("levelpack4", level);
        ASSERT_TRUE(grade) << level;
        EXPECT_EQ(LitSteps(*child->FindChild("Grade")), *grade) << level;
        ++checked;
    }
    EXPECT_EQ(checked, 100);
}

TEST_F(MadeLevelMenus, TheChooserOffersEachSizesGradesAndKeepsTheNearestGradeBelow) {
    OpenChooser();
    EXPECT_EQ(bed.Get<Platform::Text>("HeaderLabel").GetText(), "More levels");
    for (int size = 0; size < 5; ++size) {
        Chooser().ChooseSize(size);
        const auto grades = LevelGen::MadeLevels::GradesFor(size);
        for (std::size_t slot = 0; slot < LevelGen::MadeLevels::MostGrade; ++slot) {
            // A button exists for each slot up to MostGrade; the ones past the end of this size's
            // list are hidden. The button's number is a slot in that list, not a grade.
            const GameObject& button = *GameObject::Find("MoreLevels/Grade" + std::to_string(slot));
            ASSERT_EQ(button.ActiveSelf(), slot < grades.size()) << size << " " << slot;
            if (slot < grades.size()) {
                EXPECT_EQ(LitSteps(*button.FindChild("Grade")), grades[slot]);
            }
        }
        // Takes the slot as well, so the last index picks the size's highest grade.
        Chooser().ChooseGrade(static_cast<int>(grades.size()) - 1);
        EXPECT_EQ(Chooser().Grade(), grades.back());
    }
    // From the highest grade of the biggest board to each size in turn: the grade kept is that
    // size's highest at or below it.
    for (int size = 0; size < 5; ++size) {
        // Goes back to the same start each round; otherwise the comparison would begin from the
        // grade the round before had left.
        Chooser().ChooseSize(4);
        Chooser().ChooseGrade(static_cast<int>(LevelGen::MadeLevels::GradesFor(4).size()) - 1);
        const int before = Chooser().Grade();
        Chooser().ChooseSize(size);
        const auto grades = LevelGen::MadeLevels::GradesFor(size);
        // Starts at the lowest for the case that all of the size's grades lie above the old one.
        // With grades 2, 3 and 5 and a 4 before, the loop ends at 3; it counts on ascending order.
        int expected = grades.front();
        for (int grade : grades)
            if (grade <= before) expected = grade;
        EXPECT_EQ(Chooser().Grade(), expected) << size;
    }
}

TEST_F(MadeLevelMenus, TheChooserShowsTheKindsCountAndBestTime) {
    Engine::Progress::EndlessRecord record;
    const int grade = LevelGen::MadeLevels::GradesFor(2).front();
    // The slower time goes in first, so the best has to be replaced: 64 seconds read as 1:04,
    // while both solves count.
    record.Solve({2, grade}, 95);
    record.Solve({2, grade}, 64);
    Engine::Progress::EndlessRecordSaver::Save(bed.store, record);
    OpenChooser();
    ASSERT_TRUE(bed.Tap("Medium"));
    Chooser().ChooseGrade(0);
    EXPECT_EQ(Record(), "Solved 2 \u00b7 best 1:04");
    ASSERT_TRUE(bed.Tap("Huge"));
    EXPECT_EQ(Record(), "None solved yet");
}

}  // namespace
