#include "ads/AdProvider.h"

#include <stdexcept>

#include "engine/GameEngine.h"
#include "engine/MainThreadExecutor.h"
#include "platform/FrameWake.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "settings/AppSettings.h"

namespace Engine::Ad {

namespace {
// The network needs a moment after its start before it takes requests.
constexpr float loadDelayAfterInit = 0.5f;
}  // namespace

AdProvider* AdProvider::Get() {
    Platform::GameObject* object = Platform::GameObject::Find("AdProvider");
    return object ? object->GetComponent<AdProvider>() : nullptr;
}

void AdProvider::Awake() {
    _gameEngine = GameEngine::Get();
    _umpConsent = UmpConsent::UmpConsent::Get();
    MainThreadExecutor* executor = MainThreadExecutor::Get();
    if (!_gameEngine || !_umpConsent || !executor)
        throw std::logic_error("AdProvider needs the Engine, UmpConsent and MainThreadExecutor objects");
    _audioController = _gameEngine->Audio.Get();
    _adsEnabled = Engine::AppSettings::Current().adsEnabled;
    _admobAppProvider = std::make_unique<Admob::AdmobAppProvider>();
    _admobInterstitialAdProvider = std::make_unique<Admob::AdmobInterstitialAdProvider>(*this, *_umpConsent, *executor);
    _admobRewardedAdProvider = std::make_unique<Admob::AdmobRewardedAdProvider>(*this, *_umpConsent, *executor);
}

void AdProvider::Update() {
    _timeSinceStart = float(Platform::Time::RealtimeSinceStartup());
    if (_adsEnabled && !_admobAppProvider->Initialized && _umpConsent->canRequestAds) {
        _admobAppProvider->Init();
        _delayLoadingUntil = _timeSinceStart + loadDelayAfterInit;
    }
    if (_admobAppProvider->Initialized) TellGameSound();
    _admobInterstitialAdProvider->EndOverdueShow();
    _admobRewardedAdProvider->EndOverdueShow();
    // Loads held back until a moment may start then, even on a still screen.
    for (const float until : {_delayLoadingUntil, _interstitialRetryAfter, _rewardedRetryAfter})
        if (until > _timeSinceStart) Platform::FrameWake::At(until);
}

bool AdProvider::InterstitialAdIsLoaded() const { return _admobInterstitialAdProvider->IsLoaded; }
bool AdProvider::InterstitialAdIsLoading() const { return _admobInterstitialAdProvider->IsLoading; }
bool AdProvider::RewardedAdIsLoaded() const { return _admobRewardedAdProvider->IsLoaded; }
bool AdProvider::RewardedAdIsLoading() const { return _admobRewardedAdProvider->IsLoading; }
bool AdProvider::SdkInitialized() const { return _admobAppProvider->Initialized; }

bool AdProvider::MayLoad(float retryAfter) const {
    return _admobAppProvider->Initialized && _delayLoadingUntil <= _timeSinceStart && _timeSinceStart >= retryAfter;
}

void AdProvider::LoadInterstitialAd() {
    if (MayLoad(_interstitialRetryAfter)) _admobInterstitialAdProvider->Load();
}

void AdProvider::LoadRewardedAd() {
    if (MayLoad(_rewardedRetryAfter)) _admobRewardedAdProvider->Load();
}

float AdProvider::RetryWait(int failures) {
    if (failures <= 0) return 60;
    if (failures == 1) return 300;
    return 600;
}

void AdProvider::BackOff(int& retryCount, float& retryAfter) const {
    retryAfter = _timeSinceStart + RetryWait(retryCount++);
}

void AdProvider::OnInterstitialAdFailedToLoad() { BackOff(_interstitialRetryCount, _interstitialRetryAfter); }

void AdProvider::OnRewardedAdFailedToLoad() { BackOff(_rewardedRetryCount, _rewardedRetryAfter); }

std::shared_ptr<InterstitialAdStatus> AdProvider::ShowInterstitialAd() {
    _interstitialRetryCount = 0;
    BlockGame();
    return _admobInterstitialAdProvider->Show();
}

std::shared_ptr<RewardedAdStatus> AdProvider::ShowRewardedAd(RewardedListener& rewardedListener) {
    _rewardedRetryCount = 0;
    BlockGame();
    return _admobRewardedAdProvider->Show(rewardedListener);
}

void AdProvider::OnInterstitialAdClosed() { ReleaseGame(); }

void AdProvider::OnRewardedAdClosed() { ReleaseGame(); }

// The volumes, not the mute of a shown ad: what the game sounds like when play goes on.
void AdProvider::TellGameSound() {
    if (!_audioController) return;
    const bool on = _audioController->GetSoundsVolume() > 0 || _audioController->GetMusicVolume() > 0;
    if (_toldGameSound == on) return;
    _toldGameSound = on;
    _admobAppProvider->SetGameSound(on);
}

void AdProvider::BlockGame() {
    _playBlock = _gameEngine->PlayBlocker.Hold();
    // The ad's own close is the way out of it: the back key must not reach what is under it.
    _onTop = _gameEngine->BackStack.Push([] {});
    if (_audioController) _audioController->Mute();
}

void AdProvider::ReleaseGame() {
    _playBlock.Release();
    _onTop.Release();
    if (_audioController) _audioController->UnMute();
}

}  // namespace Engine::Ad
