#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "hex/HexPosition.h"
#include "play/LevelState.h"

namespace Game::Play {

// One level's life in play: its board, the player's swaps that undo can take back, the count
// against the par, and the one answer to whether the player may act now. The scene's
// components change it by the player's moves and tell it what they are busy with; they draw
// what it holds. Hints are neither counted nor undone: undo stops at the latest one.
class LevelSession {
public:
    LevelSession();

    // What outside the level keeps the player from acting (a dialog or an ad on top).
    void BlockWhile(std::function<bool()> blocked) { _blocked = std::move(blocked); }

    // A level begins on `state`. `storedSwaps` is the count a resumed level kept; none counts
    // from 0 with the count unknown, so no perfect mark can be earned until a restart. `par`
    // is none where the level has none.
    void Start(LevelState state, std::optional<int> par, std::optional<int> storedSwaps);
    bool Started() const { return _state.has_value(); }
    const LevelState& State() const { return *_state; }

    // A swap the player asked for: counted, and the next to be taken back. The same cell twice
    // is no swap.
    void Swap(std::size_t first, std::size_t second);
    // A swap that is not the player's (a recording's script): neither counted nor taken back.
    void Move(std::size_t first, std::size_t second);
    // Takes the latest swap back; the two cells that trade places again, none when nothing is
    // left to take back.
    std::optional<std::pair<std::size_t, std::size_t>> Undo();
    // A hint on the cell `selected` (see LevelState::Hinted): the cell it locked; none, and
    // nothing changed, where no cell belongs where `selected` stands.
    std::optional<std::size_t> Hint(std::size_t selected);
    // From the file layout on the count is exact again.
    void Restart();

    int Swaps() const { return _swaps; }
    bool SwapsKnown() const { return _swapsKnown; }
    std::optional<int> Par() const { return _par; }
    // Within the par, with a count that is known and no hint used on the board.
    bool SolvedPerfectly() const;

    // What the scene is busy with. A swap flies from its start until its cells land; its check
    // is pending from the landing until it has run; a hint is applied from its press until it
    // is stored; a level is finished from its solve until the next one starts.
    void SetSwapFlying(bool flying) { _swapFlying = flying; }
    void SetCheckPending(bool pending) { _checkPending = pending; }
    void SetApplyingHint(bool applying) { _applyingHint = applying; }
    void Finish() { _finished = true; }
    // A tutorial guides the level: only its steps are taken.
    void SetGuided(bool guided) { _guided = guided; }
    bool SwapFlying() const { return _swapFlying; }
    bool CheckPending() const { return _checkPending; }
    bool ApplyingHint() const { return _applyingHint; }
    bool Finished() const { return _finished; }

    // A level started, nothing on top, no cells flying, no hint being applied (its cell stays
    // selected until it is locked and stored, so a touch or a second hint would act on that
    // cell), and the level not finished. Touches and hints ask this.
    bool PlayerMayAct() const;
    // Besides: no check under way, which could still finish the level, and no tutorial guiding.
    // Undo and restart ask this.
    bool MayTakeBack() const;
    bool CanUndo() const { return MayTakeBack() && !_history.empty(); }

private:
    std::optional<LevelState> _state;
    // The positions a player swap left its two cells on, latest last.
    std::vector<std::pair<HexUtils::HexPosition, HexUtils::HexPosition>> _history;
    int _swaps = 0;
    bool _swapsKnown = true;
    std::optional<int> _par;
    std::function<bool()> _blocked;
    bool _swapFlying = false;
    bool _checkPending = false;
    bool _applyingHint = false;
    bool _finished = false;
    bool _guided = false;
};

}  // namespace Game::Play
