#include <gtest/gtest.h>

#include "levels/LevelPacks.h"
#include "platform/GameObject.h"
#include "progress/EarnedHints.h"
#include "progress/ProgressManager.h"
#include "tests/hints/HintScene.h"

namespace HintTests {
namespace {

using Engine::EarnedHints;

struct CountCase {
    int stored;  // under EarnedHints::Key before the solve; -1: absent
    int storedAfter;
    int hintsAdded;
    int missingAfter;
};

// Damaged values read as the nearest count the game could have written.
TEST(EarnedHints, EveryFifthFirstSolveAddsOneHint) {
    const CountCase cases[] = {
        {-1, 1, 0, 4}, {0, 1, 0, 4}, {3, 4, 0, 1}, {4, 0, 1, 5}, {-7, 1, 0, 4}, {99, 0, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto store = Platform::PreferencesStore::InMemory();
        if (c.stored != -1) store.SetInt(EarnedHints::Key, c.stored);
        Engine::HintCountManager hints(store);
        EarnedHints earned(store, hints);
        EXPECT_EQ(earned.CountFirstSolve(), c.hintsAdded == 1);
        EXPECT_EQ(store.GetInt(EarnedHints::Key, -1), c.storedAfter);
        EXPECT_EQ(hints.GetCount(), c.hintsAdded);
        EXPECT_EQ(earned.SolvesToNextHint(), c.missingAfter);
        EXPECT_EQ(Engine::HintCountManager(store).GetCount(), c.hintsAdded) << "stored at once";
    }
}

TEST(EarnedHints, TheNoHintsTextCountsLevels) {
    EXPECT_EQ(Game::Hint::HintController::EarnHintText(3), "Solve 3 more levels for a hint");
    EXPECT_EQ(Game::Hint::HintController::EarnHintText(1), "Solve 1 more level for a hint");
}

// The Game scene of a build without an ad network.
class EarnedHint : public testing::Test, public HintScene {
protected:
    EarnedHint() { settings.adNetwork = Engine::AdNetworkChoice::None; }

    void Solve() {
        for (const auto& swap : PlayTests::SolvingSwaps(PlayTests::FileLevel("levelpack5", 1))) SwapAndSettle(swap);
        ASSERT_TRUE(host.StepUntil([this] { return Controller().IsSolved(); }));
        host.Step(60);
    }
    bool EarnedHintShown() { return Object("FinishedLayer/Banner/EarnedHint").ActiveSelf(); }
};

TEST_F(EarnedHint, TheNoHintsDialogSaysHowManySolvesAreLeftAndOffersNoAd) {
    store.SetInt(EarnedHints::Key, 2);
    OpenWithHints(0);
    PressHint();
    host.Step(30);
    ASSERT_TRUE(Shown("NoHintsLeftDialog"));
    EXPECT_EQ(Get<Platform::Text>("NoHintsLeftDialog/Panel/Message").GetText(), "Solve 3 more levels for a hint");
    EXPECT_FALSE(Platform::GameObject::Find("NoHintsLeftDialog/Panel/WatchButton"));
    EXPECT_FALSE(Platform::GameObject::Find("AdSdk"));
    EXPECT_FALSE(Engine::Ad::AdProvider::Get()->SdkInitialized());
}

TEST_F(EarnedHint, TheFifthFirstSolveAddsAHintShownInTheFinishAndKept) {
    store.SetInt(EarnedHints::Key, 4);
    OpenWithHints(0);
    Solve();
    EXPECT_TRUE(EarnedHintShown());
    EXPECT_EQ(Count().GetCount(), 1);
    EXPECT_EQ(ButtonLabel(), "1");
    EXPECT_EQ(store.GetInt(EarnedHints::Key), 0);
    EXPECT_EQ(Engine::HintCountManager(store).GetCount(), 1) << "a restart reads the earned hint back";
}

TEST_F(EarnedHint, AnAlreadySolvedLevelCountsForNothing) {
    store.SetInt(EarnedHints::Key, 4);
    Engine::ProgressManager(store).Solve(Engine::LevelPack::LevelPacks::GetLevelPacks().back(), 1, 30);
    OpenWithHints(0);
    Solve();
    EXPECT_FALSE(EarnedHintShown());
    EXPECT_EQ(Count().GetCount(), 0);
    EXPECT_EQ(store.GetInt(EarnedHints::Key), 4);
}

// With a network the rewarded ad is the way to more hints, as before: solves earn nothing.
TEST_F(EarnedHint, WithAnAdNetworkSolvesEarnNothing) {
    settings.adNetwork = Engine::AdNetworkChoice::Test;
    store.SetInt(EarnedHints::Key, 4);
    OpenWithHints(0);
    Solve();
    EXPECT_FALSE(EarnedHintShown());
    EXPECT_EQ(Count().GetCount(), 0);
    EXPECT_TRUE(Platform::GameObject::Find("NoHintsLeftDialog/Panel/WatchButton"));
}

}  // namespace
}  // namespace HintTests
