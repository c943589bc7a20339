#include "hints/HintController.h"

#include <memory>

#include "ads/AdProvider.h"
#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "engine/GameEngine.h"
#include "game/GameController.h"
#include "game/SwapController.h"
#include "game/TouchController.h"
#include "hints/HintButton.h"
#include "hints/HintInstructionDialog.h"
#include "hints/HintRewardDialog.h"
#include "hints/NoAdDialog.h"
#include "hints/NoHintsLeftDialog.h"
#include "hints/TutorialController.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/ads/AdSdk.h"
#include "platform/ui/Text.h"
#include "progress/EarnedHints.h"
#include "progress/HintCountManager.h"
#include "stats/StatsSender.h"

namespace Game::Hint {

void HintController::Awake() {
    _gameEngine = Engine::GameEngine::Get();
    _adProvider = Engine::Ad::AdProvider::Get();
    _audioController = _gameEngine ? _gameEngine->Audio.Get() : nullptr;
    _statsSender = StatsClient::StatsSender::Get();
    _earnsHints = Platform::AdSdk::Network() == nullptr;
}

// An ad is kept ready only once the hints have run out.
void HintController::Update() {
    if (!_earnsHints && _rewardAdLoadingEnabled && _gameEngine && _gameEngine->HintCountManager->GetCount() == 0)
        LoadRewardedAd();
}

void HintController::LoadRewardedAd() {
    if (_adProvider && !_adProvider->RewardedAdIsLoaded() && !_adProvider->RewardedAdIsLoading())
        _adProvider->LoadRewardedAd();
}

// The player may not act while a hint is being applied either, nor on a finished level.
bool HintController::IgnoresPresses() const {
    return _disabled || !GameController || !GameController->Session().PlayerMayAct();
}

bool HintController::TutorialRunning() const { return TutorialController && TutorialController->Enabled(); }

void HintController::OnHintClick() {
    if (IgnoresPresses()) return;
    if (_audioController) _audioController->PlayClickUi();
    const bool selected = TouchController && TouchController->Cell1;
    if (_tutorialHint) {
        _tutorialHint = false;
        if (selected) StartHint();
        return;
    }
    if (!_gameEngine) return;
    Engine::HintCountManager& hints = *_gameEngine->HintCountManager;
    if (hints.GetCount() == 0) {
        ShowNoHintsLeft();
    } else if (!selected) {
        HintInstructionDialog->Show();
    } else {
        hints.DecreaseOne();
        HintButton->UpdateCount();
        StartHint();
    }
}

std::string HintController::EarnHintText(int solves) {
    return "Solve " + std::to_string(solves) + (solves == 1 ? " more level" : " more levels") + " for a hint";
}

void HintController::ShowNoHintsLeft() {
    if (_earnsHints && NoHintsLeftMessage)
        NoHintsLeftMessage->SetText(EarnHintText(
            Engine::EarnedHints(Platform::Services::Preferences(), *_gameEngine->HintCountManager).SolvesToNextHint()));
    NoHintsLeftDialog->Show();
}

void HintController::StartHint() {
    GameController->Session().SetApplyingHint(true);
    StartCoroutine(ApplyHint());
}

Platform::Coroutine HintController::ApplyHint() {
    Play::LevelSession& session = GameController->Session();
    co_await Platform::WaitUntil([&session] { return !session.SwapFlying(); });
    const Platform::Ref<HexCell> selected = TouchController->Cell1;
    const std::optional<std::size_t> locked = selected ? session.Hint(selected->Index) : std::nullopt;
    if (!locked) {
        session.SetApplyingHint(false);
        co_return;
    }
    Platform::Ref<HexCell> target = HexGrid->HexCells[*locked];
    if (target->HexCoords != session.State().PositionOf(*locked)) {
        SwapController->Swap(*selected, *target);
        co_await Platform::WaitUntil([&session] { return !session.SwapFlying(); });
    } else {
        PutInPlace(*target);
    }
    if (target) target->Lock();
    TouchController->Cell1.Reset();
    if (TutorialRunning()) TutorialController->OnStepDone();
    if (_statsSender)
        _statsSender->Event(
            "hint_used",
            {{"level", Game::GameController::LevelName(GameController->GetLevelPack(), GameController->GetLevel())}});
    GameController->SaveLevelState();
    session.SetApplyingHint(false);
}

// A selected cell that already stands in its place moves nowhere, so nothing else would take
// back its lifted, selected look before it is locked.
void HintController::PutInPlace(HexCell& cell) { Game::SwapController::PutDown(cell); }

void HintController::WatchRewardedAd() {
    // Loading is off exactly while the ad routine runs: a second press of the offer is dropped.
    if (!_rewardAdLoadingEnabled) return;
    StartCoroutine(WatchRewardedAdCoroutine());
}

Platform::Coroutine HintController::WatchRewardedAdCoroutine() {
    _rewardAdLoadingEnabled = false;
    _rewarded = false;
    Game::Hint::NoHintsLeftDialog* offer = NoHintsLeftDialog.Get();
    offer->Close();
    co_await Platform::WaitUntil([offer] { return !offer->Visible; });
    if (!_adProvider || !_adProvider->RewardedAdIsLoaded()) {
        Event("rewarded_ad_not_ready");
        NoAdDialog->Show();
        _rewardAdLoadingEnabled = true;
        co_return;
    }
    Event("ad_rewarded");
    std::shared_ptr<Engine::Ad::RewardedAdStatus> status = _adProvider->ShowRewardedAd(*this);
    const Engine::Ad::RewardedAdStatus* shown = status.get();
    co_await Platform::WaitUntil([shown] { return shown->Status != Engine::Ad::RewardedAdStatusEnum::SHOWING; });
    if (_rewarded) HintRewardDialog->Show();
    status.reset();
    _rewardAdLoadingEnabled = true;
}

void HintController::OnRewarded() {
    if (_gameEngine) _gameEngine->HintCountManager->IncreaseHints(RewardedHints);
    if (HintButton) HintButton->UpdateCount();
    _rewarded = true;
    Event("rewarded_hints");
}

void HintController::ShowButton() { HintButton->GetGameObject().SetActive(true); }

void HintController::HideButton() { HintButton->GetGameObject().SetActive(false); }

void HintController::Event(const char* name) {
    if (_statsSender) _statsSender->Event(name);
}

}  // namespace Game::Hint
