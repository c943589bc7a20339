#pragma once

#include <memory>

#include "platform/ads/RewardedAd.h"
#include "platform/ads/TestAd.h"

namespace Platform {

class TestRewardedAd : public RewardedAd {
public:
    explicit TestRewardedAd(std::shared_ptr<TestAd> ad) : _ad(std::move(ad)) {}

    void SetFullScreenContentCallbacks(FullScreenContentCallbacks callbacks) override {
        _ad->SetCallbacks(std::move(callbacks));
    }
    bool CanShowAd() const override { return _ad->CanShow(); }
    void Destroy() override { _ad->Destroy(); }
    void Show(RewardCallback onUserEarnedReward) override { _ad->Show(std::move(onUserEarnedReward)); }

private:
    std::shared_ptr<TestAd> _ad;
};

}  // namespace Platform
