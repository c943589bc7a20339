#include <gtest/gtest.h>

#include <limits>

#include "platform/PreferencesStore.h"
#include "progress/HintCountManager.h"

namespace {

using Engine::HintCountManager;

TEST(HintCount, EveryChangeIsStoredAtOnceAndNeverGoesBelowZero) {
    auto store = Platform::PreferencesStore::InMemory();
    HintCountManager hints(store);
    EXPECT_EQ(hints.GetCount(), 0);
    hints.IncreaseHints(3);
    EXPECT_EQ(store.GetInt("hint_count"), 3);
    hints.DecreaseOne();
    hints.DecreaseOne();
    hints.DecreaseOne();
    hints.DecreaseOne();
    EXPECT_EQ(hints.GetCount(), 0);
    EXPECT_EQ(store.GetInt("hint_count"), 0);
    hints.IncreaseHints(5);
    EXPECT_EQ(HintCountManager(store).GetCount(), 5);
    hints.Zero();
    EXPECT_EQ(HintCountManager(store).GetCount(), 0);
}

TEST(HintCount, AHugeCountSaturatesInsteadOfWrapping) {
    auto store = Platform::PreferencesStore::InMemory();
    store.SetInt("hint_count", std::numeric_limits<int>::max() - 1);
    HintCountManager hints(store);
    hints.IncreaseHints(3);
    EXPECT_EQ(hints.GetCount(), std::numeric_limits<int>::max());
}

}  // namespace
