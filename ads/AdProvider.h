#pragma once

#include <memory>
#include <optional>

#include "ads/AdmobAppProvider.h"
#include "ads/AdmobInterstitialAdProvider.h"
#include "ads/AdmobRewardedAdProvider.h"
#include "ads/InterstitialAdStatus.h"
#include "ads/RewardedAdStatus.h"
#include "ads/RewardedListener.h"
#include "engine/ScopedHold.h"
#include "platform/Component.h"

namespace Engine {
class AudioControls;
class GameEngine;
}  // namespace Engine

namespace Engine::Ad {

// The game's one entry to advertising, on the "AdProvider" object of the engine scene: starts
// the ad network once consent allows ads, spaces out loads after failures, and while an ad is
// on screen blocks the board and mutes the game.
class AdProvider : public Platform::Component {
public:
    static AdProvider* Get();

    bool InterstitialAdIsLoaded() const;
    bool InterstitialAdIsLoading() const;
    bool RewardedAdIsLoaded() const;
    bool RewardedAdIsLoading() const;
    bool SdkInitialized() const;

    // Callers ask repeatedly; a request that a gate stops has no effect.
    void LoadInterstitialAd();
    void LoadRewardedAd();
    // Poll the record until it leaves SHOWING.
    std::shared_ptr<InterstitialAdStatus> ShowInterstitialAd();
    std::shared_ptr<RewardedAdStatus> ShowRewardedAd(RewardedListener& rewardedListener);

    // From the adapters, on the main thread.
    void OnInterstitialAdClosed();
    void OnRewardedAdClosed();
    void OnInterstitialAdFailedToLoad();
    void OnRewardedAdFailedToLoad();

    // Seconds before the next load after `failures` failed ones in a row.
    static float RetryWait(int failures);

protected:
    void Awake() override;
    void Update() override;

private:
    bool MayLoad(float retryAfter) const;
    void BackOff(int& retryCount, float& retryAfter) const;
    void BlockGame();
    void ReleaseGame();
    void TellGameSound();

    GameEngine* _gameEngine = nullptr;
    UmpConsent::UmpConsent* _umpConsent = nullptr;
    Engine::AudioControls* _audioController = nullptr;
    std::unique_ptr<Admob::AdmobAppProvider> _admobAppProvider;
    std::unique_ptr<Admob::AdmobInterstitialAdProvider> _admobInterstitialAdProvider;
    std::unique_ptr<Admob::AdmobRewardedAdProvider> _admobRewardedAdProvider;
    float _timeSinceStart = 0;
    int _interstitialRetryCount = 0;
    int _rewardedRetryCount = 0;
    float _delayLoadingUntil = 0;
    float _interstitialRetryAfter = 0;
    float _rewardedRetryAfter = 0;
    bool _adsEnabled = true;
    std::optional<bool> _toldGameSound;
    ScopedHold _playBlock;
    ScopedHold _onTop;
};

}  // namespace Engine::Ad
