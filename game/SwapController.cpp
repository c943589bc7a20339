#include "game/SwapController.h"

#include <map>

#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "game/GameController.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/anim/Tween.h"

namespace Game {

void SwapController::SetDepth(HexCell& cell, float depth) {
    Platform::Transform& transform = cell.GetTransform();
    const Platform::Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, position.y, depth});
}

void SwapController::PutDown(HexCell& cell) {
    cell.StartUnselectedAnimation();
    SetDepth(cell, 0);
}

// Cells fly in the board's own frame, so a board fitted anew to a turned screen carries them
// along to the places they were flying to.
void SwapController::Swap(HexCell& cell1, HexCell& cell2) {
    if (&cell1 == &cell2) {
        PutDownAtOnce(cell1);
        return;
    }
    _cells = {cell1, cell2};
    SetDepth(cell2, SecondCellDepth);
    const Platform::Vector3 p1 = cell1.GetTransform().LocalPosition();
    const Platform::Vector3 p2 = cell2.GetTransform().LocalPosition();
    cell1.HexCoords = PlaceOf(cell1);
    cell2.HexCoords = PlaceOf(cell2);
    Platform::Tween::MoveLocal(cell1.GetTransform(), {p2.x, p2.y, FirstCellDepth}, SwapSeconds);
    Platform::Tween::MoveLocal(cell2.GetTransform(), {p1.x, p1.y, SecondCellDepth}, SwapSeconds).OnComplete([this] {
        FinishSwap();
    });
    BeginFlight();
    cell1.StartUnselectedAnimation();
}

// Each cell flies to where the cell that stood on its new place rests.
void SwapController::Rearrange() {
    std::map<HexUtils::HexPosition, Platform::Vector3> resting;
    std::vector<HexCell*> moving;
    for (HexCell* cell : HexGrid->HexCells) {
        if (cell->HexCoords == PlaceOf(*cell)) continue;
        resting[cell->HexCoords] = cell->GetTransform().LocalPosition();
        moving.push_back(cell);
    }
    _cells.clear();
    BeginFlight();
    Platform::Tween last;
    for (HexCell* cell : moving) {
        const HexUtils::HexPosition to = PlaceOf(*cell);
        const auto place = resting.find(to);
        if (place == resting.end()) continue;
        cell->HexCoords = to;
        _cells.push_back(*cell);
        last = Platform::Tween::MoveLocal(cell->GetTransform(), {place->second.x, place->second.y, FirstCellDepth},
                                          SwapSeconds);
    }
    // All fly for the same time; the last one started lands last in its frame.
    if (_cells.empty())
        FinishSwap();
    else
        last.OnComplete([this] { FinishSwap(); });
}

HexUtils::HexPosition SwapController::PlaceOf(const HexCell& cell) const {
    return GameController->Session().State().PositionOf(cell.Index);
}

// Nothing flies, so the next touch is taken at once; the board is stored and checked as after any
// swap.
void SwapController::PutDownAtOnce(HexCell& cell) {
    _check.Stop();
    PutDown(cell);
    FinishSwap();
}

// A swap that starts while the last one's check is pending drops that check: its board is
// checked when its own cells have landed, not while they fly.
void SwapController::BeginFlight() {
    GameController->Session().SetSwapFlying(true);
    _check.Stop();
    GameController->Session().SetCheckPending(false);
}

void SwapController::FinishSwap() {
    GameController->Session().SetSwapFlying(false);
    for (auto& cell : _cells)
        if (cell) SetDepth(*cell, 0);
    _cells.clear();
    GameController->Session().SetCheckPending(true);
    GameController->SaveLevelState();
    _check = StartCoroutine(CheckCoroutine());
}

Platform::Coroutine SwapController::CheckCoroutine() {
    co_await Platform::NextFrame();
    float countdown = CheckDelay;
    while (countdown > 0) {
        countdown -= Platform::Time::DeltaTime();
        co_await Platform::NextFrame();
    }
    GameController->Session().SetCheckPending(false);
    GameController->CheckSolution();
}

}  // namespace Game
