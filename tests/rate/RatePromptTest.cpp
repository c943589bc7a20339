#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "menus/SettingsDialog.h"
#include "platform/ads/ConsentSimulator.h"
#include "progress/AskForRateManager.h"
#include "tests/rate/RateTestBed.h"

namespace {

using Engine::AskForRateManager;
using RateTests::RateTestBed;
using RateTests::StatsServer;
using View = Scenes::AskForRateDialogView;

struct AnswerCase {
    std::string name;
    std::string label;
    int askAgain;
    std::vector<std::string> opened;
    std::string answer;
    bool byBackKey = false;  // the back key instead of a tap on `label`
};

class RateAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(RateAnswer, IsStoredOpensWhatItShouldReportsItselfAndCloses) {
    RateTestBed bed;
    bed.settings.packageId = "org.example.puzzle";
    bed.MakeEngaged();
    bed.Start();
    ASSERT_TRUE(bed.WaitForConsentFlow());
    bed.host.Step(30);
    ASSERT_TRUE(bed.PromptShown());
    EXPECT_TRUE(Engine::GameEngine::Get()->GamePlayBlocked());

    if (GetParam().byBackKey)
        bed.host.PressBack();
    else
        ASSERT_TRUE(bed.Tap(GetParam().label));
    EXPECT_EQ(bed.store.GetInt(AskForRateManager::AskAgainKey), GetParam().askAgain);
    EXPECT_EQ(bed.store.GetString(AskForRateManager::AskedTimeKey), AskForRateManager::ToStoredTime(bed.now));
    EXPECT_EQ(Platform::UrlOpener::Recorded(), GetParam().opened);

    ASSERT_TRUE(bed.host.StepUntil([&] { return !bed.RateDialog().Visible; }));
    EXPECT_FALSE(Platform::GameObject::Find(View::Name)->ActiveSelf());
    EXPECT_FALSE(Engine::GameEngine::Get()->GamePlayBlocked());
    EXPECT_TRUE(bed.WaitForRequest(StatsServer::EventTarget("rate_ask", {"answer", GetParam().answer})));
}

INSTANTIATE_TEST_SUITE_P(ThreeAnswers, RateAnswer,
                         testing::Values(AnswerCase{"Yes", View::YesLabel, 0, {RateTestBed::StorePage}, "yes"},
                                         AnswerCase{"Again", View::AskAgainLabel, 1, {}, "again"},
                                         AnswerCase{"No", View::NoLabel, 0, {}, "no"},
                                         AnswerCase{"BackKey", "", 1, {}, "again", true}),
                         [](const auto& info) { return info.param.name; });

TEST(RatePrompt, ASecondAnswerWhileTheDialogClosesCountsNothing) {
    RateTestBed bed;
    bed.MakeEngaged();
    bed.Start();
    ASSERT_TRUE(bed.WaitForConsentFlow());
    bed.host.Step(30);
    ASSERT_TRUE(bed.Tap(View::YesLabel));
    bed.RateDialog().OnAskAgainClick();
    bed.RateDialog().OnYesClick();
    EXPECT_EQ(bed.store.GetInt(AskForRateManager::AskAgainKey), 0);
    EXPECT_EQ(Platform::UrlOpener::Recorded().size(), 1u);
    ASSERT_TRUE(bed.WaitForRequest(StatsServer::EventTarget("rate_ask", {"answer", "yes"})));
    EXPECT_TRUE(bed.NoRequestFor([](const std::string& target) {
        return target == StatsServer::EventTarget("rate_ask", {"answer", "again"});
    }));
    int rateEvents = 0;
    for (const auto& target : bed.server.Targets()) rateEvents += target.find("n=rate_ask") != std::string::npos;
    EXPECT_EQ(rateEvents, 1);
}

struct OfferCase {
    std::string name;
    int timesRunBefore;
    int solved;
    bool consentUpdateError;
    std::optional<std::string> earlierConsentChoice;
    bool shown;
};

class RateOffer : public testing::TestWithParam<OfferCase> {};

TEST_P(RateOffer, ComesOnlyWhenAdsAreAllowedAndThePlayerIsEngaged) {
    const OfferCase& c = GetParam();
    RateTestBed bed;
    bed.MakeEngaged(c.solved);
    bed.store.SetInt(Engine::PrefsManager::Key, c.timesRunBefore);
    bed.settings.adTest.consentUpdateError = c.consentUpdateError;
    if (c.earlierConsentChoice) bed.store.SetString(Platform::ConsentSimulator::ChoiceKey, *c.earlierConsentChoice);
    bed.Start();
    bed.host.Step(60);
    EXPECT_EQ(bed.PromptShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Conditions, RateOffer,
                         testing::Values(OfferCase{"Engaged", 4, 20, false, std::nullopt, true},
                                         OfferCase{"NineteenSolved", 4, 19, false, std::nullopt, false},
                                         OfferCase{"FourthRun", 3, 20, false, std::nullopt, false},
                                         OfferCase{"ConsentUpdateFails", 4, 20, true, std::nullopt, false},
                                         OfferCase{"ConsentDeclinedEarlier", 4, 20, false, "declined", false}),
                         [](const auto& info) { return info.param.name; });

// Builds without an ad network have no consent to wait for, and the desktop has no app store:
// the prompt needs a store page from the settings, with or without a network.
TEST(RatePrompt, ComesOnlyWithAStorePageToOpen) {
    const struct {
        Engine::AdNetworkChoice network;
        const char* storePageUrl;
        bool shown;
    } cases[] = {
        {Engine::AdNetworkChoice::None, "", false},
        {Engine::AdNetworkChoice::None, RateTestBed::StorePage, true},
        {Engine::AdNetworkChoice::Test, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.storePageUrl) + (c.network == Engine::AdNetworkChoice::None ? " none" : " test"));
        RateTestBed bed;
        bed.settings.adNetwork = c.network;
        bed.settings.storePageUrl = c.storePageUrl;
        bed.MakeEngaged();
        bed.Start();
        bed.host.Step(60);
        EXPECT_EQ(bed.PromptShown(), c.shown);
        EXPECT_EQ(Platform::GameObject::Find("AdSdk") != nullptr, c.network != Engine::AdNetworkChoice::None);
    }
}

// An engaged player's main menu, the consent form still waiting for an answer.
void StartWithTheConsentFormOut(RateTestBed& bed) {
    bed.settings.adTest.consentFormRequired = true;
    bed.MakeEngaged();
    bed.Start();
    bed.host.Step(30);
}

TEST(RatePrompt, WaitsUntilTheConsentFormHasAllowedAds) {
    RateTestBed bed;
    StartWithTheConsentFormOut(bed);
    ASSERT_NE(Platform::GameObject::Find("ConsentForm"), nullptr);
    EXPECT_FALSE(bed.PromptShown());
    ASSERT_TRUE(bed.Tap("Consent"));
    EXPECT_TRUE(bed.host.StepUntil([&] { return bed.PromptShown(); }));
}

// The prompt comes up over a settings dialog opened while the consent form was still out: the
// back key answers the prompt, and only the next press closes the dialog under it.
TEST(RatePrompt, TheBackKeyAnswersThePromptBeforeTheDialogUnderIt) {
    RateTestBed bed;
    StartWithTheConsentFormOut(bed);
    auto& settings = *Platform::GameObject::Find("SettingsDialog")->GetComponent<MainMenu::SettingsDialog>();
    settings.Show(true);
    ASSERT_TRUE(bed.Tap("Consent"));
    ASSERT_TRUE(bed.host.StepUntil([&] { return bed.PromptShown(); }));
    bed.host.Step(30);

    bed.host.PressBack();
    EXPECT_EQ(bed.store.GetString(AskForRateManager::AskedTimeKey), AskForRateManager::ToStoredTime(bed.now));
    EXPECT_EQ(bed.store.GetInt(AskForRateManager::AskAgainKey), 1);
    ASSERT_TRUE(bed.host.StepUntil([&] { return !bed.RateDialog().Visible; }));
    EXPECT_TRUE(settings.Visible()) << "one press answers one thing";
    bed.host.PressBack();
    EXPECT_TRUE(bed.host.StepUntil([&] { return !settings.Visible(); }));
}

TEST(RatePrompt, IsConsideredOncePerVisitOfTheMainMenu) {
    RateTestBed bed;
    bed.MakeEngaged();
    bed.store.SetInt(Engine::PrefsManager::Key, 3);  // the fourth run: not yet
    bed.Start();
    ASSERT_TRUE(bed.WaitForConsentFlow());
    bed.host.Step(5);
    ASSERT_FALSE(bed.PromptShown());

    // Now the rule would say yes, but this visit has had its look.
    bed.store.SetInt(Engine::PrefsManager::Key, 5);
    bed.host.Step(60);
    EXPECT_FALSE(bed.PromptShown());

    auto revisit = [&] {
        Engine::GameEngine::Get()->OpenLevelMenu();
        bed.Settle();
        EXPECT_TRUE(bed.IsOpen("LevelMenu"));
        Engine::GameEngine::Get()->ExitToMainMenu();
        bed.Settle();
        EXPECT_TRUE(bed.IsOpen("MainMenu"));
        bed.host.Step(30);
    };
    revisit();
    ASSERT_TRUE(bed.PromptShown()) << "a new visit looks again";

    ASSERT_TRUE(bed.Tap(View::AskAgainLabel));
    ASSERT_TRUE(bed.host.StepUntil([&] { return !bed.RateDialog().Visible; }));
    revisit();
    EXPECT_FALSE(bed.PromptShown()) << "answered in this run";
}

}  // namespace
