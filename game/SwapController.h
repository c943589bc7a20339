#pragma once

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Ref.h"

namespace Game {

class GameController;
class HexCell;

// Swaps two cells: their board positions change at once, then both fly to each other's place;
// when they have landed the board is stored and, a beat later, checked.
class SwapController : public Platform::Component {
public:
    static constexpr float SwapSeconds = 0.5f;
    static constexpr float CheckDelay = 0.1f;
    // While flying the second cell is drawn over the first, both over the resting cells.
    static constexpr float FirstCellDepth = -2;
    static constexpr float SecondCellDepth = -3;

    // Configured.
    Platform::Ref<Game::GameController> GameController;

    // From the start of a swap until its cells have landed; no swap may start meanwhile.
    bool Swapping = false;

    // The same cell twice leaves it in place and only drops its selected look.
    void Swap(HexCell& cell1, HexCell& cell2);

private:
    void FinishSwap();
    Platform::Coroutine CheckCoroutine();
    static void SetDepth(HexCell& cell, float depth);

    Platform::Ref<HexCell> _cell1;
    Platform::Ref<HexCell> _cell2;
};

}  // namespace Game
