#pragma once

#include <memory>
#include <utility>

#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"

namespace Platform {

// A network's own ad object of either kind (the test network's TestAd, a placement break),
// seen as the ad interface of one kind. `Impl` has SetCallbacks, CanShow, Destroy and
// Show(reward callback), an empty callback for an interstitial.
template <class Kind, class Impl>
class FullScreenAdFor : public Kind {
public:
    explicit FullScreenAdFor(std::shared_ptr<Impl> ad) : _ad(std::move(ad)) {}

    void SetFullScreenContentCallbacks(FullScreenContentCallbacks callbacks) override {
        _ad->SetCallbacks(std::move(callbacks));
    }
    bool CanShowAd() const override { return _ad->CanShow(); }
    void Destroy() override { _ad->Destroy(); }

protected:
    Impl& Ad() { return *_ad; }

private:
    std::shared_ptr<Impl> _ad;
};

template <class Impl>
class InterstitialAdFor : public FullScreenAdFor<InterstitialAd, Impl> {
public:
    using FullScreenAdFor<InterstitialAd, Impl>::FullScreenAdFor;
    void Show() override { this->Ad().Show({}); }
};

template <class Impl>
class RewardedAdFor : public FullScreenAdFor<RewardedAd, Impl> {
public:
    using FullScreenAdFor<RewardedAd, Impl>::FullScreenAdFor;
    void Show(RewardedAd::RewardCallback onUserEarnedReward) override {
        this->Ad().Show(std::move(onUserEarnedReward));
    }
};

}  // namespace Platform
