#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/ads/PlacementAdNetwork.h"
#include "platform/ads/PlacementConsent.h"

namespace {

using Platform::PlacementAdNetwork;
using Event = Platform::PlacementApi::Event;

// The page's API as the network's script would answer: the test fires each event by hand.
class FakeApi : public Platform::PlacementApi {
public:
    struct Break {
        int id;
        std::string type;
    };

    void Start(const std::string& url, bool testAds, StartListener onStarted, EventListener onEvent) override {
        scriptUrl = url;
        testAdsAsked = testAds;
        _onStarted = std::move(onStarted);
        _onEvent = std::move(onEvent);
    }
    void SetSound(bool on) override { sound = on; }
    int AdBreak(const std::string& type, const std::string&) override {
        breaks.push_back({++_lastId, type});
        return _lastId;
    }
    void ShowReward(int breakId) override { rewardsShown.push_back(breakId); }
    bool OffersPrivacyMessage() const override { return privacyMessage; }
    void ShowPrivacyMessage() override { ++privacyMessagesShown; }

    void Started(bool ready) { _onStarted(ready); }
    void Fire(Event event, const std::string& status = "") { _onEvent(breaks.back().id, event, status); }

    std::string scriptUrl;
    bool testAdsAsked = false;
    std::optional<bool> sound;
    std::vector<Break> breaks;
    std::vector<int> rewardsShown;
    bool privacyMessage = false;
    int privacyMessagesShown = 0;

private:
    StartListener _onStarted;
    EventListener _onEvent;
    int _lastId = 0;
};

class Placement : public testing::Test {
protected:
    Placement() {
        Platform::Time::SetRealClock([this] { return now; });
        network.Start();
    }
    ~Placement() override { Platform::Time::SetRealClock(nullptr); }

    void Pass(double seconds) {
        now += seconds;
        network.Tick();
    }
    // What the game's adapter would hear of a load and of the ad it gave.
    template <class Ad>
    void Load(void (PlacementAdNetwork::*load)(const std::string&, const Platform::AdRequest&,
                                               Platform::AdNetwork::LoadCallback<Ad>),
              std::shared_ptr<Ad>& loaded) {
        (network.*load)("unit", {}, [this, &loaded](std::shared_ptr<Ad> ad, std::optional<Platform::AdError> error) {
            heard.push_back(error ? "load failed: " + error->Message : "loaded");
            loaded = std::move(ad);
            if (loaded) loaded->SetFullScreenContentCallbacks(Callbacks());
        });
        network.Tick();
    }
    void LoadRewarded() { Load(&PlacementAdNetwork::LoadRewardedAd, rewarded); }
    void LoadInterstitial() { Load(&PlacementAdNetwork::LoadInterstitialAd, interstitial); }
    Platform::FullScreenContentCallbacks Callbacks() {
        return {[this] { heard.push_back("closed"); },
                [this](const Platform::AdError& error) { heard.push_back("failed: " + error.Message); }};
    }
    void ShowRewarded() {
        rewarded->Show([this](const Platform::AdReward&) { heard.push_back("reward"); });
    }

    double now = 100;
    Platform::PlacementSettings settings{.publisherId = "ca-pub-1234567890123456"};
    FakeApi api;
    PlacementAdNetwork network{api, settings};
    std::vector<std::string> heard;
    std::shared_ptr<Platform::RewardedAd> rewarded;
    std::shared_ptr<Platform::InterstitialAd> interstitial;
};

TEST_F(Placement, TheScriptAddressCarriesOnlyThePublisherId) {
    EXPECT_EQ(api.scriptUrl,
              "https://pagead2.googlesyndication.com/pagead/js/adsbygoogle.js?client=ca-pub-1234567890123456");
    EXPECT_FALSE(api.testAdsAsked);
}

// Each behaviour of the network's rewarded break, from the load to the end of the show.
struct RewardCase {
    const char* name;
    std::vector<std::pair<Event, std::string>> toLoad;  // after the break is asked for
    std::vector<std::pair<Event, std::string>> toShow;  // after showAdFn; none: not shown
    double silence;                                     // seconds without a word after the last event
    std::vector<std::string> heard;
};

TEST_F(Placement, RewardedBreaksGiveTheRewardOnlyWhenViewedAndAlwaysEnd) {
    const RewardCase cases[] = {
        {"an ad shown",
         {{Event::BeforeReward, ""}},
         {{Event::BeforeAd, ""}, {Event::AdViewed, ""}, {Event::AfterAd, ""}, {Event::AdBreakDone, "viewed"}},
         0,
         {"loaded", "reward", "closed"}},
        {"none available", {{Event::AdBreakDone, "noAdPreloaded"}}, {}, 0, {"load failed: noAdPreloaded"}},
        {"dismissed early",
         {{Event::BeforeReward, ""}},
         {{Event::BeforeAd, ""}, {Event::AdDismissed, ""}, {Event::AfterAd, ""}, {Event::AdBreakDone, "dismissed"}},
         0,
         {"loaded", "closed"}},
        {"frequency-capped", {{Event::AdBreakDone, "frequencyCapped"}}, {}, 0, {"load failed: frequencyCapped"}},
        {"the break never answers", {}, {}, 16, {"load failed: timeout"}},
        {"the show never starts", {{Event::BeforeReward, ""}}, {}, 16, {"loaded", "failed: timeout"}},
        {"the ad never ends", {{Event::BeforeReward, ""}}, {{Event::BeforeAd, ""}}, 91, {"loaded", "closed"}},
        {"the show is declined",
         {{Event::BeforeReward, ""}},
         {{Event::AdBreakDone, "other"}},
         0,
         {"loaded", "failed: other"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        rewarded.reset();
        api.Started(true);
        LoadRewarded();
        ASSERT_EQ(api.breaks.back().type, "reward");
        for (const auto& [event, status] : c.toLoad) api.Fire(event, status);
        const bool shows = rewarded && (!c.toShow.empty() || c.silence > 0);
        if (shows) {
            ShowRewarded();
            EXPECT_EQ(api.rewardsShown.back(), api.breaks.back().id);
        }
        for (const auto& [event, status] : c.toShow) api.Fire(event, status);
        Pass(c.silence);
        // Nothing more comes of a break that has ended, whatever the page still says.
        api.Fire(Event::AdViewed);
        api.Fire(Event::AfterAd);
        Pass(100);
        EXPECT_EQ(heard, c.heard);
    }
}

// Another break (an interstitial) makes a waiting offer lapse; the player who then accepts it
// gets a new offer's ad without being asked again.
TEST_F(Placement, ARewardOfferThatLapsedIsAskedForAgainWhenShown) {
    api.Started(true);
    LoadRewarded();
    api.Fire(Event::BeforeReward);
    api.Fire(Event::AdBreakDone, "ignored");
    ASSERT_TRUE(rewarded && rewarded->CanShowAd());
    const int lapsed = api.breaks.back().id;
    ShowRewarded();
    ASSERT_EQ(api.breaks.size(), 2u);
    EXPECT_EQ(api.breaks.back().type, "reward");
    EXPECT_TRUE(api.rewardsShown.empty());
    api.Fire(Event::BeforeReward);
    EXPECT_EQ(api.rewardsShown, std::vector<int>{api.breaks.back().id});
    EXPECT_NE(api.breaks.back().id, lapsed);
    for (const Event event : {Event::BeforeAd, Event::AdViewed, Event::AfterAd}) api.Fire(event);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "reward", "closed"}));
}

// The network decides only when the game asks: "next" is asked for at the show.
TEST_F(Placement, InterstitialBreaksEndClosedWhenShownAndFailedWhenDeclined) {
    const struct {
        const char* name;
        std::vector<std::pair<Event, std::string>> events;
        double silence;
        std::vector<std::string> heard;
    } cases[] = {
        {"shown",
         {{Event::BeforeAd, ""}, {Event::AfterAd, ""}, {Event::AdBreakDone, "viewed"}},
         0,
         {"loaded", "closed"}},
        {"frequency-capped", {{Event::AdBreakDone, "frequencyCapped"}}, 0, {"loaded", "failed: frequencyCapped"}},
        {"no answer", {}, 16, {"loaded", "failed: timeout"}},
        {"never ends", {{Event::BeforeAd, ""}}, 91, {"loaded", "closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        api.Started(true);
        const std::size_t breaksBefore = api.breaks.size();
        LoadInterstitial();
        EXPECT_EQ(api.breaks.size(), breaksBefore) << "loading asks the network nothing";
        ASSERT_TRUE(interstitial && interstitial->CanShowAd());
        interstitial->Show();
        ASSERT_EQ(api.breaks.back().type, "next");
        EXPECT_FALSE(interstitial->CanShowAd());
        for (const auto& [event, status] : c.events) api.Fire(event, status);
        Pass(c.silence);
        api.Fire(Event::AfterAd);
        Pass(100);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(Placement, LoadsWaitForTheScriptAndFailWhenItDoesNotLoad) {
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails);
        FakeApi page;
        PlacementAdNetwork late(page, settings);
        late.Start();
        std::vector<std::string> loads;
        late.LoadInterstitialAd("unit", {},
                                [&](auto ad, auto error) { loads.push_back(ad && !error ? "loaded" : "failed"); });
        late.Tick();
        EXPECT_TRUE(loads.empty()) << "no answer while the script loads";
        if (fails) {
            now += 16;  // never a word from the page
        } else {
            page.Started(true);
        }
        late.Tick();
        EXPECT_EQ(loads, std::vector<std::string>{fails ? "failed" : "loaded"});
        EXPECT_EQ(late.GetState(), fails ? PlacementAdNetwork::State::Failed : PlacementAdNetwork::State::Ready);
    }
}

// Consent is the network's own message: ads may be asked for once its script is ready, the
// privacy entry shows where the page can show the message again, and a script that failed
// leaves ads off for the run.
TEST_F(Placement, ConsentFollowsTheScript) {
    const struct {
        bool ready;
        bool privacyMessage;
    } cases[] = {{true, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        FakeApi page;
        page.privacyMessage = c.privacyMessage;
        PlacementAdNetwork web(page, settings);
        Platform::PlacementConsent consent(page, web);
        web.Start();
        std::optional<std::optional<Platform::FormError>> updated;
        consent.RequestConsentInfoUpdate({}, [&](auto error) { updated = error; });
        page.Started(c.ready);
        web.Tick();
        ASSERT_TRUE(updated);
        EXPECT_EQ(!updated->has_value(), c.ready);
        EXPECT_EQ(consent.CanRequestAds(), c.ready);
        EXPECT_EQ(consent.GetPrivacyOptionsRequirementStatus() == Platform::PrivacyOptionsRequirementStatus::Required,
                  c.privacyMessage);
        consent.ShowPrivacyOptionsForm([](auto) {});
        EXPECT_EQ(page.privacyMessagesShown, 1);
    }
}

TEST_F(Placement, TheGamesSoundReachesTheNetwork) {
    network.SetGameSound(false);
    EXPECT_EQ(api.sound, false);
    network.SetGameSound(true);
    EXPECT_EQ(api.sound, true);
}

}  // namespace
