#include "game/SwapController.h"

#include <utility>

#include "board/HexCell.h"
#include "game/GameController.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/anim/Tween.h"

namespace Game {

void SwapController::SetDepth(HexCell& cell, float depth) {
    Platform::Transform& transform = cell.GetTransform();
    const Platform::Vector3 position = transform.Position();
    transform.SetPosition({position.x, position.y, depth});
}

void SwapController::Swap(HexCell& cell1, HexCell& cell2) {
    _cell1 = cell1;
    _cell2 = cell2;
    SetDepth(cell2, SecondCellDepth);
    const Platform::Vector3 p1 = cell1.GetTransform().Position();
    const Platform::Vector3 p2 = cell2.GetTransform().Position();
    std::swap(cell1.HexCoords, cell2.HexCoords);
    Platform::Tween::Move(cell1.GetTransform(), {p2.x, p2.y, FirstCellDepth}, SwapSeconds);
    Platform::Tween::Move(cell2.GetTransform(), {p1.x, p1.y, SecondCellDepth}, SwapSeconds).OnComplete([this] {
        FinishSwap();
    });
    Swapping = true;
    cell1.StartUnselectedAnimation();
}

void SwapController::FinishSwap() {
    Swapping = false;
    if (_cell1) SetDepth(*_cell1, 0);
    if (_cell2) SetDepth(*_cell2, 0);
    _cell1.Reset();
    _cell2.Reset();
    if (GameController) GameController->SaveLevelState();
    StartCoroutine(CheckCoroutine());
}

Platform::Coroutine SwapController::CheckCoroutine() {
    co_await Platform::NextFrame();
    float countdown = CheckDelay;
    while (countdown > 0) {
        countdown -= Platform::Time::DeltaTime();
        co_await Platform::NextFrame();
    }
    if (GameController) GameController->CheckSolution();
}

}  // namespace Game
