#include "platform/ads/PlacementAd.h"

#include "platform/Time.h"

namespace Platform {

namespace {
using Event = PlacementApi::Event;

AdError StatusError(const std::string& status) { return {1, status.empty() ? "other" : status}; }
}  // namespace

PlacementAd::PlacementAd(PlacementApi& api, const PlacementSettings& settings, bool rewarded)
    : _api(api), _settings(settings), _rewarded(rewarded) {
    // An interstitial has nothing to fetch first: the network decides when it is shown.
    if (!_rewarded) Enter(Phase::Ready);
}

void PlacementAd::Enter(Phase phase) {
    _phase = phase;
    _phaseStartedAt = Time::RealtimeSinceStartup();
}

double PlacementAd::InPhase() const { return Time::RealtimeSinceStartup() - _phaseStartedAt; }

void PlacementAd::Load(LoadAnswer answer) {
    _loadAnswer = std::move(answer);
    Enter(Phase::Loading);
    _breakId = _api.AdBreak("reward", "hint");
}

void PlacementAd::EndLoad(std::optional<AdError> error) {
    Enter(error ? Phase::Over : Phase::Ready);
    if (const LoadAnswer answer = std::exchange(_loadAnswer, nullptr)) answer(std::move(error));
}

void PlacementAd::Show(RewardedAd::RewardCallback onReward) {
    if (_phase != Phase::Ready) return;
    _onReward = std::move(onReward);
    Enter(Phase::Asked);
    if (!_rewarded)
        _breakId = _api.AdBreak("next", "next-level");
    else if (_lapsed)
        _breakId = _api.AdBreak("reward", "hint");
    else
        _api.ShowReward(_breakId);
}

void PlacementAd::Destroy() {
    _phase = Phase::Over;
    _callbacks = {};
    _onReward = nullptr;
    _loadAnswer = nullptr;
}

// A show the network declined ends as failed; one it put on screen ends as closed.
void PlacementAd::EndShow(std::optional<AdError> failure) {
    const bool shown = _phase == Phase::OnScreen;
    Enter(Phase::Over);
    if (shown || !failure) {
        if (_callbacks.OnAdFullScreenContentClosed) _callbacks.OnAdFullScreenContentClosed();
    } else if (_callbacks.OnAdFullScreenContentFailed) {
        _callbacks.OnAdFullScreenContentFailed(*failure);
    }
}

void PlacementAd::On(Event event, const std::string& status) {
    switch (_phase) {
        case Phase::Loading:
            if (event == Event::BeforeReward) EndLoad(std::nullopt);
            if (event == Event::AdBreakDone) EndLoad(StatusError(status));
            break;
        case Phase::Ready:
            // The offer lapsed (another break came first); the player who accepts it is asked
            // no second time: the show asks for a new offer and takes it at once.
            if (event == Event::AdBreakDone) _lapsed = true;
            break;
        case Phase::Asked:
            if (event == Event::BeforeReward && _lapsed) _api.ShowReward(_breakId);
            [[fallthrough]];
        case Phase::OnScreen:
            if (event == Event::BeforeAd) Enter(Phase::OnScreen);
            if (event == Event::AdViewed && _onReward) std::exchange(_onReward, nullptr)({"hint", 1});
            if (event == Event::AfterAd) EndShow(std::nullopt);
            if (event == Event::AdBreakDone) EndShow(StatusError(status));
            break;
        case Phase::Idle:
        case Phase::Over:
            break;
    }
}

void PlacementAd::Tick() {
    if ((_phase == Phase::Loading || _phase == Phase::Asked) && InPhase() > _settings.answerSeconds) {
        if (_phase == Phase::Loading)
            EndLoad(AdError{2, "timeout"});
        else
            EndShow(AdError{2, "timeout"});
    } else if (_phase == Phase::OnScreen && InPhase() > _settings.adSeconds) {
        EndShow(std::nullopt);
    }
}

}  // namespace Platform
