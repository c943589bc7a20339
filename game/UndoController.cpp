#include "game/UndoController.h"

#include <algorithm>
#include <string>

#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "engine/GameEngine.h"
#include "game/GameController.h"
#include "game/StartLayout.h"
#include "game/SwapController.h"
#include "game/TouchController.h"
#include "levels/LevelPars.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/LevelSwapsSaver.h"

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
}

void UndoController::OnLevelStarted(const Engine::LevelPack::Level& file, bool restored) {
    const auto& pack = GameController->GetLevelPack();
    const int level = GameController->GetLevel();
    _file = file;
    _started = true;
    _history.clear();
    _par = RecordingTrailer ? std::nullopt : Engine::LevelPars::Shipped().For(pack.Id, level);
    _swapsKnown = true;
    SetSwaps(0);
    if (!restored) return;
    const auto stored = Engine::Progress::LevelSwapsSaver::Load(Platform::Services::Preferences());
    _swapsKnown = stored && stored->LevelPackId == pack.Id && stored->Level == level;
    if (_swapsKnown) SetSwaps(stored->Swaps);
}

void UndoController::OnPlayerSwap(const HexCell& cell1, const HexCell& cell2) {
    _history.push_back({cell1.HexCoords, cell2.HexCoords});
    SetSwaps(_swaps + 1);
}

void UndoController::OnHintApplied() { _history.clear(); }

// Besides what keeps the player from acting at all: a swap's check under way, a solved board
// or a running tutorial: nothing may be taken back or started over.
bool UndoController::Busy() const {
    return !_started || !TouchController || !TouchController->PlayerMayAct() || !SwapController || !HexGrid ||
           SwapController->CheckPending() || (GameController && GameController->IsSolved()) ||
           (TutorialController && TutorialController->Enabled());
}

bool UndoController::CanUndo() const { return !_history.empty() && !Busy(); }

bool UndoController::CanRestart() const { return !Busy(); }

// The swap is played backwards: each cell flies back at the depth it came with.
void UndoController::OnUndoClick() {
    if (!CanUndo()) return;
    if (_audioController) _audioController->PlayClickUi();
    DropSelection();
    const auto [first, second] = _history.back();
    _history.pop_back();
    HexCell* cell1 = HexGrid->GetHexCell(first.ToVector2());
    HexCell* cell2 = HexGrid->GetHexCell(second.ToVector2());
    if (!cell1 || !cell2) return;
    SetSwaps(std::max(_swaps - 1, 0));
    SwapController->Swap(*cell1, *cell2);
}

// From the file layout on the count is exact again, so a count lost with a damaged record is
// known from here.
void UndoController::Restart() {
    if (!CanRestart()) return;
    DropSelection();
    std::vector<StartLayout::PlacedCell> board;
    for (const HexCell* cell : HexGrid->HexCells) board.push_back({cell->Id, cell->HexCoords, cell->Locked});
    const auto positions = StartLayout::Restart(board, _file);
    std::vector<SwapController::Move> moves;
    for (std::size_t i = 0; i < board.size(); ++i)
        if (positions[i] != board[i].At) moves.push_back({HexGrid->HexCells[i], positions[i]});
    _history.clear();
    _swapsKnown = true;
    SetSwaps(0);
    SwapController->Rearrange(moves);
}

bool UndoController::HintUsedOnBoard() const {
    for (const HexCell* cell : HexGrid->HexCells) {
        const auto file =
            std::find_if(_file.Cells.begin(), _file.Cells.end(), [cell](const auto& c) { return c.Id == cell->Id; });
        if (cell->Locked && (file == _file.Cells.end() || !file->Locked)) return true;
    }
    return false;
}

bool UndoController::SolvedPerfectly() const {
    return _started && HexGrid && _par && _swapsKnown && _swaps <= *_par && !HintUsedOnBoard();
}

// The selected cell settles back on the board before cells move under it.
void UndoController::DropSelection() {
    if (!TouchController || !TouchController->Cell1) return;
    HexCell& cell = *TouchController->Cell1;
    TouchController->Cell1.Reset();
    SwapController::PutDown(cell);
}

// The count's text changes only with the count, so it is written then rather than every frame.
void UndoController::SetSwaps(int swaps) {
    _swaps = swaps;
    if (!SwapCountLabel) return;
    std::string text = "Swaps " + std::to_string(_swaps);
    if (_par) text += " / Par " + std::to_string(*_par);
    SwapCountLabel->SetText(std::move(text));
}

void UndoController::SetOn(Platform::Button* button, bool on) {
    if (!button) return;
    if (button->Interactable() != on) button->SetInteractable(on);
    if (auto* group = button->GetGameObject().GetComponent<Platform::CanvasGroup>()) group->SetAlpha(on ? 1 : OffAlpha);
}

}  // namespace Game
