#include <gtest/gtest.h>

#include "platform/PreferencesStore.h"
#include "progress/PrefsManager.h"

namespace {

TEST(RunCounter, CountsUpFromZeroAndStoresEveryChange) {
    auto store = Platform::PreferencesStore::InMemory();
    Engine::PrefsManager runs(store);
    EXPECT_EQ(runs.GetTimesRun(), 0);
    runs.IncreaseTimesRun();
    EXPECT_EQ(store.GetInt("times_run"), 1);
    runs.SetTimesRun(7);
    runs.IncreaseTimesRun();
    EXPECT_EQ(runs.GetTimesRun(), 8);
}

}  // namespace
