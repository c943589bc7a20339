#pragma once

#include <memory>

#include "platform/ads/InterstitialAd.h"
#include "platform/ads/TestAd.h"

namespace Platform {

class TestInterstitialAd : public InterstitialAd {
public:
    explicit TestInterstitialAd(std::shared_ptr<TestAd> ad) : _ad(std::move(ad)) {}

    void SetFullScreenContentCallbacks(FullScreenContentCallbacks callbacks) override {
        _ad->SetCallbacks(std::move(callbacks));
    }
    bool CanShowAd() const override { return _ad->CanShow(); }
    void Destroy() override { _ad->Destroy(); }
    void Show() override { _ad->Show({}); }

private:
    std::shared_ptr<TestAd> _ad;
};

}  // namespace Platform
