#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "hex/EdgeSignatureBuilder.h"
#include "levelgen/lib/DeductionGrader.h"
#include "levelgen/lib/FixedScripts.h"
#include "levelgen/lib/LevelChecker.h"
#include "levelgen/lib/PackGoals.h"
#include "levelgen/lib/PackPlan.h"
#include "levels/LevelPackError.h"
#include "levels/LevelPackLoader.h"
#include "levels/LevelPacks.h"
#include "levels/LevelPars.h"
#include "platform/TextResources.h"
#include "play/LevelState.h"

namespace LevelGen {
namespace {

using Engine::LevelPack::Level;
using Engine::LevelPack::LevelPackLoader;
using Game::HexUtils::HexPosition;
using Game::Play::LevelState;

// The cells standing at two positions trade places.
LevelState SwappedAt(LevelState board, HexPosition first, HexPosition second) {
    return std::move(board).Swapped(*board.CellAt(first), *board.CellAt(second));
}

std::string Describe(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += "\n  " + problem;
    }
    return text;
}

// Every shipped level, read once through the game's own loader from the real resources.
class ShippedLevelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR);
        for (const auto& pack : Engine::LevelPack::LevelPacks::GetLevelPacks()) {
            for (int index = 0; index < pack.Levels; ++index) {
                _levels[pack.Id].push_back(LevelPackLoader::Load(pack.Id, index));
            }
        }
    }

    static const Level& LevelOf(const std::string& pack, int number) { return _levels.at(pack).at(number - 1); }

    static inline std::map<std::string, std::vector<Level>> _levels;
};

TEST_F(ShippedLevelsTest, EveryLevelKeepsTheRules) {
    for (const auto& [pack, levels] : _levels) {
        for (std::size_t index = 0; index < levels.size(); ++index) {
            const auto problems = LevelChecker::Problems(levels[index]);
            EXPECT_TRUE(problems.empty()) << pack << " level " << index + 1 << Describe(problems);
        }
    }
}

TEST_F(ShippedLevelsTest, EachPackHoldsExactlyItsLevels) {
    for (const auto& pack : Engine::LevelPack::LevelPacks::GetLevelPacks()) {
        EXPECT_THROW(LevelPackLoader::Load(pack.Id, pack.Levels), Engine::LevelPack::LevelPackError) << pack.Id;
    }
}

TEST_F(ShippedLevelsTest, EveryLevelIsWorkedOutByDeductionAndEveryPackMeetsItsGoals) {
    const Engine::LevelPars& pars = Engine::LevelPars::Shipped();
    std::vector<PackGoals::LevelFacts> before;
    for (const PackPlan& plan : PackPlan::All()) {
        std::vector<PackGoals::LevelFacts> facts;
        const std::vector<Level>& levels = _levels.at(plan.Id);
        for (std::size_t index = 0; index < levels.size(); ++index) {
            facts.push_back(PackGoals::LevelFacts::Of(levels[index], pars.For(plan.Id, static_cast<int>(index) + 1)));
            ASSERT_TRUE(facts.back().Par.has_value()) << plan.Id << " level " << index + 1;
            const auto problems = PackGoals::LevelProblems(facts.back());
            EXPECT_TRUE(problems.empty()) << plan.Id << " level " << index + 1 << Describe(problems);
        }
        const auto problems = PackGoals::PackProblems(plan.Index, facts, before.empty() ? nullptr : &before);
        EXPECT_TRUE(problems.empty()) << plan.Id << Describe(problems);
        before = std::move(facts);
    }
    EXPECT_EQ(DeductionGrader::Of(LevelOf("levelpack1", 1)).Deepest, Technique::NakedSingle)
        << "Tiny starts with naked singles";
}

TEST_F(ShippedLevelsTest, BoardsGrowFromPackToPackInVariedShapes) {
    std::size_t previousMost = 0;
    for (const PackPlan& plan : PackPlan::All()) {
        std::size_t fewest = 1000;
        std::size_t most = 0;
        std::set<std::vector<std::pair<int, int>>> shapes;
        for (const Level& level : _levels.at(plan.Id)) {
            fewest = std::min(fewest, level.Cells.size());
            most = std::max(most, level.Cells.size());
            std::vector<std::pair<int, int>> shape;
            for (const auto& cell : level.Cells) {
                shape.push_back({cell.TargetX, cell.TargetY});
            }
            std::sort(shape.begin(), shape.end());
            shapes.insert(shape);
        }
        EXPECT_GT(fewest, previousMost) << plan.Id;
        EXPECT_GE(shapes.size(), 40u) << plan.Id << " repeats its boards";
        previousMost = most;
    }
    EXPECT_GE(previousMost, 90u) << "Huge reaches boards of about ninety cells";
}

TEST_F(ShippedLevelsTest, EveryLevelHasThePathsItsSizeCallsForAsLongLines) {
    for (const auto& [pack, levels] : _levels) {
        for (std::size_t index = 0; index < levels.size(); ++index) {
            const Level& level = levels[index];
            const std::vector<int> lengths = LevelChecker::PathLengths(level);
            const int used =
                static_cast<int>(std::count_if(lengths.begin(), lengths.end(), [](int l) { return l > 0; }));
            const auto [fewest, most] = PackPlan::PathCountRange(static_cast<int>(level.Cells.size()));
            EXPECT_GE(used, fewest) << pack << " level " << index + 1;
            EXPECT_LE(used, most) << pack << " level " << index + 1;
            for (int length : lengths) {
                if (length > 0) {
                    // Every path runs through a real share of the board.
                    EXPECT_GE(length * 8, static_cast<int>(level.Cells.size())) << pack << " level " << index + 1;
                }
            }
        }
    }
}

// The three fixed scripts played on the game's own level state, as the game plays them.
TEST_F(ShippedLevelsTest, FirstTutorialLevelIsSolvedByItsTwoSwapsAndNotBefore) {
    const Level& level = LevelOf("levelpack1", 1);
    for (const auto& cell : level.Cells) {
        EXPECT_FALSE(cell.Locked) << "cell " << cell.Id;
    }
    LevelState board(level);
    EXPECT_FALSE(board.IsSolved());
    board = SwappedAt(std::move(board), {1, -1}, {-1, 0});
    EXPECT_FALSE(board.IsSolved()) << "after the first swap";
    board = SwappedAt(std::move(board), {0, -1}, {1, -1});
    EXPECT_TRUE(board.IsSolved()) << "after the second swap";
}

TEST_F(ShippedLevelsTest, SecondTutorialLevelNeedsMoreThanTheFreeHint) {
    const LevelState board(LevelOf("levelpack1", 2));
    const auto selected = board.CellAt({1, -1});
    ASSERT_TRUE(selected);
    EXPECT_FALSE(board.IsLocked(*selected));
    EXPECT_NE(board.PositionOf(*selected), board.TargetOf(*selected)) << "the selected cell is off its target";

    // The hint swaps in the cell that belongs there and locks it.
    const auto right = board.HintTarget(*selected);
    ASSERT_TRUE(right);
    const LevelState hinted = board.Hinted(*selected);
    EXPECT_FALSE(hinted.IsSolved());
    EXPECT_EQ(hinted.CellAt({1, -1}), right);
    EXPECT_TRUE(hinted.IsLocked(*right));
}

TEST_F(ShippedLevelsTest, TrailerScriptMeetsOnlyUnsolvedPositionsAndSolvesTheBoard) {
    LevelState board(LevelOf(FixedScripts::TrailerPack, FixedScripts::TrailerLevelNumber));
    const std::vector<HexPosition> script{{0, 1},   {-1, 1},  {-1, 0}, {0, 0},  {1, 0},  {1, -1}, {-2, 0},
                                          {-2, -1}, {-1, -1}, {0, -2}, {0, -1}, {1, -2}, {2, -3}};
    for (std::size_t step = 0; step < script.size(); ++step) {
        const auto right = board.CellBelongingAt(script[step]);
        const auto standing = board.CellAt(script[step]);
        ASSERT_TRUE(right && standing);
        ASSERT_NE(right, standing) << "step " << step + 1 << " meets a solved position";
        ASSERT_FALSE(board.IsLocked(*right) || board.IsLocked(*standing));
        board = std::move(board).Swapped(*right, *standing);
        EXPECT_EQ(board.IsSolved(), step + 1 == script.size()) << "after step " << step + 1;
    }
}

}  // namespace
}  // namespace LevelGen
