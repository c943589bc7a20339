#include "game/TouchController.h"

#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "engine/GameEngine.h"
#include "game/GameController.h"
#include "game/SwapController.h"
#include "hex/HexMetrics.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "stats/StatsSender.h"

namespace Game {

namespace {
constexpr float SamePositionSquared = 1e-10f;
}

void TouchController::Awake() {
    const Engine::GameEngine* engine = Engine::GameEngine::Get();
    _audioController = engine ? engine->Audio.Get() : nullptr;
    _statsSender = StatsClient::StatsSender::Get();
}

// A press that begins while the player may not act is dropped, not remembered.
void TouchController::Update() {
    if (!GameController || !GameController->Session().PlayerMayAct() || !Platform::Input::PointerDown()) return;
    Select();
}

void TouchController::Select() {
    HexCell* cell = GetTouchedCell();
    if (_statsSender) _statsSender->Playing();
    if (cell && GameController->Session().State().IsLocked(cell->Index)) {
        RefuseLockedCell(*cell);
        return;
    }
    if (!cell || !AllowedByLock(*cell)) return;
    if (Cell1) {
        Cell2 = cell;
        // Touching the selected cell again only puts it down: the session takes no swap.
        GameController->Session().Swap(Cell1->Index, Cell2->Index);
        SwapController->Swap(*Cell1, *Cell2);
        Cell1.Reset();
        Cell2.Reset();
    } else {
        Cell1 = cell;
        cell->Select();
    }
    if (_audioController) _audioController->PlayClickHex1();
    LockedTouchCoords.reset();
    if (TutorialController) TutorialController->OnStepDone();
}

// Answered, but not taken: the selection and the tutorial's step stay as they were.
void TouchController::RefuseLockedCell(HexCell& cell) {
    cell.StartRefusedAnimation();
    if (_audioController) _audioController->PlayClickHex1();
}

bool TouchController::AllowedByLock(const HexCell& cell) const {
    if (!LockedTouchCoords) return true;
    const Platform::Vector2 offset = cell.HexCoords.ToVector2() - *LockedTouchCoords;
    return offset.x * offset.x + offset.y * offset.y < SamePositionSquared;
}

HexCell* TouchController::GetTouchedCell() const {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera || !HexGridContainer || !HexGrid) return nullptr;
    const Platform::Vector3 world = camera->ScreenToWorldPoint(Platform::Input::PointerPosition());
    const Platform::Vector3 local = HexGridContainer->GetTransform().InverseTransformPoint(world);
    return HexGrid->GetHexCell(HexUtils::HexMetrics::GetHexCoordsRounded({local.x, local.y}));
}

}  // namespace Game
