#include "settings/AppSettings.h"

#include <algorithm>
#include <cctype>

#include "platform/SettingsError.h"
#include "platform/ads/BrowserPlacementApi.h"

namespace Engine {

namespace {

// ---- checks of text values

using Platform::SettingsValue;
using Invalid = SettingsValue::Invalid;

bool HasBlankOrControl(std::string_view text) { return SettingsValue::HasBlankOrControl(text); }

void CheckWord(const std::string& text) {
    if (text.empty() || HasBlankOrControl(text)) throw Invalid{"must be non-empty without blanks"};
}

bool HasHost(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme && url[scheme.size()] != '/';
}

void CheckAddress(const std::string& url, std::string_view scheme) {
    if (!HasHost(url, scheme) || HasBlankOrControl(url))
        throw Invalid{"must be an " + std::string(scheme) + " address without blanks"};
}

void CheckHttpsUrl(const std::string& url) { CheckAddress(url, "https://"); }

void CheckOptionalHttpsUrl(const std::string& url) {
    if (!url.empty()) CheckHttpsUrl(url);
}

// Plain HTTP is allowed only to this machine, for a local test server.
bool IsLoopbackHttp(std::string_view url) {
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (url.substr(0, host.size()) == host &&
            (url.size() == host.size() || url[host.size()] == ':' || url[host.size()] == '/'))
            return true;
    }
    return false;
}

// The sender appends "/action?query", so the base must end neither in "/" nor in a query; no
// user part either, which could move "http://127.0.0.1:1@host" off this machine.
void CheckStatsUrl(const std::string& url) {
    if (url.empty()) return;
    if (!IsLoopbackHttp(url)) CheckAddress(url, "https://");
    if (HasBlankOrControl(url) || url.find_first_of("?#@") != std::string::npos || url.back() == '/')
        throw Invalid{"must be a base address without blanks, user, query or trailing \"/\""};
}

void CheckEmail(const std::string& email) {
    const auto at = email.find('@');
    const bool shaped = at != std::string::npos && at > 0 && email.find('@', at + 1) == std::string::npos &&
                        email.find('.', at) != std::string::npos && email.back() != '.';
    if (!shaped || HasBlankOrControl(email)) throw Invalid{"must be an e-mail address like name@example.com"};
}

// It ends up in a store address, so only the characters of a package name may pass.
void CheckPackageId(const std::string& id) {
    bool atSegmentStart = true;
    int segments = 1;
    for (char c : id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digitOrUnderscore = (c >= '0' && c <= '9') || c == '_';
        if (c == '.' && !atSegmentStart) {
            atSegmentStart = true;
            ++segments;
        } else if (letter || (digitOrUnderscore && !atSegmentStart)) {
            atSegmentStart = false;
        } else {
            throw Invalid{"must be a package name like com.example.game"};
        }
    }
    if (atSegmentStart || segments < 2) throw Invalid{"must be a package name like com.example.game"};
}

void CheckTestDeviceId(const std::string& id) {
    const bool hex = std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (id.size() != 32 || !hex) throw Invalid{"must be 32 hexadecimal digits"};
}

using S = AppSettings;
using Table = Platform::SettingsTable<S>;

const Table::Names<AdNetworkChoice> adNetworks{
    {"none", AdNetworkChoice::None}, {"test", AdNetworkChoice::Test}, {"placement", AdNetworkChoice::Placement}};

// A choice the run cannot keep is refused before anything starts.
void CheckAdNetwork(const AppSettings& settings, std::string_view source) {
    const auto refuse = [source](const std::string& why) {
        throw Platform::SettingsError(std::string(source) + ": key \"adNetwork\": " + why);
    };
    if (settings.adNetwork != AdNetworkChoice::Placement) return;
    if (!Platform::BrowserPlacementApi::Available())
        refuse("\"placement\" is the browser's network; this build has none");
    if (settings.placement.publisherId.empty()) refuse("\"placement\" needs \"adPublisherId\"");
}

std::vector<Platform::SettingsKey<S>> Keys() {
    std::vector<Platform::SettingsKey<S>> keys{
        Table::Text(
            "statsUrl", &S::statsUrl, CheckStatsUrl,
            "statistics server base URL, https (http only to this machine), no trailing /; empty: no statistics"),
        Table::Text("interstitialUnitId", &S::interstitialUnitId, CheckWord, "interstitial ad-unit identifier"),
        Table::Text("rewardedUnitId", &S::rewardedUnitId, CheckWord, "rewarded ad-unit identifier"),
        Table::Text("testDeviceId", &S::testDeviceId, CheckTestDeviceId,
                    "test-device identifier given to the ad network"),
        Table::Text("packageId", &S::packageId, CheckPackageId, "the app's package identifier, used in the store link"),
        Table::Text("privacyPolicyUrl", &S::privacyPolicyUrl, CheckHttpsUrl,
                    "privacy policy opened from the about panel"),
        Table::Text("contactEmail", &S::contactEmail, CheckEmail, "contact address of the about panel's e-mail link"),
        Table::Text("storePageUrl", &S::storePageUrl, CheckOptionalHttpsUrl,
                    "the game's store page for the rate prompt where there is no app store, https; empty: no prompt"),
        Table::Text("moreGamesUrl", &S::moreGamesUrl, CheckOptionalHttpsUrl,
                    "the about panel's \"More games\" where there is no app store, https; empty: no such link"),
        Table::Choice("adNetwork", &S::adNetwork, adNetworks,
                      "the ad network: none (hints earned by play), test (the local test network and consent "
                      "stand-in), placement (the browser's ad placement API; web build only)"),
        Table::Flag("adsEnabled", &S::adsEnabled,
                    "false: the chosen ad network is never started, no ad is shown, rewarded ads answer as not loaded"),
    };
    const auto adTest = Table::Within(&S::adTest, Platform::AdTestSettings::Keys());
    keys.insert(keys.end(), adTest.begin(), adTest.end());
    const auto placement = Table::Within(&S::placement, Platform::PlacementSettings::Keys());
    keys.insert(keys.end(), placement.begin(), placement.end());
    const std::vector<Platform::SettingsKey<S>> schedule{
        Table::Count("levelsSolvedTotalRequired", &S::levelsSolvedTotalRequired,
                     "interstitials: levels solved over all runs before the first one"),
        Table::Count("levelsSolvedInSessionRequired", &S::levelsSolvedInSessionRequired,
                     "interstitials: levels to solve in a run before the first one"),
        Table::Count("requiredSecondsBetweenAds", &S::requiredSecondsBetweenAds,
                     "interstitials: least time between two"),
        Table::Count("levelsToShowAd", &S::levelsToShowAd,
                     "interstitials: solved levels after one that make the next due"),
        Table::Count("secondsToShowAd", &S::secondsToShowAd, "interstitials: time after one that makes the next due"),
    };
    keys.insert(keys.end(), schedule.begin(), schedule.end());
    return keys;
}

// Every key, once. Adding a setting is one line here and one field in the header.
const Table& TheTable() {
    static const Table table(Keys());
    return table;
}

const AppSettings* current = nullptr;

}  // namespace

AppSettings AppSettings::Defaults() { return AppSettings{}; }

AppSettings AppSettings::Parse(std::string_view json, std::string_view source) {
    AppSettings settings = TheTable().Parse(json, source, Defaults());
    CheckAdNetwork(settings, source);
    return settings;
}

AppSettings AppSettings::Load(const std::filesystem::path& file) {
    return Parse(Platform::SettingsFile::ReadText(file), file.string());
}

std::vector<Platform::SettingsKeyInfo> AppSettings::Describe() { return TheTable().Describe(Defaults()); }

std::vector<std::string> AppSettings::HelpLines() { return Platform::SettingsFile::HelpLines(Describe()); }

const AppSettings& AppSettings::Current() {
    static const AppSettings defaults = Defaults();
    return current ? *current : defaults;
}

void AppSettings::Install(const AppSettings* settings) { current = settings; }

}  // namespace Engine
