#pragma once

#include <string>

#include "ads/RewardedListener.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Ref.h"

namespace Platform {
class Text;
}
namespace Engine {
class AudioControls;
class GameEngine;
}  // namespace Engine
namespace Engine::Ad {
class AdProvider;
}
namespace StatsClient {
class StatsSender;
}
namespace Game {
class GameController;
class HexCell;
class HexGrid;
class SwapController;
class TouchController;
}  // namespace Game
namespace Game::Tutorial {
class TutorialController;
}

namespace Game::Hint {

class HintButton;
class HintInstructionDialog;
class HintRewardDialog;
class NoAdDialog;
class NoHintsLeftDialog;

// The hint flow of the Game scene: a hint on the level's session swaps the cell that belongs
// where the selected cell stands into that place and locks it; the session knows from the press
// until the hint is stored that one is being applied. With no hints left a rewarded ad offers more, or, where
// no ad network is installed, the dialog says how many first solves earn the next one.
class HintController : public Platform::Component, public Engine::Ad::RewardedListener {
public:
    static constexpr int RewardedHints = 3;

    // Configured.
    Platform::Ref<Game::Hint::HintButton> HintButton;
    Platform::Ref<Game::HexGrid> HexGrid;
    Platform::Ref<Game::GameController> GameController;
    Platform::Ref<Game::TouchController> TouchController;
    Platform::Ref<Game::SwapController> SwapController;
    Platform::Ref<Game::Tutorial::TutorialController> TutorialController;
    Platform::Ref<Game::Hint::HintInstructionDialog> HintInstructionDialog;
    Platform::Ref<Game::Hint::NoHintsLeftDialog> NoHintsLeftDialog;
    Platform::Ref<Game::Hint::HintRewardDialog> HintRewardDialog;
    Platform::Ref<Game::Hint::NoAdDialog> NoAdDialog;
    // Where play earns hints, the no-hints dialog's message says how far off the next one is.
    Platform::Ref<Platform::Text> NoHintsLeftMessage;

    void OnHintClick();
    // The offer button of the no-hints dialog.
    void WatchRewardedAd();
    void OnRewarded() override;

    void ShowButton();
    void HideButton();
    void EnableButton() { _disabled = false; }
    void DisableButton() { _disabled = true; }
    void EnableTutorialHint() { _tutorialHint = true; }
    void DisableTutorialHint() { _tutorialHint = false; }

    // "Solve 3 more levels for a hint".
    static std::string EarnHintText(int solves);

protected:
    void Awake() override;
    void Update() override;

private:
    bool IgnoresPresses() const;
    bool TutorialRunning() const;
    void StartHint();
    Platform::Coroutine ApplyHint();
    Platform::Coroutine WatchRewardedAdCoroutine();
    void LoadRewardedAd();
    void PutInPlace(HexCell& cell);
    void Event(const char* name);
    void ShowNoHintsLeft();

    Engine::GameEngine* _gameEngine = nullptr;
    Engine::Ad::AdProvider* _adProvider = nullptr;
    Engine::AudioControls* _audioController = nullptr;
    StatsClient::StatsSender* _statsSender = nullptr;
    bool _tutorialHint = false;
    bool _disabled = false;
    bool _rewardAdLoadingEnabled = true;
    bool _rewarded = false;
    bool _earnsHints = false;
};

}  // namespace Game::Hint
