#pragma once

#include "ads/AdProvider.h"
#include "ads/InterstitialBackground.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Ref.h"

namespace StatsClient {
class StatsSender;
}

namespace Engine::Ad {

// When to show an interstitial between two levels, and the show itself behind its cover. An
// ad is due once the pause since the last one has passed, enough levels were solved in total,
// and either enough levels were solved or enough time went by since the last one.
class InterstitialAdDisplayer : public Platform::Component {
public:
    static InterstitialAdDisplayer* Get();

    // Configured by the engine scene.
    Platform::Ref<Engine::Ad::AdProvider> AdProvider;
    Platform::Ref<Engine::Ad::InterstitialBackground> InterstitialBackground;
    int LevelsSolvedTotalRequired = 0;
    int LevelsSolvedInSessionRequired = 0;
    int RequiredSecondsBetweenAds = 0;
    int LevelsToShowAd = 0;
    int SecondsToShowAd = 0;

    // From Show until the show routine has ended.
    bool Showing = false;

    // Every solved level, replays included.
    void LevelSolved();
    bool ShouldBeShown() const;
    void Show();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Platform::Coroutine ShowCoroutine();
    bool PrefetchWanted() const;
    int TotalSolvedLevels() const;

    int _levelsToAd = 0;
    int _totalLevelsToAd = 0;
    float _timeToAd = 0;
    float _timeRequiredToAd = 0;
    GameEngine* _gameEngine = nullptr;
    StatsClient::StatsSender* _statsSender = nullptr;
};

}  // namespace Engine::Ad
