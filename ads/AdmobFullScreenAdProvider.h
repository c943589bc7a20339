#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/AdRequestBuilder.h"
#include "ads/UmpConsent.h"
#include "engine/MainThreadExecutor.h"
#include "platform/Time.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdSdk.h"

namespace Engine::Ad {
class AdProvider;
}

namespace Engine::Ad::Admob {

// What the interstitial and the rewarded adapter share: one ad of one ad unit, loaded, held
// and shown. The SDK's callbacks only queue actions on the main-thread executor; every state
// change happens there. Empty → Loading → Ready → Showing → Empty.
template <class Ad, class Status>
class AdmobFullScreenAdProvider {
public:
    using StatusEnum = decltype(Status::Status);
    // A show whose end the network never reports is ended by the game after this long, so an
    // ad can never hold the game forever.
    static constexpr double MaxShowSeconds = 120;

    bool IsLoaded = false;
    bool IsLoading = false;

    AdmobFullScreenAdProvider(const AdmobFullScreenAdProvider&) = delete;
    AdmobFullScreenAdProvider& operator=(const AdmobFullScreenAdProvider&) = delete;

    void Load() {
        if (!_umpConsent.canRequestAds || IsLoading || IsLoaded) return;
        // The ad on screen is not replaced under the player.
        if (ShowInProgress()) return;
        Platform::AdNetwork* network = Platform::AdSdk::Network();
        if (!network) return;
        DestroyUnit();
        IsLoading = true;
        LoadUnit(*network, _unitId, _adRequestBuilder.Build(),
                 [this](std::shared_ptr<Ad> ad, std::optional<Platform::AdError> loadAdError) {
                     ADLoadCallback(std::move(ad), std::move(loadAdError));
                 });
    }

    // The SDK's thread: nothing happens here but handing the result on.
    void ADLoadCallback(std::shared_ptr<Ad> ad, std::optional<Platform::AdError> loadAdError) {
        if (!loadAdError && ad)
            _mainThreadExecutor.RunLater([this, ad = std::move(ad)] { OnLoaded(ad); });
        else
            _mainThreadExecutor.RunLater([this] { OnLoadFailed(); });
    }

    // Any thread. `ad` is the ad whose show ended; none for a show that never reached the SDK.
    void OnAdClosed(const Ad* ad) {
        _mainThreadExecutor.RunLater([this, ad] { EndShow(ad); });
    }
    void OnAdFailed(const Ad* ad, const Platform::AdError&) { OnAdClosed(ad); }

    // Main thread, every frame.
    void EndOverdueShow() {
        if (ShowInProgress() && Platform::Time::RealtimeSinceStartup() - _showStartedAt > MaxShowSeconds) Close();
    }

protected:
    AdmobFullScreenAdProvider(AdProvider& adProvider, UmpConsent::UmpConsent& umpConsent,
                              MainThreadExecutor& mainThreadExecutor, std::string unitId)
        : _adProvider(adProvider),
          _umpConsent(umpConsent),
          _mainThreadExecutor(mainThreadExecutor),
          _unitId(std::move(unitId)) {}
    ~AdmobFullScreenAdProvider() = default;

    // What the two kinds do differently.
    virtual void LoadUnit(Platform::AdNetwork& network, const std::string& unitId, const Platform::AdRequest& request,
                          Platform::AdNetwork::LoadCallback<Ad> callback) = 0;
    virtual void NotifyClosed() = 0;
    virtual void NotifyFailedToLoad() = 0;

    // Main thread. An ad that cannot be shown ends through the normal close path, at the
    // executor's next step.
    std::shared_ptr<Status> Show(const std::function<void(Ad&)>& present) {
        _currentAdStatus = std::make_shared<Status>();
        _currentAdStatus->Status = StatusEnum::SHOWING;
        _showStartedAt = Platform::Time::RealtimeSinceStartup();
        if (_unit && _unit->CanShowAd())
            present(*_unit);
        else
            OnAdClosed(_unit.get());
        IsLoaded = false;
        return _currentAdStatus;
    }

private:
    bool ShowInProgress() const { return _currentAdStatus && _currentAdStatus->Status == StatusEnum::SHOWING; }

    void OnLoaded(std::shared_ptr<Ad> ad) {
        _unit = std::move(ad);
        const Ad* identity = _unit.get();
        _unit->SetFullScreenContentCallbacks(
            {[this, identity] { OnAdClosed(identity); },
             [this, identity](const Platform::AdError& error) { OnAdFailed(identity, error); }});
        IsLoaded = true;
        IsLoading = false;
    }

    void OnLoadFailed() {
        IsLoading = false;
        NotifyFailedToLoad();
    }

    // Late or repeated events (a close after a failure, a close after the game gave up
    // waiting) find the show over and change nothing.
    void EndShow(const Ad* ad) {
        if (ad != _unit.get() || !ShowInProgress()) return;
        Close();
    }

    void Close() {
        _currentAdStatus->Status = StatusEnum::CLOSED;
        NotifyClosed();
        DestroyUnit();
    }

    void DestroyUnit() {
        if (!_unit) return;
        _unit->SetFullScreenContentCallbacks({});
        _unit->Destroy();
        _unit.reset();
    }

protected:
    AdProvider& _adProvider;
    UmpConsent::UmpConsent& _umpConsent;
    MainThreadExecutor& _mainThreadExecutor;

private:
    AdRequestBuilder _adRequestBuilder;
    std::shared_ptr<Ad> _unit;
    std::shared_ptr<Status> _currentAdStatus;
    std::string _unitId;
    double _showStartedAt = 0;
};

}  // namespace Engine::Ad::Admob
