#include "game/UndoController.h"

#include <string>

#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "engine/GameEngine.h"
#include "game/GameController.h"
#include "game/SwapController.h"
#include "game/TouchController.h"
#include "levels/LevelPars.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Game {

void UndoController::Awake() {
    const Engine::GameEngine* engine = Engine::GameEngine::Get();
    _audioController = engine ? engine->Audio.Get() : nullptr;
    if (!RecordingTrailer) return;
    CentreLevelLabelAlone();
    if (SwapCountLabel) SwapCountLabel->GetGameObject().SetActive(false);
    if (UndoButton) UndoButton->GetGameObject().SetActive(false);
}

// Both lines hang from the header's top edge: the name moves down by half of what the count
// added below it.
void UndoController::CentreLevelLabelAlone() {
    if (!LevelLabel || !SwapCountLabel) return;
    auto* label = LevelLabel->GetGameObject().GetComponent<Platform::RectTransform>();
    const auto* count = SwapCountLabel->GetGameObject().GetComponent<Platform::RectTransform>();
    const float labelBottom = label->AnchoredPosition.y - label->SizeDelta.y;
    const float countBottom = count->AnchoredPosition.y - count->SizeDelta.y;
    label->AnchoredPosition.y += (countBottom - labelBottom) / 2;
}

void UndoController::Update() {
    SetOn(UndoButton.Get(), CanUndo());
    SetOn(RestartButton.Get(), CanRestart());
    ShowCount();
}

std::optional<int> UndoController::ParOf(const Engine::LevelPack::LevelPack& pack, int level) const {
    if (RecordingTrailer) return std::nullopt;
    return Engine::LevelPars::Of(pack.Id, level);
}

void UndoController::OnLevelStarted() { ShowCount(); }

bool UndoController::Busy() const {
    return !GameController || !GameController->Session().MayTakeBack() || !SwapController || !HexGrid;
}

bool UndoController::CanUndo() const { return !Busy() && GameController->Session().CanUndo(); }

bool UndoController::CanRestart() const { return !Busy(); }

// The swap is played backwards: each cell flies back at the depth it came with.
void UndoController::OnUndoClick() {
    if (!CanUndo()) return;
    if (_audioController) _audioController->PlayClickUi();
    DropSelection();
    const auto cells = GameController->Session().Undo();
    if (!cells) return;
    ShowCount();
    SwapController->Swap(*HexGrid->HexCells[cells->first], *HexGrid->HexCells[cells->second]);
}

void UndoController::Restart() {
    if (!CanRestart()) return;
    DropSelection();
    GameController->Session().Restart();
    ShowCount();
    SwapController->Rearrange();
}

// The selected cell settles back on the board before cells move under it.
void UndoController::DropSelection() {
    if (!TouchController || !TouchController->Cell1) return;
    HexCell& cell = *TouchController->Cell1;
    TouchController->Cell1.Reset();
    SwapController::PutDown(cell);
}

void UndoController::ShowCount() {
    if (!SwapCountLabel || !GameController || !GameController->Session().Started()) return;
    const Play::LevelSession& session = GameController->Session();
    const std::pair<int, std::optional<int>> count{session.Swaps(), session.Par()};
    if (count == _countShown) return;
    _countShown = count;
    std::string text = "Swaps " + std::to_string(count.first);
    if (count.second) text += " / Par " + std::to_string(*count.second);
    SwapCountLabel->SetText(std::move(text));
}

void UndoController::SetOn(Platform::Button* button, bool on) {
    if (!button) return;
    if (button->Interactable() != on) button->SetInteractable(on);
    if (auto* group = button->GetGameObject().GetComponent<Platform::CanvasGroup>()) group->SetAlpha(on ? 1 : OffAlpha);
}

}  // namespace Game
