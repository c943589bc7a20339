#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "levelgen/lib/FixedScripts.h"
#include "levelgen/lib/LevelChecker.h"
#include "levelgen/lib/PackPlan.h"
#include "levelgen/lib/ShapeCatalog.h"
#include "levelgen/lib/TouchLayout.h"

namespace LevelGen {
namespace {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Engine::LevelPack::Line;
using Game::HexUtils::HexPosition;
using ::testing::HasSubstr;

// The two-cell level of the file format's example: one path, two ends, one swap apart.
Level TwoCellLevel() {
    Level level;
    level.Cells.push_back(
        Cell{.Id = 0, .X = 1, .Y = 0, .TargetX = 0, .TargetY = 0, .Lines = {Line{0, 0, 0, -1}}, .Locked = false});
    level.Cells.push_back(
        Cell{.Id = 1, .X = 0, .Y = 0, .TargetX = 1, .TargetY = 0, .Lines = {Line{0, 0, 3, -1}}, .Locked = false});
    return level;
}

// A row of three: end, straight line, end.
Level RowLevel() {
    Level level;
    level.Cells.push_back(
        Cell{.Id = 0, .X = 2, .Y = 0, .TargetX = 0, .TargetY = 0, .Lines = {Line{1, 0, 0, -1}}, .Locked = false});
    level.Cells.push_back(
        Cell{.Id = 1, .X = 1, .Y = 0, .TargetX = 1, .TargetY = 0, .Lines = {Line{1, 0, 3, 0}}, .Locked = false});
    level.Cells.push_back(
        Cell{.Id = 2, .X = 0, .Y = 0, .TargetX = 2, .TargetY = 0, .Lines = {Line{1, 0, -1, 3}}, .Locked = false});
    return level;
}

TEST(LevelCheckerTest, WellMadeLevelsPass) {
    EXPECT_THAT(LevelChecker::Problems(TwoCellLevel()), ::testing::IsEmpty());
    EXPECT_THAT(LevelChecker::Problems(RowLevel()), ::testing::IsEmpty());
}

struct BrokenCase {
    const char* name;
    std::function<void(Level&)> breakIt;
    const char* complaint;
};

TEST(LevelCheckerTest, EachBrokenRuleIsNamed) {
    const std::vector<BrokenCase> cases{
        {"duplicate id", [](Level& l) { l.Cells[1].Id = 0; }, "two cells have id 0"},
        {"shared start", [](Level& l) { l.Cells[1].X = 2; }, "starts where another cell starts"},
        {"start set differs", [](Level& l) { l.Cells[0].X = 5; }, "start positions are not the target positions"},
        {"no edge",
         [](Level& l) {
             l.Cells[1].Lines[0] = Line{1, 0, -1, -1};
         },
         "edges -1 and -1"},
        {"edge out of range", [](Level& l) { l.Cells[1].Lines[0].EndingEdge = 6; }, "edges 3 and 6"},
        {"fifth colour",
         [](Level& l) {
             for (auto& c : l.Cells) c.Lines[0].Number = 4;
         },
         "path number 4"},
        {"locked off target", [](Level& l) { l.Cells[0].Locked = true; }, "locked off its target"},
        {"solved at start",
         [](Level& l) {
             l.Cells[0].X = 0;
             l.Cells[2].X = 2;
         },
         "solved at its start"},
        {"dead cell", [](Level& l) { l.Cells[1].Lines.clear(); }, "has no line"},
        {"two lines on an edge",
         [](Level& l) {
             l.Cells[1].Lines.push_back(Line{1, 1, 0, 2});
         },
         "two lines on edge 0"},
        {"crossing on one layer",
         [](Level& l) {
             l.Cells[1].Lines[0] = Line{1, 0, 3, 0};
             l.Cells[1].Lines.push_back(Line{2, 0, 1, 4});
         },
         "two lines on layer 0"},
        {"crowded end",
         [](Level& l) {
             l.Cells[0].Lines.push_back(Line{2, 1, 1, 4});
         },
         "path end that other lines crowd"},
        {"broken path", [](Level& l) { l.Cells[2].Lines[0].Number = 2; }, "rejects the target positions"},
    };
    for (const BrokenCase& broken : cases) {
        Level level = RowLevel();
        broken.breakIt(level);
        const std::vector<std::string> problems = LevelChecker::Problems(level);
        EXPECT_THAT(problems, ::testing::Contains(HasSubstr(broken.complaint))) << broken.name;
    }
}

TEST(LevelCheckerTest, OnePathNumberMustBeOneLine) {
    // Four in a row holding two separate stubs of the same path.
    Level level;
    const std::vector<Line> lines{Line{2, 0, 0, -1}, Line{2, 0, 3, -1}, Line{2, 0, 0, -1}, Line{2, 0, 3, -1}};
    for (int q = 0; q < 4; ++q) {
        level.Cells.push_back(
            Cell{.Id = q, .X = 3 - q, .Y = 0, .TargetX = q, .TargetY = 0, .Lines = {lines[q]}, .Locked = false});
    }
    EXPECT_THAT(LevelChecker::Problems(level), ::testing::Contains(HasSubstr("path 2 has 4 ends instead of 2")));
}

TEST(LevelCheckerTest, CoverageCountsBordersBetweenCellsOnly) {
    EXPECT_EQ(LevelChecker::CoveragePercent(RowLevel()), 100);
    // A hexagon of seven: a path down the middle column and two short ones beside it use 4 of
    // its 12 borders.
    Level sparse;
    const std::vector<std::pair<HexPosition, Line>> cells{
        {{0, -1}, Line{0, 0, 1, -1}}, {{0, 0}, Line{0, 0, 1, 4}},  {{0, 1}, Line{0, 0, 4, -1}},
        {{1, -1}, Line{1, 0, 1, -1}}, {{1, 0}, Line{1, 0, 4, -1}}, {{-1, 0}, Line{2, 0, 1, -1}},
        {{-1, 1}, Line{2, 0, 4, -1}},
    };
    for (const auto& [position, line] : cells) {
        const int id = static_cast<int>(sparse.Cells.size());
        sparse.Cells.push_back(Cell{.Id = id,
                                    .X = position.x,
                                    .Y = position.y,
                                    .TargetX = position.x,
                                    .TargetY = position.y,
                                    .Lines = {line},
                                    .Locked = false});
    }
    std::swap(sparse.Cells[0].X, sparse.Cells[3].X);
    std::swap(sparse.Cells[0].Y, sparse.Cells[3].Y);
    EXPECT_EQ(LevelChecker::CoveragePercent(sparse), 4 * 100 / 12);
    const auto problems = LevelChecker::Problems(sparse);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], HasSubstr("only 33% of the borders carry a line"));
}

// On the phone the packs are made for, nine columns or fourteen rows are the most a board's
// hexes stay touchable with.
TEST(TouchLayoutTest, NineColumnsStayTouchableTenDoNot) {
    auto columns = [](int count, int rows) {
        std::vector<HexPosition> positions;
        for (int q = 0; q < count; ++q) {
            for (int row = 0; row < rows; ++row) {
                positions.push_back({q, row - q / 2});
            }
        }
        return ShapeCatalog::Centred(positions);
    };
    EXPECT_TRUE(TouchLayout::IsComfortable(columns(9, 8)));
    EXPECT_FALSE(TouchLayout::IsComfortable(columns(10, 8)));
    EXPECT_TRUE(TouchLayout::IsComfortable(columns(6, 12)));
    EXPECT_FALSE(TouchLayout::IsComfortable(columns(6, 15)));
    // Each column or row more makes the hexes smaller, never bigger.
    EXPECT_GT(TouchLayout::CellPixels(columns(6, 8)), TouchLayout::CellPixels(columns(7, 8)));
    EXPECT_GT(TouchLayout::CellPixels(columns(6, 12)), TouchLayout::CellPixels(columns(6, 13)));
}

// From Medium on, a pack's smallest boards must show bigger hexes than its largest; no board
// may go below the touch limit, and Tiny and Small ask for no more than that.
TEST(PackPlanTest, TheHexFloorFallsWithTheBoardSizeToNoLessThanTheTouchLimit) {
    const std::vector<PackPlan> plans = PackPlan::All();
    for (const PackPlan& plan : plans) {
        EXPECT_FLOAT_EQ(plan.MinCellPixels(plan.MinCells),
                        std::max(TouchLayout::MinCellPixels, plan.CellFloorAtMinCells))
            << plan.Name;
        EXPECT_FLOAT_EQ(plan.MinCellPixels(plan.MaxCells),
                        std::max(TouchLayout::MinCellPixels, plan.CellFloorAtMaxCells))
            << plan.Name;
        const int middle = (plan.MinCells + plan.MaxCells) / 2;
        EXPECT_LE(plan.MinCellPixels(middle), plan.MinCellPixels(plan.MinCells)) << plan.Name;
        EXPECT_GE(plan.MinCellPixels(middle), plan.MinCellPixels(plan.MaxCells)) << plan.Name;
        EXPECT_GE(plan.MinCellPixels(plan.MaxCells + 50), TouchLayout::MinCellPixels) << plan.Name;
    }
    EXPECT_FLOAT_EQ(plans[0].MinCellPixels(7), TouchLayout::MinCellPixels);
    EXPECT_FLOAT_EQ(plans[1].MinCellPixels(15), TouchLayout::MinCellPixels);
    EXPECT_GT(plans[3].MinCellPixels(plans[3].MinCells), plans[3].MinCellPixels(plans[3].MaxCells));
}

TEST(FixedScriptsTest, ScriptsThatDoNotFitAreNamed) {
    // The two-cell level is solved by one swap, not by the tutorial's two.
    EXPECT_THAT(FixedScripts::FirstTutorialProblems(TwoCellLevel()),
                ::testing::Contains(HasSubstr("needs a movable cell")));
    EXPECT_THAT(FixedScripts::SecondTutorialProblems(TwoCellLevel()), ::testing::Contains(HasSubstr("(1, -1)")));
    EXPECT_THAT(FixedScripts::TrailerProblems(RowLevel()), ::testing::Contains(HasSubstr("trailer step 1 at (0, 1)")));
}

}  // namespace
}  // namespace LevelGen
