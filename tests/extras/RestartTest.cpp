#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "play/StartLayout.h"
#include "tests/extras/ExtrasScene.h"

namespace ExtrasTests {
namespace {

using Game::StartLayout;
using Game::HexUtils::HexPosition;

class Restart : public testing::Test, public ExtrasScene {};

TEST_F(Restart, PutsEveryCellBackAndStoresTheFreshBoard) {
    OpenLevel(ParPack, 1);
    const auto fresh = Saved();
    const auto start = Positions();
    const auto free = Movable();
    SwapAndSettle({free[0], free[1]});
    SwapAndSettle({free[2], free[3]});
    ASSERT_NE(Positions(), start);

    ASSERT_TRUE(Tap("Menu"));
    host.Step(30);
    ASSERT_TRUE(Tap("Restart"));
    host.Step();
    // The cells fly home; the board is stored when they land.
    EXPECT_TRUE(Controller().Session().SwapFlying());
    EXPECT_EQ(Positions(), start);
    EXPECT_NE(Saved(), fresh);
    host.Step(60);
    EXPECT_FALSE(Controller().Session().SwapFlying());
    EXPECT_FALSE(MenuBar().GetGameObject().ActiveSelf());
    EXPECT_EQ(Saved(), fresh);
    EXPECT_EQ(CountText(), "Swaps 0 / Par 2");
    EXPECT_EQ(StoredSwaps()->Swaps, 0);
    EXPECT_FALSE(Undoer().CanUndo());
    EXPECT_FALSE(Controller().IsSolved());
    for (const Game::HexCell* cell : Grid().HexCells) EXPECT_FLOAT_EQ(cell->GetTransform().Position().z, 0);
    // Touch is back once the menu bar has gone.
    TapHex(free[0]);
    EXPECT_TRUE(Touch().Cell1);
}

// A hint-locked cell stays on its target; the cell that started there takes the start of the
// hinted cell instead, and every other movable cell goes home.
TEST_F(Restart, KeepsHintLocks) {
    OpenLevel(ParPack, 1);
    const auto file = PlayTests::FileLevel(ParPack, 1);
    const auto free = Movable();
    SwapAndSettle({free[0], free[1]});
    Game::HexCell* selected = CellOutOfPlace();
    const Position place = At(*selected);
    SpendHintOn(place);
    Game::HexCell* hinted = CellAt(place);
    ASSERT_TRUE(hinted->ShowsLock());
    RestartFromMenu();

    EXPECT_EQ(CellAt(place), hinted);
    EXPECT_TRUE(hinted->ShowsLock());
    std::map<int, Position> startOf;
    for (const auto& cell : file.Cells) startOf[cell.Id] = {cell.X, cell.Y};
    for (const Game::HexCell* cell : Grid().HexCells) {
        if (cell->ShowsLock()) continue;
        const Position home = startOf[cell->Id];
        const Position expected = home == place ? startOf[hinted->Id] : home;
        EXPECT_EQ(At(*cell), expected) << cell->Id;
    }
    const auto saved = Saved();
    std::vector<Position> stored;
    for (const auto& hex : saved->Hexes) stored.push_back(hex.Coords);
    EXPECT_EQ(stored, Positions());
    EXPECT_EQ(CountText(), "Swaps 0 / Par 2");
}

TEST_F(Restart, IsNotOfferedOnceSolved) {
    OpenLevel(ParPack, 1);
    for (const Swap& swap : Solving(ParPack, 1)) SwapAndSettle(swap);
    ASSERT_TRUE(Controller().IsSolved());
    const auto marker = Saved();
    ASSERT_TRUE(Tap("Menu"));
    host.Step(30);
    EXPECT_FALSE(Tap("Restart"));
    Get<Game::MenuBar::MenuBar>("MenuBar").OnRestartClick();
    host.Step(60);
    EXPECT_EQ(Saved(), marker);
}

struct LayoutCase {
    const char* name;
    // Board order: id, position now, locked now.
    std::vector<StartLayout::PlacedCell> board;
    // The file's start position and lock of each id, in the same order.
    std::vector<std::pair<HexPosition, bool>> file;
    std::vector<HexPosition> expected;
};

Engine::LevelPack::Level FileOf(const LayoutCase& c) {
    Engine::LevelPack::Level level;
    for (std::size_t i = 0; i < c.file.size(); ++i) {
        Engine::LevelPack::Cell cell;
        cell.Id = c.board[i].Id;
        cell.X = c.file[i].first.x;
        cell.Y = c.file[i].first.y;
        cell.Locked = c.file[i].second;
        level.Cells.push_back(cell);
    }
    return level;
}

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesEveryCell) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(StartLayout::Restart(c.board, FileOf(c)), c.expected);
}

const HexPosition A{0, 0}, B{1, 0}, C{0, 1}, D{-1, 1}, E{-1, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    testing::Values(LayoutCase{"EveryCellHome",
                               {{1, B, false}, {2, C, false}, {3, A, false}},
                               {{A, false}, {B, false}, {C, false}},
                               {A, B, C}},
                    LayoutCase{"AnAnchorOfTheFileStays",
                               {{0, A, true}, {1, C, false}, {2, B, false}},
                               {{A, true}, {B, false}, {C, false}},
                               {A, B, C}},
                    // Cell 1 was hinted onto B, where cell 2 started: cell 2 takes A, where cell 1 started.
                    LayoutCase{"ACellWhoseStartIsHintLockedTakesTheHintedCellsStart",
                               {{1, B, true}, {2, A, false}, {3, C, false}},
                               {{A, false}, {B, false}, {C, false}},
                               {B, A, C}},
                    // Two hinted cells free A and D; the blocked cells take them in board order.
                    LayoutCase{"FreedStartsGoInBoardOrder",
                               {{1, B, true}, {2, C, true}, {3, D, false}, {4, E, false}, {5, A, false}},
                               {{A, false}, {D, false}, {B, false}, {C, false}, {E, false}},
                               {B, C, A, D, E}},
                    // A cell hinted where it started frees nothing and blocks nobody.
                    LayoutCase{"AHintOnACellAtItsStartMovesNothingElse",
                               {{1, A, true}, {2, C, false}, {3, B, false}},
                               {{A, false}, {B, false}, {C, false}},
                               {A, B, C}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ExtrasTests
