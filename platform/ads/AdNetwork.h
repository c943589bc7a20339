#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RequestConfiguration.h"
#include "platform/ads/RewardedAd.h"

namespace Platform {

// The ad network SDK, as far as the game uses it. Calls are made on the main thread; every
// callback may come on a thread of the network's own. A load answers exactly once: an ad and
// no error, or an error.
class AdNetwork {
public:
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> loadAdError)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(std::function<void()> onInitializationComplete) = 0;
    virtual void SetRequestConfiguration(RequestConfiguration configuration) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    LoadCallback<InterstitialAd> callback) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                LoadCallback<RewardedAd> callback) = 0;
    // Whether the game plays sound, for a network that picks its ads by it.
    virtual void SetGameSound(bool) {}
};

}  // namespace Platform
