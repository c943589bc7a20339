#include "play/LevelSession.h"

#include <algorithm>

namespace Game::Play {

LevelSession::LevelSession() : _blocked([] { return false; }) {}

void LevelSession::Start(LevelState state, std::optional<int> par, std::optional<int> storedSwaps) {
    _state = std::move(state);
    _history.clear();
    _par = par;
    _swapsKnown = storedSwaps.has_value();
    _swaps = storedSwaps.value_or(0);
    _finished = false;
}

void LevelSession::Swap(std::size_t first, std::size_t second) {
    if (first == second) return;
    Move(first, second);
    _history.push_back({_state->PositionOf(first), _state->PositionOf(second)});
    ++_swaps;
}

void LevelSession::Move(std::size_t first, std::size_t second) { _state = std::move(*_state).Swapped(first, second); }

std::optional<std::pair<std::size_t, std::size_t>> LevelSession::Undo() {
    if (_history.empty()) return std::nullopt;
    const auto [first, second] = _history.back();
    _history.pop_back();
    const std::optional<std::size_t> cell1 = _state->CellAt(first);
    const std::optional<std::size_t> cell2 = _state->CellAt(second);
    if (!cell1 || !cell2) return std::nullopt;
    _swaps = std::max(_swaps - 1, 0);
    Move(*cell1, *cell2);
    return std::pair{*cell1, *cell2};
}

std::optional<std::size_t> LevelSession::Hint(std::size_t selected) {
    const std::optional<std::size_t> target = _state->HintTarget(selected);
    if (!target) return std::nullopt;
    _state = _state->Hinted(selected);
    _history.clear();
    return target;
}

void LevelSession::Restart() {
    _state = _state->Restarted();
    _history.clear();
    _swapsKnown = true;
    _swaps = 0;
}

bool LevelSession::SolvedPerfectly() const {
    return Started() && _par && _swapsKnown && _swaps <= *_par && !_state->HasHintLock();
}

bool LevelSession::PlayerMayAct() const {
    return Started() && !_blocked() && !_swapFlying && !_applyingHint && !_finished;
}

bool LevelSession::MayTakeBack() const { return PlayerMayAct() && !_checkPending && !_guided; }

}  // namespace Game::Play
