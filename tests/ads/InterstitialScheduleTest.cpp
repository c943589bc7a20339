#include <gtest/gtest.h>

#include <vector>

#include "AdTestScene.h"
#include "ads/InterstitialBackground.h"

namespace {

using LoadResult = Platform::AdTestSettings::LoadResult;

class InterstitialSchedule : public AdTest::AdScene {
protected:
    InterstitialSchedule() {
        settings.levelsSolvedTotalRequired = 0;
        settings.levelsSolvedInSessionRequired = 1;
        settings.requiredSecondsBetweenAds = 12;
        settings.levelsToShowAd = 3;
        settings.secondsToShowAd = 30;
        settings.adTest.headlessAdCloseSeconds = 0;
    }
    // Game time: one frame is 1/60 s.
    void GameSeconds(float seconds) { host->Step(int(seconds * 60)); }
    void Solve(int levels) {
        for (int i = 0; i < levels; ++i) Displayer().LevelSolved();
    }
    // After a frame, in which the schedule may ask for an ad, and the network's answer.
    bool DueAndLoaded() {
        host->Step();
        StepUntil([this] { return !Ads().InterstitialAdIsLoading(); });
        return Displayer().ShouldBeShown();
    }
    void ShowOne() {
        ASSERT_TRUE(DueAndLoaded());
        Displayer().Show();
        ASSERT_TRUE(StepUntil([this] { return !Displayer().Showing; }));
    }
    Engine::Ad::InterstitialBackground& Cover() {
        return *Platform::GameObject::Find("InterstitialBackground")
                    ->GetComponent<Engine::Ad::InterstitialBackground>();
    }
};

TEST_F(InterstitialSchedule, NoAdBeforeTheTotalRequirementAndNoLoadUntilOneLevelIsLeft) {
    settings.levelsSolvedTotalRequired = 3;
    settings.levelsSolvedInSessionRequired = 0;
    StartWithAdsAllowed();
    host->Step(30);
    EXPECT_EQ(Network().LoadRequests(), 0);
    Solve(1);
    host->Step(30);
    EXPECT_EQ(Network().LoadRequests(), 0) << "two levels missing";
    Solve(1);
    host->Step();
    EXPECT_EQ(Network().LoadRequests(), 1) << "one level missing: prefetch";
    EXPECT_FALSE(DueAndLoaded());
    Solve(1);
    EXPECT_TRUE(DueAndLoaded());
}

TEST_F(InterstitialSchedule, TheFirstAdOfARunWaitsForTheSessionLevelsOrTheTime) {
    settings.levelsSolvedInSessionRequired = 2;
    StartWithAdsAllowed();
    host->Step(5);
    EXPECT_EQ(Network().LoadRequests(), 0) << "two levels and the whole time to go";
    Solve(1);
    EXPECT_FALSE(DueAndLoaded());
    EXPECT_EQ(Network().LoadRequests(), 1);
    Solve(1);
    EXPECT_TRUE(DueAndLoaded());
}

struct AfterAdCase {
    const char* name;
    int levelsSolvedInPause;
    float secondsAfterPause;
    bool due;
};

TEST_F(InterstitialSchedule, AfterAnAdTheNextIsDueByLevelsOrTimeButNeverWithinThePause) {
    const std::vector<AfterAdCase> cases{
        {"three levels, pause not over", 3, -2, false}, {"three levels, pause over", 3, 1, true},
        {"two levels, pause over", 2, 1, false},        {"no levels, time not over", 0, 16, false},
        {"no levels, time over", 0, 19, true},
    };
    for (const AfterAdCase& c : cases) {
        StartWithAdsAllowed();
        Solve(1);
        ShowOne();
        Solve(c.levelsSolvedInPause);
        GameSeconds(12 + c.secondsAfterPause);
        EXPECT_EQ(DueAndLoaded(), c.due) << c.name;
        host.reset();
    }
}

TEST_F(InterstitialSchedule, ADueAdThatDidNotLoadIsNotShown) {
    settings.adTest.interstitialLoadPattern = {LoadResult::Error};
    StartWithAdsAllowed();
    Solve(5);
    host->Step(30);
    EXPECT_EQ(Network().LoadRequests(), 1) << "the back-off holds the next try";
    EXPECT_FALSE(DueAndLoaded());
}

TEST_F(InterstitialSchedule, ShowingLastsFromShowToTheAdsEndAndNothingLoadsMeanwhile) {
    settings.adTest.headlessAdCloseSeconds = 2;
    StartWithAdsAllowed();
    Solve(1);
    ASSERT_TRUE(DueAndLoaded());
    Displayer().Show();
    EXPECT_TRUE(Displayer().Showing);
    EXPECT_TRUE(Cover().GetGameObject().ActiveSelf());
    ASSERT_TRUE(StepUntil([this] { return Panel() != nullptr; }));
    EXPECT_TRUE(Cover().Displayed) << "the ad comes only once the cover is in";
    EXPECT_TRUE(Engine().GamePlayBlocked());
    const int requests = Network().LoadRequests();
    GameSeconds(40);
    EXPECT_TRUE(Displayer().Showing);
    EXPECT_EQ(Network().LoadRequests(), requests);
    realNow += 2;
    ASSERT_TRUE(StepUntil([this] { return !Displayer().Showing; }));
    EXPECT_FALSE(Engine().GamePlayBlocked());
    ASSERT_TRUE(StepUntil([this] { return !Cover().GetGameObject().ActiveSelf(); }));
    EXPECT_FALSE(Cover().Displayed);
}

}  // namespace
