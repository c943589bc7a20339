#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestScene.h"
#include "platform/FrameWake.h"
#include "platform/http/HttpSystem.h"

namespace {

using Engine::Ad::InterstitialAdStatusEnum;
using Engine::Ad::RewardedAdStatusEnum;
using LoadResult = Platform::AdTestSettings::LoadResult;
using ShowResult = Platform::AdTestSettings::ShowResult;

class AdProviderTest : public AdTest::AdScene {
protected:
    // Asks for an interstitial and waits for the answer; true when one loaded.
    bool LoadInterstitial() {
        Ads().LoadInterstitialAd();
        if (!Ads().InterstitialAdIsLoading()) return false;
        EXPECT_TRUE(StepUntil([this] { return !Ads().InterstitialAdIsLoading(); }));
        return Ads().InterstitialAdIsLoaded();
    }
    // True when a request made now goes to the network.
    bool LoadGoesOut() {
        Ads().LoadInterstitialAd();
        const bool out = Ads().InterstitialAdIsLoading();
        if (out) StepUntil([this] { return !Ads().InterstitialAdIsLoading(); });
        return out;
    }
    void ShowAndClose() {
        auto status = Ads().ShowInterstitialAd();
        ASSERT_TRUE(StepUntil([&] { return status->Status != InterstitialAdStatusEnum::SHOWING; }));
    }
};

TEST_F(AdProviderTest, WithoutConsentTheNetworkIsNeverStartedAndNothingLoads) {
    settings.adTest.consentFormRequired = true;
    settings.adTest.consentFormAnswer = Platform::AdTestSettings::ConsentAnswer::Decline;
    settings.adTest.headlessAdCloseSeconds = 0;
    Start();
    host->Step(20);
    Ads().LoadInterstitialAd();
    Ads().LoadRewardedAd();
    host->Step(5);
    EXPECT_FALSE(Consent().canRequestAds);
    EXPECT_FALSE(Ads().SdkInitialized());
    EXPECT_FALSE(Network().Initialized());
    EXPECT_EQ(Network().LoadRequests(), 0);
    EXPECT_FALSE(Ads().InterstitialAdIsLoaded());
    EXPECT_FALSE(Ads().RewardedAdIsLoaded());
}

TEST_F(AdProviderTest, LoadsGoOutFromHalfASecondAfterTheStart) {
    Start();
    ASSERT_TRUE(StepUntil([this] { return Ads().SdkInitialized(); }, 10));
    EXPECT_EQ(Network().GetRequestConfiguration().TestDeviceIds, std::vector<std::string>{settings.testDeviceId});
    Advance(0.4);
    Ads().LoadInterstitialAd();
    EXPECT_FALSE(Ads().InterstitialAdIsLoading());
    Advance(0.1);
    EXPECT_TRUE(LoadInterstitial());
    EXPECT_EQ(Network().LoadRequests(), 1);
}

// A still screen's frame loop is told when a held-back load may go out.
TEST_F(AdProviderTest, TheMomentALoadMayGoOutIsTheFrameLoopsNextDeadline) {
    settings.adTest.interstitialLoadPattern = {LoadResult::Error};
    StartWithAdsAllowed();
    ASSERT_TRUE(LoadGoesOut());
    ASSERT_TRUE(StepUntil([] { return Platform::HttpSystem::InFlight() == 0; }));  // the statistics' own wake-ups
    Platform::FrameWake::Take();
    host->Step();
    const auto wake = Platform::FrameWake::Take();
    ASSERT_TRUE(wake.deadline);
    EXPECT_NEAR(*wake.deadline, realNow + 60, 0.01) << "the first back-off is sixty seconds";
}

TEST_F(AdProviderTest, FailedLoadsBackOffSixtyThreeHundredThenSixHundredSeconds) {
    settings.adTest.interstitialLoadPattern = {LoadResult::Error, LoadResult::NoAd};
    StartWithAdsAllowed();
    ASSERT_TRUE(LoadGoesOut());
    for (double wait : {60.0, 300.0, 600.0, 600.0}) {
        Advance(wait - 1);
        EXPECT_FALSE(LoadGoesOut()) << "a second early after a wait of " << wait;
        Advance(1);
        EXPECT_TRUE(LoadGoesOut()) << "after a wait of " << wait;
    }
}

// A loaded ad leaves the count as it was; only a show resets it.
TEST_F(AdProviderTest, AfterAShowTheNextFailureWaitsSixtySecondsAgain) {
    settings.adTest.interstitialLoadPattern = {LoadResult::Error, LoadResult::Error, LoadResult::Loaded,
                                               LoadResult::Error};
    settings.adTest.headlessAdCloseSeconds = 0;
    StartWithAdsAllowed();
    ASSERT_TRUE(LoadGoesOut());
    Advance(60);
    ASSERT_TRUE(LoadGoesOut());
    Advance(300);
    ASSERT_TRUE(LoadInterstitial());
    ShowAndClose();
    ASSERT_TRUE(LoadGoesOut());
    Advance(59);
    EXPECT_FALSE(LoadGoesOut());
    Advance(1);
    EXPECT_TRUE(LoadGoesOut());
}

TEST_F(AdProviderTest, TheTwoKindsBackOffIndependently) {
    settings.adTest.interstitialLoadPattern = {LoadResult::Error};
    settings.adTest.rewardedLoadPattern = {LoadResult::Error, LoadResult::Loaded};
    StartWithAdsAllowed();
    ASSERT_TRUE(LoadGoesOut());
    Ads().LoadRewardedAd();
    EXPECT_TRUE(Ads().RewardedAdIsLoading()) << "an interstitial failure does not hold rewarded loads";
    ASSERT_TRUE(StepUntil([this] { return !Ads().RewardedAdIsLoading(); }));
    Advance(60);
    EXPECT_TRUE(LoadGoesOut()) << "a rewarded failure does not hold interstitial loads beyond their own wait";
    Ads().LoadRewardedAd();
    EXPECT_TRUE(Ads().RewardedAdIsLoading());
}

TEST_F(AdProviderTest, WhileAnAdIsOnScreenTheGameIsBlockedAndMuted) {
    settings.adTest.headlessAdCloseSeconds = 5;
    StartWithAdsAllowed();
    ASSERT_TRUE(LoadInterstitial());
    auto status = Ads().ShowInterstitialAd();
    EXPECT_FALSE(Ads().InterstitialAdIsLoaded()) << "handed to the network at once";
    host->Step(3);
    EXPECT_EQ(status->Status, InterstitialAdStatusEnum::SHOWING);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_TRUE(Engine().GamePlayBlocked());
    EXPECT_TRUE(Muted());
    Advance(5);
    ASSERT_TRUE(StepUntil([&] { return status->Status == InterstitialAdStatusEnum::CLOSED; }));
    EXPECT_FALSE(Engine().GamePlayBlocked());
    EXPECT_FALSE(Muted());
    EXPECT_EQ(Panel(), nullptr);
}

struct EndCase {
    const char* name;
    bool loaded;
    std::vector<ShowResult> shows;
};

// However a show goes, it ends, and the game gets its input and sound back.
TEST_F(AdProviderTest, EveryShowEndsAndReleasesTheGame) {
    const std::vector<EndCase> cases{{"nothing loaded", false, {ShowResult::Shown}},
                                     {"the show fails", true, {ShowResult::Failed}},
                                     {"the ad cannot be shown", true, {ShowResult::Unshowable}},
                                     {"the player backs out", true, {ShowResult::ClosedEarly}}};
    for (const EndCase& c : cases) {
        settings.adTest.interstitialShowPattern = c.shows;
        settings.adTest.headlessAdCloseSeconds = 1e6;
        StartWithAdsAllowed();
        if (c.loaded) {
            ASSERT_TRUE(LoadInterstitial()) << c.name;
        }
        auto status = Ads().ShowInterstitialAd();
        EXPECT_EQ(status->Status, InterstitialAdStatusEnum::SHOWING) << c.name;
        EXPECT_TRUE(Engine().GamePlayBlocked()) << c.name;
        realNow += 1;  // past the early close
        EXPECT_TRUE(StepUntil([&] { return status->Status == InterstitialAdStatusEnum::CLOSED; })) << c.name;
        EXPECT_FALSE(Engine().GamePlayBlocked()) << c.name;
        EXPECT_FALSE(Muted()) << c.name;
        host.reset();
    }
}

TEST_F(AdProviderTest, AShowWhoseEndNeverComesIsEndedByTheGame) {
    settings.adTest.headlessAdCloseSeconds = 1e6;
    StartWithAdsAllowed();
    ASSERT_TRUE(LoadInterstitial());
    auto status = Ads().ShowInterstitialAd();
    Advance(Engine::Ad::Admob::AdmobInterstitialAdProvider::MaxShowSeconds - 1);
    host->Step(3);
    EXPECT_EQ(status->Status, InterstitialAdStatusEnum::SHOWING);
    Advance(2);
    EXPECT_EQ(status->Status, InterstitialAdStatusEnum::CLOSED);
    EXPECT_FALSE(Engine().GamePlayBlocked());
    host->Step();
    EXPECT_EQ(Panel(), nullptr) << "the stuck ad is released";
    // The next ad loads and shows as usual.
    ASSERT_TRUE(LoadInterstitial());
}

TEST_F(AdProviderTest, AWatchedRewardedAdRewardsOnceOnTheMainThreadBeforeItCloses) {
    settings.adTest.rewardedShowPattern = {ShowResult::Shown, ShowResult::ClosedEarly};
    settings.adTest.headlessAdCloseSeconds = 2;
    StartWithAdsAllowed();
    AdTest::CountingListener listener;
    for (int expectedRewards : {1, 1}) {
        Ads().LoadRewardedAd();
        ASSERT_TRUE(StepUntil([this] { return Ads().RewardedAdIsLoaded(); }));
        auto status = Ads().ShowRewardedAd(listener);
        int rewardsWhenClosed = -1;
        Advance(2);
        ASSERT_TRUE(StepUntil([&] {
            if (status->Status == RewardedAdStatusEnum::CLOSED && rewardsWhenClosed < 0)
                rewardsWhenClosed = listener.rewards;
            return rewardsWhenClosed >= 0;
        }));
        host->Step(5);
        EXPECT_EQ(listener.rewards, expectedRewards);
        EXPECT_EQ(rewardsWhenClosed, expectedRewards) << "the reward arrives before the close";
    }
    EXPECT_TRUE(listener.onMainThread);
}

TEST_F(AdProviderTest, WithAdsOffNothingStartsAndRewardedAdsAnswerAsNotLoaded) {
    settings.adsEnabled = false;
    Start();
    host->Step(10);
    Advance(10);
    Ads().LoadInterstitialAd();
    Ads().LoadRewardedAd();
    Displayer().LevelSolved();
    host->Step(10);
    EXPECT_TRUE(Consent().canRequestAds);
    EXPECT_FALSE(Ads().SdkInitialized());
    EXPECT_FALSE(Network().Initialized());
    EXPECT_EQ(Network().LoadRequests(), 0);
    EXPECT_FALSE(Ads().RewardedAdIsLoaded());
    EXPECT_FALSE(Displayer().ShouldBeShown());
    AdTest::CountingListener listener;
    auto status = Ads().ShowRewardedAd(listener);
    host->Step();
    EXPECT_EQ(status->Status, RewardedAdStatusEnum::CLOSED);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(listener.rewards, 0);
    EXPECT_FALSE(Engine().GamePlayBlocked());
}

}  // namespace
