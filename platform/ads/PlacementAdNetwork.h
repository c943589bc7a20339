#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/PlacementAd.h"
#include "platform/ads/PlacementApi.h"
#include "platform/ads/PlacementSettings.h"

namespace Platform {

// The ad network of the browser's ad placement API. The page loads the network's script as
// soon as the network starts; loads asked for before it is ready wait for it, and fail when it
// does not load or does not say it is ready in time. Everything runs on the page's thread;
// answers to the game come from Tick, once a frame.
class PlacementAdNetwork : public AdNetwork {
public:
    enum class State { Idle, Starting, Ready, Failed };

    // The network's script for a publisher id that has passed the settings' check.
    static std::string ScriptUrl(const std::string& publisherId);

    PlacementAdNetwork(PlacementApi& api, PlacementSettings settings);

    void Start();
    State GetState() const { return _state; }
    // `onStarted` comes from a later Tick, once the script is ready (true) or has failed.
    void WhenStarted(std::function<void(bool ready)> onStarted);

    void Initialize(std::function<void()> onInitializationComplete) override;
    void SetRequestConfiguration(RequestConfiguration configuration) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            LoadCallback<InterstitialAd> callback) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                        LoadCallback<RewardedAd> callback) override;
    void SetGameSound(bool on) override;

    void Tick();

private:
    void OnStarted(bool ready);
    void OnEvent(int breakId, PlacementApi::Event event, const std::string& status);
    std::shared_ptr<PlacementAd> NewAd(bool rewarded);

    PlacementApi& _api;
    const PlacementSettings _settings;
    State _state = State::Idle;
    double _startedAt = 0;
    std::vector<std::function<void(bool ready)>> _waiting;
    // Breaks still under way or ready to show; an ad that is over is let go.
    std::vector<std::shared_ptr<PlacementAd>> _ads;
};

}  // namespace Platform
