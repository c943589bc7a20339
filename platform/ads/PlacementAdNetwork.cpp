#include "platform/ads/PlacementAdNetwork.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/ads/FullScreenAdFor.h"

namespace Platform {

std::string PlacementAdNetwork::ScriptUrl(const std::string& publisherId) {
    return "https://pagead2.googlesyndication.com/pagead/js/adsbygoogle.js?client=" + publisherId;
}

PlacementAdNetwork::PlacementAdNetwork(PlacementApi& api, PlacementSettings settings)
    : _api(api), _settings(std::move(settings)) {}

void PlacementAdNetwork::Start() {
    if (_state != State::Idle) return;
    _state = State::Starting;
    _startedAt = Time::RealtimeSinceStartup();
    _api.Start(
        ScriptUrl(_settings.publisherId), _settings.testAds, [this](bool ready) { OnStarted(ready); },
        [this](int breakId, PlacementApi::Event event, const std::string& status) { OnEvent(breakId, event, status); });
}

void PlacementAdNetwork::OnStarted(bool ready) {
    if (_state == State::Starting) _state = ready ? State::Ready : State::Failed;
}

void PlacementAdNetwork::WhenStarted(std::function<void(bool ready)> onStarted) {
    _waiting.push_back(std::move(onStarted));
}

// The script loads from the start; there is nothing more to set up.
void PlacementAdNetwork::Initialize(std::function<void()> onInitializationComplete) {
    Start();
    if (onInitializationComplete) onInitializationComplete();
}

// Test ads are the script's own switch (PlacementSettings::testAds), not a list of devices.
void PlacementAdNetwork::SetRequestConfiguration(RequestConfiguration) {}

void PlacementAdNetwork::SetGameSound(bool on) {
    if (_state == State::Starting || _state == State::Ready) _api.SetSound(on);
}

std::shared_ptr<PlacementAd> PlacementAdNetwork::NewAd(bool rewarded) {
    return _ads.emplace_back(std::make_shared<PlacementAd>(_api, _settings, rewarded));
}

void PlacementAdNetwork::LoadInterstitialAd(const std::string&, const AdRequest&,
                                            LoadCallback<InterstitialAd> callback) {
    WhenStarted([this, callback = std::move(callback)](bool ready) {
        if (!ready) return callback(nullptr, AdError{3, "the network's script did not load"});
        callback(std::make_shared<InterstitialAdFor<PlacementAd>>(NewAd(false)), std::nullopt);
    });
}

void PlacementAdNetwork::LoadRewardedAd(const std::string&, const AdRequest&, LoadCallback<RewardedAd> callback) {
    WhenStarted([this, callback = std::move(callback)](bool ready) {
        if (!ready) return callback(nullptr, AdError{3, "the network's script did not load"});
        std::shared_ptr<PlacementAd> ad = NewAd(true);
        ad->Load([ad, callback](std::optional<AdError> error) {
            if (error) return callback(nullptr, std::move(error));
            callback(std::make_shared<RewardedAdFor<PlacementAd>>(ad), std::nullopt);
        });
    });
}

void PlacementAdNetwork::OnEvent(int breakId, PlacementApi::Event event, const std::string& status) {
    for (const auto& ad : std::vector(_ads))
        if (ad->BreakId() == breakId) ad->On(event, status);
}

void PlacementAdNetwork::Tick() {
    if (_state == State::Starting && Time::RealtimeSinceStartup() - _startedAt > _settings.answerSeconds)
        _state = State::Failed;
    if (_state == State::Ready || _state == State::Failed) {
        const bool ready = _state == State::Ready;
        for (const auto& onStarted : std::exchange(_waiting, {})) onStarted(ready);
    }
    for (const auto& ad : std::vector(_ads)) ad->Tick();
    std::erase_if(_ads, [](const auto& ad) { return ad->Over(); });
}

}  // namespace Platform
