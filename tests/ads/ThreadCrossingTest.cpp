#include <gtest/gtest.h>

#include "AdTestScene.h"

namespace {

using Engine::Ad::InterstitialAdStatusEnum;
using Engine::Ad::RewardedAdStatusEnum;

// Loads, shows, rewards and closes answered from the network's thread, many times over: run
// under ThreadSanitizer (make test-tsan) this shows that nothing but the executor's queue is
// shared between the threads.
class ThreadCrossing : public AdTest::AdScene {
protected:
    ThreadCrossing() { settings.adTest.headlessAdCloseSeconds = 0; }
};

TEST_F(ThreadCrossing, AThousandLoadAndShowCyclesFromTheNetworksThread) {
    constexpr int cycles = 1000;
    StartWithAdsAllowed();
    AdTest::CountingListener listener;
    int closed = 0;
    for (int i = 0; i < cycles; ++i) {
        if (i % 2 == 0) {
            Ads().LoadInterstitialAd();
            ASSERT_TRUE(StepUntil([this] { return Ads().InterstitialAdIsLoaded(); })) << "cycle " << i;
            auto status = Ads().ShowInterstitialAd();
            ASSERT_TRUE(StepUntil([&] { return status->Status == InterstitialAdStatusEnum::CLOSED; })) << "cycle " << i;
        } else {
            Ads().LoadRewardedAd();
            ASSERT_TRUE(StepUntil([this] { return Ads().RewardedAdIsLoaded(); })) << "cycle " << i;
            auto status = Ads().ShowRewardedAd(listener);
            ASSERT_TRUE(StepUntil([&] { return status->Status == RewardedAdStatusEnum::CLOSED; })) << "cycle " << i;
        }
        ++closed;
        EXPECT_FALSE(Engine().GamePlayBlocked());
    }
    EXPECT_EQ(closed, cycles);
    EXPECT_EQ(Network().LoadRequests(), cycles);
    EXPECT_EQ(listener.rewards, cycles / 2);
    EXPECT_TRUE(listener.onMainThread);
}

}  // namespace
