#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/PlacementApi.h"
#include "platform/ads/PlacementSettings.h"
#include "platform/ads/RewardedAd.h"

namespace Platform {

// One ad break of the placement network, interstitial ("next") or rewarded ("reward"). A
// rewarded break is asked for when the game loads it and counts as loaded once the network
// hands over its showAdFn; an interstitial break is asked for only when it is shown, and the
// network may still decline it then. A rewarded offer that lapses before the player takes it
// is asked for again when it is shown. Each shown ad ends with exactly one closed or failed
// event; a break the network leaves unanswered ends by time-out.
class PlacementAd {
public:
    using LoadAnswer = std::function<void(std::optional<AdError> error)>;

    PlacementAd(PlacementApi& api, const PlacementSettings& settings, bool rewarded);

    // Rewarded only: asks the network for the break; `answer` comes once, with an error when
    // the network has no ad or does not answer in time.
    void Load(LoadAnswer answer);
    int BreakId() const { return _breakId; }

    void SetCallbacks(FullScreenContentCallbacks callbacks) { _callbacks = std::move(callbacks); }
    bool CanShow() const { return _phase == Phase::Ready; }
    void Destroy();
    // With a reward callback the show is a rewarded one.
    void Show(RewardedAd::RewardCallback onReward);

    void On(PlacementApi::Event event, const std::string& status);
    // Every frame: ends a break whose answer or end is overdue.
    void Tick();
    bool Over() const { return _phase == Phase::Over; }

private:
    enum class Phase { Idle, Loading, Ready, Asked, OnScreen, Over };

    void Enter(Phase phase);
    double InPhase() const;
    void EndLoad(std::optional<AdError> error);
    void EndShow(std::optional<AdError> failure);

    PlacementApi& _api;
    const PlacementSettings& _settings;
    const bool _rewarded;
    Phase _phase = Phase::Idle;
    double _phaseStartedAt = 0;
    int _breakId = 0;
    bool _lapsed = false;
    LoadAnswer _loadAnswer;
    FullScreenContentCallbacks _callbacks;
    RewardedAd::RewardCallback _onReward;
};

}  // namespace Platform
