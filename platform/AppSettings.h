#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The build's settings. A JSON object file (--settings FILE) overrides any of them by key; the
// keys are the field names. The desktop's local ad test network and consent stand-in take
// their behaviour from here, so end-to-end runs can script fills, failures and answers.
struct AppSettings {
    // Outcome of one ad load on the test network.
    enum class LoadResult { Loaded, Error, NoAd };
    // Outcome of one ad show on the test network.
    enum class ShowResult { Shown, ClosedEarly, Failed, Unshowable };
    // What the consent form answers when nobody can click it (headless runs).
    enum class ConsentAnswer { Accept, Decline, Error };
    // The consent SDK's privacy-options requirement.
    enum class PrivacyOptions { Unknown, NotRequired, Required };

    // Build settings.
    std::string statsUrl;  // empty: no statistics
    std::string interstitialUnitId = "test-interstitial";
    std::string rewardedUnitId = "test-rewarded";
    std::string testDeviceId = "0123456789ABCDEF0123456789ABCDEF";
    std::string packageId = "com.varnholt.quillora";
    std::string privacyPolicyUrl = "https://www.varnholt.com/mobile_privacy_policy/quillora";
    std::string contactEmail = "support@varnholt.com";
    bool adsEnabled = true;  // false: no ad network, no ads

    // Ad test network. A pattern gives the outcome of the 1st, 2nd, ... request of its kind;
    // once it runs out its last outcome repeats.
    double adLoadLatencySeconds = 0.5;
    std::vector<LoadResult> interstitialLoadPattern{LoadResult::Loaded};
    std::vector<LoadResult> rewardedLoadPattern{LoadResult::Loaded};
    std::vector<ShowResult> interstitialShowPattern{ShowResult::Shown};
    std::vector<ShowResult> rewardedShowPattern{ShowResult::Shown};
    int rewardAmount = 1;
    std::string rewardType = "reward";
    double headlessAdCloseSeconds = 1.0;

    // Consent stand-in.
    bool consentUpdateError = false;
    bool consentFormRequired = false;
    ConsentAnswer consentFormAnswer = ConsentAnswer::Accept;
    PrivacyOptions privacyOptionsStatus = PrivacyOptions::NotRequired;

    // Interstitial schedule. A new player meets the tutorial and a handful of levels before the
    // first ad; afterwards an ad is due every few levels or five minutes, whichever comes
    // first, but never twice within two minutes, so quick solvers are not flooded.
    int levelsSolvedTotalRequired = 5;
    int levelsSolvedInSessionRequired = 3;
    int requiredSecondsBetweenAds = 120;
    int levelsToShowAd = 4;
    int secondsToShowAd = 300;

    // What --help and the README say about one key.
    struct KeyInfo {
        std::string key;
        std::string type;
        std::string defaultValue;  // as JSON
        std::string meaning;
    };

    bool operator==(const AppSettings&) const = default;

    static AppSettings Defaults();
    // `source` names the text in error messages (the file name when loaded from a file).
    static AppSettings Parse(std::string_view json, std::string_view source = "settings");
    static AppSettings Load(const std::filesystem::path& file);

    // Every key in table order, and the same as aligned text lines for --help.
    static std::vector<KeyInfo> Describe();
    static std::vector<std::string> HelpLines();

    // The outcome of request number `index` (0-based) of a pattern; the last one repeats.
    template <typename Result>
    static Result At(const std::vector<Result>& pattern, std::size_t index)
    {
        return pattern[index < pattern.size() ? index : pattern.size() - 1];
    }
};

}  // namespace Platform
