/*
 * Checks the goals a whole pack of levels must meet, on facts made up by hand, so no level is
 * generated or solved. One helper builds a pack that meets its goals, and the tests then spoil one
 * property at a time and look for the matching complaint. Some goals depend on the pack's index
 * and some on the pack before, which is passed as a pointer and may be null. The rank correlation
 * and the canonical form of a shape, on which such goals can rest, are tested by themselves first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levelgen/lib/PackGoals.h"
#include "levelgen/lib/ShapeCatalog.h"

namespace LevelGen {
namespace {

using Game::HexUtils::HexPosition;
using Facts = PackGoals::LevelFacts;

// Values are in level order and are ranked against their positions 1 to n. For {1, 3, 2, 4} two
// ranks are off by one, so the result is 1 - 6 * 2 / (4 * 15) = 0.8.
struct CorrelationCase {
    std::vector<int> Values;
    double Expected;
};

class RankCorrelation : public ::testing::TestWithParam<CorrelationCase> {};

INSTANTIATE_TEST_SUITE_P(
    Table, RankCorrelation,
    ::testing::Values(CorrelationCase{{1, 2, 3, 4}, 1.0}, CorrelationCase{{9, 7, 5, 1}, -1.0},
                      CorrelationCase{{3, 3, 3}, 0.0},
                      // Ties share their mean rank: 1.5, 1.5, 3.5, 3.5 against 1..4 gives 4 / sqrt(20).
                      CorrelationCase{{1, 1, 2, 2}, 0.894427191}, CorrelationCase{{1, 3, 2, 4}, 0.8}));

TEST_P(RankCorrelation, IsSpearmansWithTiesAtTheirMeanRank) {
    // Equal values throughout have no spread, and the usual formula would divide zero by zero; the
    // table expects 0 for them.
    EXPECT_NEAR(PackGoals::RankCorrelation(GetParam().Values), GetParam().Expected, 1e-9);
}

TEST(ShapeCanonicalTest, TurnsMirrorsAndShiftsOfAShapeAreOneShape) {
    const std::vector<HexPosition> bent{{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    std::vector<HexPosition> turned;
    for (HexPosition p : bent) {
        // (x, y) to (-y, x + y) is a turn by 60 degrees, and the constants add a shift: (2, 1)
        // turns to (-1, 3) and ends at (4, 0).
        turned.push_back({-p.y + 5, p.x + p.y - 3});
    }
    std::vector<HexPosition> mirrored;
    for (HexPosition p : bent) {
        // Swaps y with the third hex coordinate, -x - y, which mirrors the shape: (2, 1) becomes
        // (2, -3).
        mirrored.push_back({p.x, -p.x - p.y});
    }
    // The same cells listed backwards: the canonical form must not depend on the order in which
    // they come.
    std::vector<HexPosition> reordered(bent.rbegin(), bent.rend());
    const auto canonical = ShapeCatalog::Canonical(bent);
    EXPECT_EQ(ShapeCatalog::Canonical(turned), canonical);
    EXPECT_EQ(ShapeCatalog::Canonical(mirrored), canonical);
    EXPECT_EQ(ShapeCatalog::Canonical(reordered), canonical);
    EXPECT_NE(ShapeCatalog::Canonical({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), canonical);
    // Bent the other way round a corner is a different shape of four.
    EXPECT_NE(ShapeCatalog::Canonical({{0, 0}, {1, 0}, {2, 0}, {1, 1}}), canonical);
}

// Builds the facts of one sound level: solved, with a certain first move and a par well below the
// limit. Tests then overwrite the field they are about.
Facts Level(Technique technique, int rounds, int shape, int paths = 4) {
    Facts facts;
    facts.Grade = {.Solved = true, .Deepest = technique, .Rounds = rounds, .CertainFirstMove = true, .Placed = {}};
    facts.Par = 10;
    facts.Paths = paths;
    // A row of cells: its length tells the shapes apart.
    for (int cell = 0; cell <= shape; ++cell) {
        facts.Shape.push_back({cell, 0});
    }
    return facts;
}

// A pack that meets every goal: singles first, the third technique later, 100 shapes.
std::vector<Facts> GoodPack(int packIndex) {
    std::vector<Facts> pack;
    for (int level = 0; level < 100; ++level) {
        // Levels 0 to 39 use naked singles and 40 to 69 hidden singles. From 70 on the third
        // technique follows, except in pack 0, which must do without it and stays with hidden
        // singles.
        const Technique technique = level < 40                     ? Technique::NakedSingle
                                    : level < 70 || packIndex == 0 ? Technique::HiddenSingle
                                                                   : Technique::NothingFitsBeside;
        // The remainder is taken before the division, so the rounds climb from 1 to 10 over 40
        // levels and then start again, while the technique gets harder. Levels 90 to 99 come to 3
        // to 5 rounds. The paths alternate between 3 and 4, so their number varies.
        pack.push_back(Level(technique, 1 + level % 40 / 4, level, 3 + level % 2));
    }
    return pack;
}

// Looks for part of a message in any of the problems; an empty list mentions nothing.
bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

TEST(PackGoalsTest, AGoodPackHasNoProblemsAndEachBrokenGoalIsNamed) {
    const std::vector<Facts> tiny = GoodPack(0);
    EXPECT_TRUE(PackGoals::PackProblems(0, tiny, nullptr).empty());
    const std::vector<Facts> small = GoodPack(1);
    EXPECT_TRUE(PackGoals::PackProblems(1, small, &tiny).empty());

    std::vector<Facts> deep = tiny;
    // A single level with the third technique is enough to spoil pack 0. Pack 1 breaks the
    // opposite rule below, when it is given levels that never use it.
    deep[99].Grade.Deepest = Technique::NothingFitsBeside;
    EXPECT_TRUE(Mentions(PackGoals::PackProblems(0, deep, nullptr), "third technique"));

    EXPECT_TRUE(Mentions(PackGoals::PackProblems(1, tiny, nullptr), "third technique"));

    std::vector<Facts> repeated = small;
    repeated[50].Shape = repeated[49].Shape;
    EXPECT_TRUE(Mentions(PackGoals::PackProblems(1, repeated, &tiny), "shape of the level before"));

    std::vector<Facts> samey = small;
    for (std::size_t level = 0; level < samey.size(); ++level) {
        // Levels 50 apart share a shape but neighbours never do, since 49 is followed by 0. The
        // rule about the level before stays quiet and the count of 50 shapes is what is reported.
        samey[level].Shape = small[level % 50].Shape;
    }
    EXPECT_TRUE(Mentions(PackGoals::PackProblems(1, samey, &tiny), "only 50 different board shapes"));

    std::vector<Facts> shuffled = small;
    // Reversed, the pack runs from hard to easy, so the difficulty no longer rises with the
    // level's position.
    std::reverse(shuffled.begin(), shuffled.end());
    EXPECT_TRUE(Mentions(PackGoals::PackProblems(1, shuffled, &tiny), "rank correlation"));

    std::vector<Facts> oneWidth = small;
    for (Facts& level : oneWidth) {
        level.Paths = 4;
    }
    EXPECT_TRUE(Mentions(PackGoals::PackProblems(2, oneWidth, &small), "same number of paths"));
    EXPECT_TRUE(PackGoals::PackProblems(1, oneWidth, &tiny).empty()) << "only from Medium on";
}

TEST(PackGoalsTest, APackStartsNoHarderThanThePackBeforeEnded) {
    const std::vector<Facts> tiny = GoodPack(0);
    // Tiny's last ten need hidden singles in 3 to 5 rounds: an opener may match the easiest.
    std::vector<Facts> small = GoodPack(1);
    // Index 9 is the last of the ten openers. Its 3 rounds equal the easiest of tiny's last ten,
    // which is still allowed; the 4 rounds tried next are too many, though tiny's hardest closing
    // levels take 5.
    small[9] = Level(Technique::HiddenSingle, 3, 9, 3);
    EXPECT_FALSE(Mentions(PackGoals::PackProblems(1, small, &tiny), "harder than the last of the pack before"));
    small[9] = Level(Technique::HiddenSingle, 4, 9, 3);
    EXPECT_TRUE(Mentions(PackGoals::PackProblems(1, small, &tiny), "harder than the last of the pack before"));
    small[9] = Level(Technique::HiddenSingle, 3, 9, 3);
    // Index 10 is the eleventh level, so even the third technique does no harm there.
    small[10] = Level(Technique::NothingFitsBeside, 1, 10, 3);
    EXPECT_FALSE(Mentions(PackGoals::PackProblems(1, small, &tiny), "harder than the last of the pack before"))
        << "only the first ten count";
}

// Large and Huge must show big enough hexes on the phone in their median level; the packs
// before have no such goal.
TEST(PackGoalsTest, TheMedianHexOfLargeAndHugeReachesItsGoal) {
    const struct {
        int packIndex;
        float goal;
    } cases[] = {{3, 60}, {4, 52}};
    for (const auto& c : cases) {
        std::vector<Facts> pack = GoodPack(c.packIndex);
        // Just over half the levels at the goal, the others far below: the median meets it.
        for (std::size_t level = 0; level < pack.size(); ++level) {
            // The bound is inclusive: levels 0 to 50 are 51 at the goal, against 49 at 40 pixels.
            // In sorted order both middle values, the 50th and the 51st, are then at the goal.
            pack[level].CellPixels = level <= pack.size() / 2 ? c.goal : 40;
        }
        EXPECT_FALSE(Mentions(PackGoals::PackProblems(c.packIndex, pack, nullptr), "median hex")) << c.packIndex;
        EXPECT_FLOAT_EQ(PackGoals::Summarise(pack).SmallestCellPixels, 40);
        EXPECT_FLOAT_EQ(PackGoals::Summarise(pack).MedianCellPixels, c.goal);
        // One of them a pixel short, and the median is too.
        pack[0].CellPixels = c.goal - 1;
        EXPECT_TRUE(Mentions(PackGoals::PackProblems(c.packIndex, pack, nullptr), "median hex")) << c.packIndex;
        EXPECT_FALSE(Mentions(PackGoals::PackProblems(2, pack, nullptr), "median hex")) << "no goal for Medium";
    }
}

TEST(PackGoalsTest, LevelProblemsNameGuessingAMissingWayInAndATediousPar) {
    Facts level = Level(Technique::HiddenSingle, 3, 5);
    EXPECT_TRUE(PackGoals::LevelProblems(level).empty());
    // The limit itself is still allowed; one more, set below, is not.
    level.Par = PackGoals::MaxPar;
    EXPECT_TRUE(PackGoals::LevelProblems(level).empty());
    level.Par = PackGoals::MaxPar + 1;
    level.Grade.Solved = false;
    level.Grade.CertainFirstMove = false;
    const auto problems = PackGoals::LevelProblems(level);
    // The three faults are set together and each must be reported: a missing solution must not
    // hide the others.
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_TRUE(Mentions(problems, "trial and error"));
    EXPECT_TRUE(Mentions(problems, "first move"));
    // Par was set to one above the limit, so this text also ties PackGoals::MaxPar to 70.
    EXPECT_TRUE(Mentions(problems, "par 71"));
}

}  // namespace
}  // namespace LevelGen
