#pragma once

#include <vector>

#include "hex/HexPosition.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Ref.h"

namespace Game {

class GameController;
class HexCell;
class HexGrid;

// Shows the level session's moves: cells take the places the session's board now gives them at
// once, then fly there; when they have landed the board is stored and, a beat later, checked.
// It tells the session while cells fly and while their check is pending.
class SwapController : public Platform::Component {
public:
    static constexpr float SwapSeconds = 0.5f;
    static constexpr float CheckDelay = 0.1f;
    // While flying the second cell is drawn over the first, both over the resting cells.
    static constexpr float FirstCellDepth = -2;
    static constexpr float SecondCellDepth = -3;

    // Configured.
    Platform::Ref<Game::GameController> GameController;
    Platform::Ref<Game::HexGrid> HexGrid;

    // After the session swapped two cells: each flies to the other's place. The same cell twice
    // leaves it in place and only drops its selected look; no flight holds up the next touch.
    void Swap(HexCell& cell1, HexCell& cell2);
    // After the session moved many cells at once, as one swap: every cell that no longer stands
    // where the session has it flies there for as long as a swap, and their landing is stored and
    // checked like a swap's.
    void Rearrange();
    // A selected cell that does not fly settles back on the board: its selected look goes and it
    // rests at depth 0 again.
    static void PutDown(HexCell& cell);

private:
    HexUtils::HexPosition PlaceOf(const HexCell& cell) const;
    void PutDownAtOnce(HexCell& cell);
    void BeginFlight();
    void FinishSwap();
    Platform::Coroutine CheckCoroutine();
    static void SetDepth(HexCell& cell, float depth);

    std::vector<Platform::Ref<HexCell>> _cells;
    Platform::CoroutineHandle _check;
};

}  // namespace Game
