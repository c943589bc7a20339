#pragma once

#include <utility>
#include <vector>

#include "hex/HexPosition.h"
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

    using Move = std::pair<HexCell*, HexUtils::HexPosition>;

    // Configured.
    Platform::Ref<Game::GameController> GameController;

    // From the start of a swap until its cells have landed; no swap may start meanwhile.
    bool Swapping = false;

    // The same cell twice leaves it in place and only drops its selected look; no flight holds
    // up the next touch.
    void Swap(HexCell& cell1, HexCell& cell2);
    // Many cells at once, each to a new position, as one swap: the positions change at once, the
    // cells fly for as long as a swap, and their landing is stored and checked like a swap's.
    // The moves must leave every position held once, as they find it.
    void Rearrange(const std::vector<Move>& moves);
    // A selected cell that does not fly settles back on the board: its selected look goes and it
    // rests at depth 0 again.
    static void PutDown(HexCell& cell);
    // From the landing until the check after it has run. A swap that starts meanwhile drops
    // that check: its board is checked when its own cells have landed, not while they fly.
    bool CheckPending() const { return _checkPending; }

private:
    void PutDownAtOnce(HexCell& cell);
    void BeginFlight();
    void FinishSwap();
    Platform::Coroutine CheckCoroutine();
    static void SetDepth(HexCell& cell, float depth);

    std::vector<Platform::Ref<HexCell>> _cells;
    bool _checkPending = false;
    Platform::CoroutineHandle _check;
};

}  // namespace Game
