#include "ads/InterstitialAdDisplayer.h"

#include <algorithm>

#include "engine/GameEngine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "stats/StatsSender.h"

namespace Engine::Ad {

namespace {
// Loading starts this close to an ad being due.
constexpr float prefetchSeconds = 10;
constexpr float dueMargin = 0.01f;
}  // namespace

InterstitialAdDisplayer* InterstitialAdDisplayer::Get() {
    Platform::GameObject* object = Platform::GameObject::Find("InterstitialAdDisplayer");
    return object ? object->GetComponent<InterstitialAdDisplayer>() : nullptr;
}

void InterstitialAdDisplayer::Awake() {
    _gameEngine = GameEngine::Get();
    _statsSender = StatsClient::StatsSender::Get();
}

// The counters start afresh every run. The time count starts full, so the first ad of a run
// also waits for the levels of the session (or that much time).
void InterstitialAdDisplayer::Start() {
    _levelsToAd = LevelsSolvedInSessionRequired;
    _totalLevelsToAd = std::max(0, LevelsSolvedTotalRequired - TotalSolvedLevels());
    _timeRequiredToAd = 0;
    _timeToAd = float(SecondsToShowAd);
}

int InterstitialAdDisplayer::TotalSolvedLevels() const {
    return _gameEngine && _gameEngine->ProgressManager ? _gameEngine->ProgressManager->GetSolvedCountWithMadeLevels()
                                                       : 0;
}

void InterstitialAdDisplayer::Update() {
    const float delta = Platform::Time::DeltaTime();
    _timeToAd = std::max(0.0f, _timeToAd - delta);
    _timeRequiredToAd = std::max(0.0f, _timeRequiredToAd - delta);
    if (PrefetchWanted()) AdProvider->LoadInterstitialAd();
}

bool InterstitialAdDisplayer::PrefetchWanted() const {
    if (!AdProvider || AdProvider->InterstitialAdIsLoaded() || AdProvider->InterstitialAdIsLoading() || Showing)
        return false;
    if (_timeRequiredToAd > prefetchSeconds || _totalLevelsToAd > 1) return false;
    return !(_levelsToAd >= 2 && _timeToAd > prefetchSeconds);
}

void InterstitialAdDisplayer::LevelSolved() {
    _levelsToAd = std::max(0, _levelsToAd - 1);
    _totalLevelsToAd = std::max(0, _totalLevelsToAd - 1);
}

bool InterstitialAdDisplayer::ShouldBeShown() const {
    if (_timeRequiredToAd > dueMargin || _totalLevelsToAd > 0) return false;
    if (_timeToAd > dueMargin && _levelsToAd > 0) return false;
    return AdProvider && AdProvider->InterstitialAdIsLoaded();
}

void InterstitialAdDisplayer::Show() {
    if (_statsSender) _statsSender->Event("ad_interstitial");
    StartCoroutine(ShowCoroutine());
}

Platform::Coroutine InterstitialAdDisplayer::ShowCoroutine() {
    Showing = true;
    if (InterstitialBackground) {
        InterstitialBackground->Show();
        co_await Platform::WaitUntil([this] { return !InterstitialBackground || InterstitialBackground->Displayed; });
    }
    if (AdProvider) {
        const std::shared_ptr<InterstitialAdStatus> status = AdProvider->ShowInterstitialAd();
        // The wait borrows the record: this compiler destroys a co_await operand's lambda
        // twice, which an owning capture would not survive.
        const InterstitialAdStatus* shown = status.get();
        co_await Platform::WaitUntil([shown] { return shown->Status != InterstitialAdStatusEnum::SHOWING; });
    }
    if (InterstitialBackground) InterstitialBackground->Hide();
    Showing = false;
    _timeToAd = float(SecondsToShowAd);
    _timeRequiredToAd = float(RequiredSecondsBetweenAds);
    _levelsToAd = LevelsToShowAd;
}

}  // namespace Engine::Ad
