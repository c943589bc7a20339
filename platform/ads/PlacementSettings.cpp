#include "platform/ads/PlacementSettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Platform {

namespace {

using S = PlacementSettings;
using Table = SettingsTable<S>;

// It becomes part of the network's script address, so only its own shape may pass.
void CheckPublisherId(const std::string& id) {
    constexpr std::string_view prefix = "ca-pub-";
    const std::string_view digits = std::string_view(id).substr(std::min(id.size(), prefix.size()));
    const bool shaped = id.starts_with(prefix) && !digits.empty() && digits.size() <= 20 &&
                        std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!id.empty() && !shaped) throw SettingsValue::Invalid{"must be a publisher id like ca-pub-1234567890123456"};
}

}  // namespace

const std::vector<SettingsKey<PlacementSettings>>& PlacementSettings::Keys() {
    static const std::vector<SettingsKey<S>> keys{
        Table::Text("adPublisherId", &S::publisherId, CheckPublisherId,
                    "placement network: the host's publisher id, ca-pub- and digits"),
        Table::Flag("adPlacementTestAds", &S::testAds, "placement network: the network's test ads, to try a site out"),
        Table::Seconds("adAnswerSeconds", &S::answerSeconds,
                       "placement network: the longest wait for its script and for a break's answer; then no ad"),
        Table::Seconds("adShowSeconds", &S::adSeconds,
                       "placement network: an ad on screen longer than this is taken as ended"),
    };
    return keys;
}

}  // namespace Platform
