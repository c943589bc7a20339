#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/SettingsError.h"
#include "settings/AppSettings.h"

namespace {

using Engine::AppSettings;
using Platform::SettingsError;
using LoadResult = Platform::AdTestSettings::LoadResult;
using ShowResult = Platform::AdTestSettings::ShowResult;

const std::string kFixtures = std::string(QUILLORA_TEST_FIXTURES) + "/settings/";

AppSettings With(const std::function<void(AppSettings&)>& change) {
    AppSettings settings = AppSettings::Defaults();
    change(settings);
    return settings;
}

TEST(AppSettings, DefaultsAreTestValuesWithoutStatistics) {
    const AppSettings settings = AppSettings::Defaults();
    EXPECT_EQ(settings.statsUrl, "");
    EXPECT_EQ(settings.packageId, "com.varnholt.quillora");
    EXPECT_EQ(settings.contactEmail, "support@varnholt.com");
    EXPECT_EQ(settings.privacyPolicyUrl.rfind("https://", 0), 0u);
    EXPECT_NE(settings.privacyPolicyUrl.find("/mobile_privacy_policy/quillora"), std::string::npos);
    EXPECT_NE(settings.interstitialUnitId.find("test"), std::string::npos);
    EXPECT_NE(settings.rewardedUnitId.find("test"), std::string::npos);
    EXPECT_EQ(settings.testDeviceId.size(), 32u);
    // Builds for players show no test ads and have no store pages until a host names them.
    EXPECT_EQ(settings.adNetwork, Engine::AdNetworkChoice::None);
    EXPECT_FALSE(settings.HasAdNetwork());
    EXPECT_EQ(settings.storePageUrl, "");
    EXPECT_EQ(settings.moreGamesUrl, "");
    EXPECT_EQ(settings.placement.publisherId, "");
    EXPECT_EQ(AppSettings::Parse("{}"), settings);
    EXPECT_EQ(AppSettings::Parse(" \n{ }\n"), settings);
}

// Each key's default, written back as JSON, reads as the default: the table's reader and
// writer agree, and every default passes its own check.
TEST(AppSettings, EveryDescribedDefaultReadsBackUnchanged) {
    const auto keys = AppSettings::Describe();
    ASSERT_FALSE(keys.empty());
    for (const auto& info : keys) {
        SCOPED_TRACE(info.key);
        EXPECT_FALSE(info.type.empty());
        EXPECT_FALSE(info.meaning.empty());
        EXPECT_EQ(AppSettings::Parse("{\"" + info.key + "\": " + info.defaultValue + "}"), AppSettings::Defaults());
    }
}

TEST(AppSettings, HelpHasOneLinePerKeyWithTypeAndDefault) {
    const auto keys = AppSettings::Describe();
    const auto lines = AppSettings::HelpLines();
    ASSERT_EQ(lines.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(lines[i].find("  " + keys[i].key + " "), 0u) << lines[i];
        EXPECT_NE(lines[i].find(keys[i].type), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find("default " + keys[i].defaultValue), std::string::npos) << lines[i];
    }
}

struct GoodCase {
    std::string json;
    AppSettings expected;
};

TEST(AppSettings, EveryKeyOverridesItsField) {
    const std::vector<GoodCase> cases{
        {R"({"statsUrl": "https://stats.example.com/q"})",
         With([](auto& s) { s.statsUrl = "https://stats.example.com/q"; })},
        {R"({"statsUrl": "http://127.0.0.1:8080"})", With([](auto& s) { s.statsUrl = "http://127.0.0.1:8080"; })},
        {R"({"statsUrl": "http://localhost/stats"})", With([](auto& s) { s.statsUrl = "http://localhost/stats"; })},
        {R"({"statsUrl": "http://[::1]:9000"})", With([](auto& s) { s.statsUrl = "http://[::1]:9000"; })},
        {R"({"statsUrl": ""})", AppSettings::Defaults()},
        {R"({"interstitialUnitId": "ca-app-pub-1/2"})", With([](auto& s) { s.interstitialUnitId = "ca-app-pub-1/2"; })},
        {R"({"rewardedUnitId": "ca-app-pub-1/3"})", With([](auto& s) { s.rewardedUnitId = "ca-app-pub-1/3"; })},
        {R"({"testDeviceId": "abcdef0123456789ABCDEF0123456789"})",
         With([](auto& s) { s.testDeviceId = "abcdef0123456789ABCDEF0123456789"; })},
        {R"({"packageId": "org.example.hex_game2"})", With([](auto& s) { s.packageId = "org.example.hex_game2"; })},
        {R"({"privacyPolicyUrl": "https://example.org/p?x=1"})",
         With([](auto& s) { s.privacyPolicyUrl = "https://example.org/p?x=1"; })},
        {R"({"contactEmail": "a.b+q@mail.example.org"})",
         With([](auto& s) { s.contactEmail = "a.b+q@mail.example.org"; })},
        {R"({"storePageUrl": "https://example.org/quillora"})",
         With([](auto& s) { s.storePageUrl = "https://example.org/quillora"; })},
        {R"({"moreGamesUrl": "https://example.org/games?by=v"})",
         With([](auto& s) { s.moreGamesUrl = "https://example.org/games?by=v"; })},
        {R"({"storePageUrl": "", "moreGamesUrl": ""})", AppSettings::Defaults()},
        {R"({"adNetwork": "test"})", With([](auto& s) { s.adNetwork = Engine::AdNetworkChoice::Test; })},
        {R"({"adNetwork": "none"})", AppSettings::Defaults()},
        {R"({"adPublisherId": "ca-pub-1234567890123456"})",
         With([](auto& s) { s.placement.publisherId = "ca-pub-1234567890123456"; })},
        {R"({"adPlacementTestAds": true})", With([](auto& s) { s.placement.testAds = true; })},
        {R"({"adAnswerSeconds": 2, "adShowSeconds": 30})", With([](auto& s) {
             s.placement.answerSeconds = 2;
             s.placement.adSeconds = 30;
         })},
        {R"({"adLoadLatencySeconds": 0})", With([](auto& s) { s.adTest.adLoadLatencySeconds = 0; })},
        {R"({"adLoadLatencySeconds": 2.25})", With([](auto& s) { s.adTest.adLoadLatencySeconds = 2.25; })},
        {R"({"interstitialLoadPattern": "EENL"})", With([](auto& s) {
             s.adTest.interstitialLoadPattern = {LoadResult::Error, LoadResult::Error, LoadResult::NoAd,
                                                 LoadResult::Loaded};
         })},
        {R"({"rewardedLoadPattern": "E"})", With([](auto& s) { s.adTest.rewardedLoadPattern = {LoadResult::Error}; })},
        {R"({"interstitialShowPattern": "UFS"})", With([](auto& s) {
             s.adTest.interstitialShowPattern = {ShowResult::Unshowable, ShowResult::Failed, ShowResult::Shown};
         })},
        {R"({"rewardedShowPattern": "CS"})", With([](auto& s) {
             s.adTest.rewardedShowPattern = {ShowResult::ClosedEarly, ShowResult::Shown};
         })},
        {R"({"rewardAmount": 3})", With([](auto& s) { s.adTest.rewardAmount = 3; })},
        {R"({"rewardAmount": 2147483647})", With([](auto& s) { s.adTest.rewardAmount = 2147483647; })},
        {R"({"rewardType": "hint pack"})", With([](auto& s) { s.adTest.rewardType = "hint pack"; })},
        {R"({"headlessAdCloseSeconds": 0.05})", With([](auto& s) { s.adTest.headlessAdCloseSeconds = 0.05; })},
        {R"({"consentUpdateError": true})", With([](auto& s) { s.adTest.consentUpdateError = true; })},
        {R"({"consentFormRequired": true})", With([](auto& s) { s.adTest.consentFormRequired = true; })},
        {R"({"consentFormAnswer": "decline"})",
         With([](auto& s) { s.adTest.consentFormAnswer = Platform::AdTestSettings::ConsentAnswer::Decline; })},
        {R"({"consentFormAnswer": "error"})",
         With([](auto& s) { s.adTest.consentFormAnswer = Platform::AdTestSettings::ConsentAnswer::Error; })},
        {R"({"privacyOptionsStatus": "required"})",
         With([](auto& s) { s.adTest.privacyOptionsStatus = Platform::AdTestSettings::PrivacyOptions::Required; })},
        {R"({"privacyOptionsStatus": "unknown"})",
         With([](auto& s) { s.adTest.privacyOptionsStatus = Platform::AdTestSettings::PrivacyOptions::Unknown; })},
        {R"({"levelsSolvedTotalRequired": 0})", With([](auto& s) { s.levelsSolvedTotalRequired = 0; })},
        {R"({"levelsSolvedInSessionRequired": 7})", With([](auto& s) { s.levelsSolvedInSessionRequired = 7; })},
        {R"({"requiredSecondsBetweenAds": 30})", With([](auto& s) { s.requiredSecondsBetweenAds = 30; })},
        {R"({"levelsToShowAd": 1})", With([](auto& s) { s.levelsToShowAd = 1; })},
        {R"({"secondsToShowAd": 600})", With([](auto& s) { s.secondsToShowAd = 600; })},
        {R"({"levelsToShowAd": 2, "secondsToShowAd": 9, "consentFormRequired": false})", With([](auto& s) {
             s.levelsToShowAd = 2;
             s.secondsToShowAd = 9;
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(AppSettings::Parse(c.json), c.expected);
    }
}

TEST(AppSettings, PatternsRepeatTheirLastOutcome) {
    const std::vector<LoadResult> pattern{LoadResult::Error, LoadResult::NoAd, LoadResult::Loaded};
    EXPECT_EQ(Platform::AdTestSettings::At(pattern, 0), LoadResult::Error);
    EXPECT_EQ(Platform::AdTestSettings::At(pattern, 1), LoadResult::NoAd);
    EXPECT_EQ(Platform::AdTestSettings::At(pattern, 2), LoadResult::Loaded);
    EXPECT_EQ(Platform::AdTestSettings::At(pattern, 50), LoadResult::Loaded);
}

struct BadCase {
    std::string json;
    std::vector<std::string> fragments;
};

TEST(AppSettings, BadSettingsNameTheKeyAndTheProblem) {
    const std::vector<BadCase> cases{
        {"", {"not valid JSON"}},
        {"{", {"not valid JSON"}},
        {"{\"statsUrl\": \"x\",}", {"not valid JSON"}},
        {"{} {}", {"not valid JSON"}},
        {"// c\n{}", {"not valid JSON"}},
        {"\x7f\n{}", {"not valid JSON", "\\x7F"}},
        {"{\"statsUrl\": \x1b[2J}", {"not valid JSON"}},
        {"[]", {"expected a JSON object, got array"}},
        {"\"statsUrl\"", {"expected a JSON object, got string"}},
        {"null", {"expected a JSON object, got null"}},
        {R"({"statsURL": ""})", {"unknown key \"statsURL\""}},
        {R"({"bogus\nkey": 1})", {"unknown key \"bogus\\nkey\""}},
        {R"({"levelsToShowAd": 1, "levelsToShowAd": 2})", {"key \"levelsToShowAd\" given twice"}},
        {R"({"statsUrl": 5})", {"key \"statsUrl\"", "expected a string, got 5"}},
        {R"({"statsUrl": null})", {"key \"statsUrl\"", "got null"}},
        {R"({"statsUrl": ["https://a.b"]})", {"key \"statsUrl\"", "expected a string"}},
        {R"({"statsUrl": "ftp://stats.example.com"})", {"key \"statsUrl\"", "https://"}},
        {R"({"statsUrl": "http://stats.example.com"})", {"key \"statsUrl\"", "https://"}},
        {R"({"statsUrl": "http://127.0.0.1.evil.example"})", {"key \"statsUrl\""}},
        {R"({"statsUrl": "http://127.0.0.1:80@evil.example"})", {"key \"statsUrl\"", "user"}},
        {R"({"statsUrl": "https://stats.example.com/"})", {"key \"statsUrl\"", "trailing"}},
        {R"({"statsUrl": "https://stats.example.com/?a=1"})", {"key \"statsUrl\"", "query"}},
        {R"({"statsUrl": "https://stats example.com"})", {"key \"statsUrl\"", "blanks"}},
        {R"({"statsUrl": "https://"})", {"key \"statsUrl\""}},
        {R"({"interstitialUnitId": ""})", {"key \"interstitialUnitId\"", "non-empty"}},
        {R"({"rewardedUnitId": "a b"})", {"key \"rewardedUnitId\"", "blanks"}},
        {R"({"testDeviceId": "0123456789abcdef"})", {"key \"testDeviceId\"", "32 hexadecimal digits"}},
        {R"({"testDeviceId": "0123456789ABCDEF0123456789ABCDEG"})", {"key \"testDeviceId\""}},
        {R"({"packageId": "quillora"})", {"key \"packageId\"", "package name"}},
        {R"({"packageId": "com.example&x=1"})", {"key \"packageId\""}},
        {R"({"packageId": "com..example"})", {"key \"packageId\""}},
        {R"({"packageId": "com.1example"})", {"key \"packageId\""}},
        {R"({"packageId": "com.example."})", {"key \"packageId\""}},
        {R"({"privacyPolicyUrl": "http://example.org/p"})", {"key \"privacyPolicyUrl\"", "https://"}},
        {R"x({"privacyPolicyUrl": "javascript:alert(1)"})x", {"key \"privacyPolicyUrl\""}},
        {R"({"contactEmail": "support"})", {"key \"contactEmail\"", "e-mail"}},
        {R"({"storePageUrl": "market://details?id=com.varnholt.quillora"})", {"key \"storePageUrl\"", "https://"}},
        {R"({"moreGamesUrl": "http://example.org/games"})", {"key \"moreGamesUrl\"", "https://"}},
        {R"x({"moreGamesUrl": "javascript:alert(1)"})x", {"key \"moreGamesUrl\""}},
        {R"({"adNetwork": "admob"})", {"key \"adNetwork\"", "\"none\" | \"test\" | \"placement\""}},
        {R"({"adNetwork": true})", {"key \"adNetwork\""}},
        {R"({"adNetwork": "placement", "adPublisherId": "ca-pub-1234567890123456"})",
         {"key \"adNetwork\"", "browser's network; this build has none"}},
        {R"({"adPublisherId": "ca-pub-12345\"><script>"})", {"key \"adPublisherId\"", "publisher id"}},
        {R"({"adPublisherId": "ca-pub-"})", {"key \"adPublisherId\""}},
        {R"({"adPublisherId": "pub-1234567890123456"})", {"key \"adPublisherId\""}},
        {R"({"adPublisherId": "ca-pub-123456789012345678901"})", {"key \"adPublisherId\""}},
        {R"({"adPublisherId": "ca-pub-1234&client=x"})", {"key \"adPublisherId\""}},
        {R"({"adAnswerSeconds": -1})", {"key \"adAnswerSeconds\"", "at least 0"}},
        {R"({"contactEmail": "a@b@example.com"})", {"key \"contactEmail\""}},
        {R"({"contactEmail": "@example.com"})", {"key \"contactEmail\""}},
        {R"({"contactEmail": "a b@example.com"})", {"key \"contactEmail\""}},
        {R"({"adLoadLatencySeconds": -0.5})", {"key \"adLoadLatencySeconds\"", "at least 0", "-0.5"}},
        {R"({"adLoadLatencySeconds": "1"})", {"key \"adLoadLatencySeconds\"", "got \"1\""}},
        {R"({"adLoadLatencySeconds": 1e999})", {"not valid JSON", "number overflow", "1e999"}},
        {R"({"headlessAdCloseSeconds": true})", {"key \"headlessAdCloseSeconds\"", "got true"}},
        {R"({"interstitialLoadPattern": ""})", {"key \"interstitialLoadPattern\"", "letters LEN"}},
        {R"({"interstitialLoadPattern": "LLX"})", {"key \"interstitialLoadPattern\"", "got \"LLX\""}},
        {R"({"rewardedLoadPattern": "l"})", {"key \"rewardedLoadPattern\""}},
        {R"({"interstitialShowPattern": "SL"})", {"key \"interstitialShowPattern\"", "letters SCFU"}},
        {R"({"rewardedShowPattern": 1})", {"key \"rewardedShowPattern\""}},
        {R"({"rewardAmount": 1.5})", {"key \"rewardAmount\"", "a whole number, got 1.5"}},
        {R"({"rewardAmount": 1.0})", {"key \"rewardAmount\"", "a whole number"}},
        {R"({"rewardAmount": -1})", {"key \"rewardAmount\"", "at least 0"}},
        {R"({"rewardAmount": 2147483648})", {"key \"rewardAmount\"", "up to 2147483647"}},
        {R"({"rewardAmount": 18446744073709551616})", {"key \"rewardAmount\""}},
        {R"({"rewardType": false})", {"key \"rewardType\"", "expected a string"}},
        {R"({"consentUpdateError": 1})", {"key \"consentUpdateError\"", "true or false"}},
        {R"({"consentFormRequired": "true"})", {"key \"consentFormRequired\"", "true or false"}},
        {R"({"consentFormAnswer": "yes"})", {"key \"consentFormAnswer\"", "\"accept\" | \"decline\" | \"error\""}},
        {R"({"consentFormAnswer": 0})", {"key \"consentFormAnswer\""}},
        {R"({"privacyOptionsStatus": "Required"})", {"key \"privacyOptionsStatus\"", "\"not-required\""}},
        {R"({"levelsSolvedTotalRequired": -3})", {"key \"levelsSolvedTotalRequired\"", "at least 0"}},
        {R"({"levelsSolvedInSessionRequired": "3"})", {"key \"levelsSolvedInSessionRequired\""}},
        {R"({"requiredSecondsBetweenAds": 0.5})", {"key \"requiredSecondsBetweenAds\"", "whole number"}},
        {R"({"levelsToShowAd": null})", {"key \"levelsToShowAd\""}},
        {R"({"secondsToShowAd": {}})", {"key \"secondsToShowAd\""}},
        {R"({"rewardType": ")" + std::string(200, 'x') + R"(", "rewardAmount": -1})", {"rewardAmount"}},
        {R"({"statsUrl": ")" + std::string(200, 'y') + R"("})", {"key \"statsUrl\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            AppSettings::Parse(c.json, "my.json");
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("my.json: ", 0), 0u) << message;
            EXPECT_TRUE(
                std::none_of(message.begin(), message.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
                << "control byte in " << message;
            EXPECT_LT(message.size(), 300u) << message;
            for (const auto& fragment : c.fragments)
                EXPECT_NE(message.find(fragment), std::string::npos) << message << " lacks " << fragment;
        }
    }
}

TEST(AppSettings, LoadReadsAFileAndNamesItInErrors) {
    const AppSettings settings = AppSettings::Load(kFixtures + "local-test-network.json");
    EXPECT_EQ(settings.statsUrl, "http://127.0.0.1:18080");
    EXPECT_EQ(settings.adTest.interstitialLoadPattern,
              (std::vector<LoadResult>{LoadResult::Error, LoadResult::Error, LoadResult::Loaded}));
    EXPECT_EQ(settings.adTest.rewardedShowPattern,
              (std::vector<ShowResult>{ShowResult::ClosedEarly, ShowResult::Shown}));
    EXPECT_TRUE(settings.adTest.consentFormRequired);
    EXPECT_EQ(settings.adTest.consentFormAnswer, Platform::AdTestSettings::ConsentAnswer::Decline);
    EXPECT_EQ(settings.levelsSolvedTotalRequired, 0);
    EXPECT_DOUBLE_EQ(settings.adTest.adLoadLatencySeconds, 0.1);
    EXPECT_EQ(settings.packageId, AppSettings::Defaults().packageId);

    const struct {
        std::string path;
        std::string fragment;
    } failures[]{
        {kFixtures + "missing.json", "missing.json: no such file"},
        {kFixtures, "not a regular file"},
        {kFixtures + "wrong-type.json", "wrong-type.json: key \"levelsToShowAd\": expected a whole number"},
    };
    for (const auto& failure : failures) {
        try {
            AppSettings::Load(failure.path);
            ADD_FAILURE() << failure.path << " accepted";
        } catch (const SettingsError& error) {
            EXPECT_NE(std::string(error.what()).find(failure.fragment), std::string::npos) << error.what();
        }
    }
}

}  // namespace
