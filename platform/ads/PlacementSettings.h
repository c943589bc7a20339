#pragma once

#include <string>
#include <vector>

#include "platform/SettingsTable.h"

namespace Platform {

// How the game uses the browser's ad placement network: the host's publisher id, and how long
// the game waits for the network before it goes on without it.
struct PlacementSettings {
    std::string publisherId;
    // The network's test ads instead of real ones, to try a site out.
    bool testAds = false;
    // For the script to be ready, and for a break to answer at all.
    double answerSeconds = 15;
    // For an ad on screen to end.
    double adSeconds = 90;

    bool operator==(const PlacementSettings&) const = default;

    // Its keys in the settings file, in the order --help lists them.
    static const std::vector<SettingsKey<PlacementSettings>>& Keys();
};

}  // namespace Platform
