#pragma once

#include <memory>

#include "ads/AdmobFullScreenAdProvider.h"
#include "ads/RewardedAdStatus.h"
#include "ads/RewardedListener.h"
#include "platform/ads/RewardedAd.h"

namespace Engine::Ad::Admob {

// Loads, holds and shows one rewarded ad of the rewarded ad unit; a watched ad's reward goes
// to the listener of its show, on the main thread, before the close.
class AdmobRewardedAdProvider final : public AdmobFullScreenAdProvider<Platform::RewardedAd, RewardedAdStatus> {
public:
    AdmobRewardedAdProvider(AdProvider& adProvider, UmpConsent::UmpConsent& umpConsent,
                            MainThreadExecutor& mainThreadExecutor);

    std::shared_ptr<RewardedAdStatus> Show(RewardedListener& rewardedListener);

private:
    // The listener of a show. One that is a scene component (the hint controller) may be gone
    // when the reward arrives; it is then not called.
    struct ListenerHandle {
        RewardedListener* listener = nullptr;
        std::weak_ptr<const void> life;
        bool watched = false;
        RewardedListener* Get() const { return watched && life.expired() ? nullptr : listener; }
    };

    // Any thread.
    void RewardCallback(const ListenerHandle& rewardedListener, const Platform::AdReward& e);
    void LoadUnit(Platform::AdNetwork& network, const std::string& unitId, const Platform::AdRequest& request,
                  Platform::AdNetwork::LoadCallback<Platform::RewardedAd> callback) override;
    void NotifyClosed() override;
    void NotifyFailedToLoad() override;

    ListenerHandle _rewardedListener;
};

}  // namespace Engine::Ad::Admob
