#include <gtest/gtest.h>

#include "tests/extras/ExtrasScene.h"

namespace ExtrasTests {
namespace {

using Engine::Progress::LevelSwaps;
using Engine::Progress::LevelSwapsSaver;

class SwapCount : public testing::Test, public ExtrasScene {};

struct HeaderCase {
    const char* pack;
    // What follows the count: the par, or nothing for a level without one.
    const char* par;
};

class Header : public SwapCount, public testing::WithParamInterface<HeaderCase> {};

TEST_P(Header, CountsPlayerSwapsAgainstThePar) {
    OpenLevel(GetParam().pack, 3);
    EXPECT_EQ(CountText(), std::string("Swaps 0") + GetParam().par);
    const auto free = Movable();
    SwapAndSettle({free[0], free[1]});
    EXPECT_EQ(CountText(), std::string("Swaps 1") + GetParam().par);
    EXPECT_EQ(StoredSwaps(), (LevelSwaps{GetParam().pack, 3, 1}));
}

INSTANTIATE_TEST_SUITE_P(Levels, Header,
                         testing::Values(HeaderCase{ParPack, " / Par 2"}, HeaderCase{TutorialPack, ""}));

TEST_F(SwapCount, HintSwapsAreNotCounted) {
    OpenLevel(ParPack, 1);
    const auto free = Movable();
    SwapAndSettle({free[0], free[1]});
    SpendHintOn(At(*CellOutOfPlace()));
    EXPECT_EQ(CountText(), "Swaps 1 / Par 2");
    EXPECT_EQ(StoredSwaps()->Swaps, 1);
}

// Half solved, left, resumed and finished: the two swaps together meet the par.
TEST_F(SwapCount, TheCountSurvivesLeavingAndResuming) {
    OpenLevel(ParPack, 4);
    const auto solving = Solving(ParPack, 4);
    SwapAndSettle(solving[0]);
    LeaveAndResume();
    EXPECT_EQ(CountText(), "Swaps 1 / Par 2");
    EXPECT_FALSE(Undoer().CanUndo());
    SwapAndSettle(solving[1]);
    ASSERT_TRUE(Controller().IsSolved());
    EXPECT_TRUE(StoredPerfect(ParPack, 4));
}

TEST_F(SwapCount, TheCountGoesWithTheBoardWhenTheLevelIsSolved) {
    OpenLevel(ParPack, 1);
    for (const Swap& swap : Solving(ParPack, 1)) SwapAndSettle(swap);
    ASSERT_TRUE(Controller().IsSolved());
    EXPECT_FALSE(store.HasKey(LevelSwapsSaver::Key));
    // The marker starts the next level fresh, counting from 0.
    host.Step(60);
    ASSERT_TRUE(Tap("Next"));
    host.Step(30);
    EXPECT_EQ(CountText(), "Swaps 0 / Par 2");
    EXPECT_EQ(StoredSwaps(), (LevelSwaps{ParPack, 2, 0}));
}

// A resumed level whose stored count is not its own counts from 0 and can earn no mark, even
// when it is then solved in par.
class ForeignCount : public SwapCount, public testing::WithParamInterface<const char*> {};

TEST_P(ForeignCount, CountsFromZeroWithoutThePerfectMark) {
    OpenLevel(ParPack, 5);
    const auto solving = Solving(ParPack, 5);
    SwapAndSettle(solving[0]);
    ASSERT_TRUE(Tap("Menu"));
    host.Step(30);
    ASSERT_TRUE(Tap("Main Menu"));
    Settle();
    if (std::string(GetParam()).empty())
        store.DeleteKey(LevelSwapsSaver::Key);
    else
        store.SetString(LevelSwapsSaver::Key, GetParam());
    Engine().StartSavedGame();
    Settle();
    WaitForBoard();
    EXPECT_EQ(CountText(), "Swaps 0 / Par 2");
    SwapAndSettle(solving[1]);
    ASSERT_TRUE(Controller().IsSolved());
    EXPECT_FALSE(StoredPerfect(ParPack, 5));
    EXPECT_FALSE(OverlayShowsPerfect());
}

INSTANTIATE_TEST_SUITE_P(Records, ForeignCount,
                         testing::Values("", "not json", R"({"LevelPackId":"levelpack3","Level":4,"Swaps":0})",
                                         R"({"LevelPackId":"levelpack1","Level":5,"Swaps":0})",
                                         R"({"LevelPackId":"levelpack3","Level":5,"Swaps":-1})",
                                         R"({"LevelPackId":"levelpack3","Level":5})",
                                         R"({"LevelPackId":"levelpack3","Level":5,"Swaps":"0"})"));

// The count of a resume without its own count stays unknown when the board is stored again, so
// a second resume cannot take it for a true one either.
TEST_F(SwapCount, AnUnknownCountIsNotStoredAsAKnownOne) {
    OpenLevel(ParPack, 5);
    const auto free = Movable();
    SwapAndSettle({free[0], free[1]});
    store.DeleteKey(LevelSwapsSaver::Key);
    LeaveAndResume();
    SwapAndSettle({free[0], free[1]});
    EXPECT_FALSE(StoredSwaps());
    EXPECT_FALSE(Controller().Session().SwapsKnown());
    // Starting over makes the count exact again.
    RestartFromMenu();
    EXPECT_TRUE(Controller().Session().SwapsKnown());
    EXPECT_EQ(StoredSwaps(), (LevelSwaps{ParPack, 5, 0}));
}

TEST(LevelSwapsRecord, IsWrittenCompactInFieldOrderAndReadBack) {
    auto store = Platform::PreferencesStore::InMemory();
    LevelSwapsSaver::Write(store, {"levelpack1", 3, 5});
    EXPECT_EQ(store.GetString(LevelSwapsSaver::Key), R"({"LevelPackId":"levelpack1","Level":3,"Swaps":5})");
    EXPECT_EQ(LevelSwapsSaver::Load(store), (LevelSwaps{"levelpack1", 3, 5}));
    LevelSwapsSaver::Delete(store);
    EXPECT_FALSE(LevelSwapsSaver::Load(store));
}

class DamagedRecord : public testing::TestWithParam<const char*> {};

TEST_P(DamagedRecord, ReadsAsNoCount) {
    auto store = Platform::PreferencesStore::InMemory();
    store.SetString(LevelSwapsSaver::Key, GetParam());
    EXPECT_FALSE(LevelSwapsSaver::Load(store)) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Texts, DamagedRecord,
                         testing::Values("", "{", "[]", "5", R"({"Level":3,"Swaps":5})",
                                         R"({"LevelPackId":7,"Level":3,"Swaps":5})",
                                         R"({"LevelPackId":"levelpack1","Level":0,"Swaps":5})",
                                         R"({"LevelPackId":"levelpack1","Level":3,"Swaps":-2})",
                                         R"({"LevelPackId":"levelpack1","Level":3,"Swaps":2.5})",
                                         R"({"LevelPackId":"levelpack1","Level":3,"Swaps":99999999999})"));

}  // namespace
}  // namespace ExtrasTests
