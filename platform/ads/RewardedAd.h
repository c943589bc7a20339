#pragma once

#include <functional>

#include "platform/ads/AdReward.h"
#include "platform/ads/FullScreenAd.h"

namespace Platform {

class RewardedAd : public FullScreenAd {
public:
    // Called at most once per show, on any thread, before the ad's closed event.
    using RewardCallback = std::function<void(const AdReward&)>;

    // Main thread.
    virtual void Show(RewardCallback onUserEarnedReward) = 0;
};

}  // namespace Platform
