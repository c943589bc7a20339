#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SettingsFile.h"
#include "platform/ads/AdTestSettings.h"
#include "platform/ads/PlacementSettings.h"

namespace Engine {

// Which ad network a run talks to. None unless chosen: builds for players show no test ads,
// and the browser's real network needs its host's publisher id.
enum class AdNetworkChoice { None, Test, Placement };

// The game's settings. A JSON object file (--settings FILE) overrides any of them by key; the
// keys are the field names, the ad test network's among them.
struct AppSettings {
    std::string statsUrl;  // empty: no statistics
    std::string interstitialUnitId = "test-interstitial";
    std::string rewardedUnitId = "test-rewarded";
    std::string testDeviceId = "0123456789ABCDEF0123456789ABCDEF";
    std::string packageId = "com.varnholt.quillora";
    std::string privacyPolicyUrl = "https://www.varnholt.com/mobile_privacy_policy/quillora";
    std::string contactEmail = "support@varnholt.com";
    // Where the platform has no app store: the rate prompt's store page and the about panel's
    // "More games", https only. Empty: no rate prompt, no "More games".
    std::string storePageUrl;
    std::string moreGamesUrl;
    AdNetworkChoice adNetwork = AdNetworkChoice::None;
    bool adsEnabled = true;  // false: the chosen network is never started

    Platform::AdTestSettings adTest;
    Platform::PlacementSettings placement;

    // Interstitial schedule. A new player meets the tutorial and a handful of levels before the
    // first ad; afterwards an ad is due every few levels or five minutes, whichever comes
    // first, but never twice within two minutes, so quick solvers are not flooded.
    int levelsSolvedTotalRequired = 5;
    int levelsSolvedInSessionRequired = 3;
    int requiredSecondsBetweenAds = 120;
    int levelsToShowAd = 4;
    int secondsToShowAd = 300;

    bool operator==(const AppSettings&) const = default;

    // Without one, hints are earned by play instead of by watching ads.
    bool HasAdNetwork() const { return adNetwork != AdNetworkChoice::None; }

    static AppSettings Defaults();
    // `source` names the text in error messages (the file name when loaded from a file).
    static AppSettings Parse(std::string_view json, std::string_view source = "settings");
    static AppSettings Load(const std::filesystem::path& file);

    // Every key in table order, and the same as aligned text lines for --help.
    static std::vector<Platform::SettingsKeyInfo> Describe();
    static std::vector<std::string> HelpLines();

    // The run's settings, installed by the app before the first scene; the defaults without one.
    static const AppSettings& Current();
    static void Install(const AppSettings* settings);
};

}  // namespace Engine
