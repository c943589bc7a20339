#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/PlayBlocker.h"

namespace {

using Engine::PlayBlocker;
using Engine::ScopedHold;

TEST(PlayBlocker, StaysBlockedUntilTheLastHoldHasGoneInEitherOrder) {
    for (const bool firstGoesFirst : {true, false}) {
        PlayBlocker blocker;
        EXPECT_FALSE(blocker.Blocked());
        ScopedHold first = blocker.Hold();
        ScopedHold second = blocker.Hold();
        (firstGoesFirst ? first : second).Release();
        EXPECT_TRUE(blocker.Blocked()) << "one hold is left";
        (firstGoesFirst ? second : first).Release();
        EXPECT_FALSE(blocker.Blocked());
    }
}

TEST(PlayBlocker, AHoldLetsGoOnceHoweverItEnds) {
    PlayBlocker blocker;
    ScopedHold kept = blocker.Hold();
    {
        ScopedHold moved = blocker.Hold();
        ScopedHold taker = std::move(moved);
        moved.Release();
        EXPECT_TRUE(blocker.Blocked());
        taker.Release();
        taker.Release();
    }
    EXPECT_TRUE(blocker.Blocked()) << "a second release, or a moved-from hold, lets go of nothing";
    kept = blocker.Hold();
    EXPECT_TRUE(blocker.Blocked()) << "the replaced hold let go, the new one holds";
    kept.Release();
    EXPECT_FALSE(blocker.Blocked());
}

TEST(PlayBlocker, ACopyHoldsNothingAndAHoldMayOutliveItsBlocker) {
    auto blocker = std::make_unique<PlayBlocker>();
    ScopedHold held = blocker->Hold();
    { const ScopedHold copy(held); }
    EXPECT_TRUE(blocker->Blocked());
    blocker.reset();
    held.Release();
}

}  // namespace
