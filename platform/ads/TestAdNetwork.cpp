#include "platform/ads/TestAdNetwork.h"

#include <algorithm>
#include <memory>

#include "platform/Runtime.h"
#include "platform/ads/FullScreenAdFor.h"
#include "platform/ads/TestAd.h"

namespace Platform {

namespace {
// Codes as the real network reports them.
constexpr int internalErrorCode = 0;
constexpr int noFillCode = 3;
// An ad the player backs out of closes about this soon.
constexpr double closedEarlyAfterSeconds = 1;

AdError LoadError(AdTestSettings::LoadResult result) {
    if (result == AdTestSettings::LoadResult::NoAd) return {noFillCode, "No fill."};
    return {internalErrorCode, "Internal error."};
}

bool HeadlessRun() { return Runtime::Exists() && Runtime::Current().Config().headless; }
}  // namespace

TestAdNetwork::TestAdNetwork(AdTestSettings settings, GameObject& panelParent, double closeButtonAfterSeconds)
    : _settings(std::move(settings)), _panelParent(panelParent), _closeButtonAfter(closeButtonAfterSeconds) {}

void TestAdNetwork::Initialize(std::function<void()> onInitializationComplete) {
    _worker.Post(_settings.adLoadLatencySeconds, [this, done = std::move(onInitializationComplete)] {
        _initialized = true;
        if (done) done();
    });
}

void TestAdNetwork::SetRequestConfiguration(RequestConfiguration configuration) {
    std::lock_guard lock(_mutex);
    _requestConfiguration = std::move(configuration);
}

RequestConfiguration TestAdNetwork::GetRequestConfiguration() const {
    std::lock_guard lock(_mutex);
    return _requestConfiguration;
}

int TestAdNetwork::LoadRequests() const {
    std::lock_guard lock(_mutex);
    return int(_interstitials.requests + _rewarded.requests);
}

void TestAdNetwork::LoadInterstitialAd(const std::string&, const AdRequest&, LoadCallback<InterstitialAd> callback) {
    Load<InterstitialAd, InterstitialAdFor<TestAd>>(_interstitials, _settings.interstitialLoadPattern,
                                                    _settings.interstitialShowPattern, "Interstitial",
                                                    std::move(callback));
}

void TestAdNetwork::LoadRewardedAd(const std::string&, const AdRequest&, LoadCallback<RewardedAd> callback) {
    Load<RewardedAd, RewardedAdFor<TestAd>>(_rewarded, _settings.rewardedLoadPattern, _settings.rewardedShowPattern,
                                            "Rewarded", std::move(callback));
}

template <class Ad, class Concrete>
void TestAdNetwork::Load(Counts& counts, const std::vector<AdTestSettings::LoadResult>& loads,
                         const std::vector<AdTestSettings::ShowResult>& shows, std::string kind,
                         LoadCallback<Ad> callback) {
    AdTestSettings::LoadResult result;
    AdTestSettings::ShowResult outcome = AdTestSettings::ShowResult::Shown;
    {
        // Outcomes are taken in the order of the requests, whatever the thread timing.
        std::lock_guard lock(_mutex);
        result = AdTestSettings::At(loads, counts.requests++);
        if (result == AdTestSettings::LoadResult::Loaded) outcome = AdTestSettings::At(shows, counts.loaded++);
    }
    _worker.Post(_settings.adLoadLatencySeconds,
                 [this, result, outcome, kind = std::move(kind), callback = std::move(callback)] {
                     if (result != AdTestSettings::LoadResult::Loaded) {
                         callback(nullptr, LoadError(result));
                         return;
                     }
                     callback(std::make_shared<Concrete>(std::make_shared<TestAd>(*this, kind, outcome)), std::nullopt);
                 });
}

void TestAdNetwork::Deliver(std::function<void()> event) { _worker.Post(0, std::move(event)); }

// In a headless run nobody can press close, so an ad closes itself.
std::optional<double> TestAdNetwork::CloseItselfAfter(bool closesEarly) const {
    std::optional<double> after;
    if (HeadlessRun()) after = _settings.headlessAdCloseSeconds;
    if (closesEarly) after = std::min(after.value_or(closedEarlyAfterSeconds), closedEarlyAfterSeconds);
    return after;
}

TestAdPanel& TestAdNetwork::OpenPanel(const std::string& kind, bool closesEarly, std::function<void()> onClosed) {
    const bool rewarded = kind == "Rewarded";
    return TestAdPanel::Open(_panelParent, {.kind = kind,
                                            .waitText = rewarded ? "Reward in" : "Close in",
                                            .closeButtonAfter = _closeButtonAfter,
                                            .closeItselfAfter = CloseItselfAfter(closesEarly),
                                            .onClosed = std::move(onClosed)});
}

}  // namespace Platform
