#pragma once

#include <memory>

#include "ads/AdmobFullScreenAdProvider.h"
#include "ads/InterstitialAdStatus.h"
#include "platform/ads/InterstitialAd.h"

namespace Engine::Ad::Admob {

// Loads, holds and shows one interstitial ad of the interstitial ad unit.
class AdmobInterstitialAdProvider final
    : public AdmobFullScreenAdProvider<Platform::InterstitialAd, InterstitialAdStatus> {
public:
    AdmobInterstitialAdProvider(AdProvider& adProvider, UmpConsent::UmpConsent& umpConsent,
                                MainThreadExecutor& mainThreadExecutor);

    std::shared_ptr<InterstitialAdStatus> Show();

private:
    void LoadUnit(Platform::AdNetwork& network, const std::string& unitId, const Platform::AdRequest& request,
                  Platform::AdNetwork::LoadCallback<Platform::InterstitialAd> callback) override;
    void NotifyClosed() override;
    void NotifyFailedToLoad() override;
};

}  // namespace Engine::Ad::Admob
