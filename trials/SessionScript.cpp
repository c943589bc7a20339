#include "trials/SessionScript.h"

#include <stdexcept>

#include "levels/LevelPackLoader.h"
#include "levels/LevelPacks.h"
#include "levels/TutorialLevels.h"
#include "menus/MainMenuController.h"
#include "play/LevelState.h"
#include "progress/HintCountManager.h"

namespace Trials {

namespace {

constexpr const char* MarkerPrefix = "phase ";
// Seconds of game time: a screen change, the board's entrance, a swap's flight plus the frame and
// the pause before the solution check, the finger's move in the tutorial, a hint's swap.
constexpr double SceneSeconds = 1.0;
constexpr double EntranceSeconds = 2.0;
constexpr double SwapSeconds = 0.7;
constexpr double FingerSeconds = 1.2;
constexpr double HintSeconds = 1.5;
constexpr double SolveSettleSeconds = 0.5;
// The tutorial of the first level points at these cells, in this order.
const std::vector<Swap> TutorialTaps = {{{1, -1}, {-1, 0}}, {{0, -1}, {1, -1}}};
// The tutorial of the second level has this cell selected for its free hint.
constexpr Position TutorialHintCell = {1, -1};

bool IsTutorialLevel(const Engine::LevelPack::LevelPack& pack, int level) {
    return Engine::LevelPack::TutorialLevels::Contains(pack.Id, level);
}

Engine::LevelPack::LevelPack PackById(const std::string& id) {
    for (const auto& pack : Engine::LevelPack::LevelPacks::GetLevelPacks())
        if (pack.Id == id) return pack;
    throw std::invalid_argument("no pack " + id);
}

int FirstUnsolved(const StoreSnapshot& store, const Engine::LevelPack::LevelPack& pack) {
    for (int level = 1; level <= pack.Levels; ++level)
        if (!store.IsSolved(pack.Id, level)) return level;
    throw std::runtime_error("every level of " + pack.Id + " is solved: nothing left to play");
}

std::string Format(double seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string LevelDetail(const Engine::LevelPack::LevelPack& pack, int level) {
    return pack.Id + " " + std::to_string(level);
}

}  // namespace

LevelEntry SessionScript::EntryFor(const StoreSnapshot& store) {
    const auto& saved = store.saveState;
    const auto label = saved ? MainMenu::MainMenuController::SavedLevelLabel(*saved) : std::nullopt;
    if (!label) {
        LevelEntry entry{Engine::LevelPack::LevelPacks::GetLevelPacks().front(), 0, "Play", true, {}, false};
        entry.level = FirstUnsolved(store, entry.pack);
        entry.board = Engine::LevelPack::LevelPackLoader::Load(entry.pack.Id, entry.level - 1);
        return entry;
    }
    LevelEntry entry{PackById(saved->LevelPackId), saved->Level, *label, false, {}, false};
    entry.board = Engine::LevelPack::LevelPackLoader::Load(entry.pack.Id, entry.level - 1);
    if (!saved->Hexes.empty() && !IsTutorialLevel(entry.pack, entry.level))
        if (const auto restored = Game::Play::LevelState::Restored(entry.board, *saved)) {
            entry.board = restored->LaidOut(entry.board);
            entry.restored = true;
        }
    return entry;
}

SessionScript SessionScript::Play(const StoreSnapshot& store) {
    SessionScript script;
    const LevelEntry entry = EntryFor(store);
    int hints = store.hintCount + (store.timesRun == 0 ? Engine::HintCountManager::FirstRunHints : 0);
    script.Mark("menu");
    script.Wait(SceneSeconds);
    script.Enter(entry);
    script.Solve(entry.pack, entry.level, BoardModel(entry.board), hints);
    if (entry.level < entry.pack.Levels) {
        script.Line("tap-text Next");
        script.Mark("next", LevelDetail(entry.pack, entry.level + 1));
        script.Wait(EntranceSeconds);
        const int next = entry.level + 1;
        script.Solve(entry.pack, next, BoardModel(Engine::LevelPack::LevelPackLoader::Load(entry.pack.Id, next - 1)),
                     hints);
    }
    script.Mark("end");
    script.Wait(SceneSeconds);
    script.Line("quit");
    return script;
}

SessionScript SessionScript::Resume(const StoreSnapshot& store, const std::filesystem::path& screenshot) {
    SessionScript script;
    const LevelEntry entry = EntryFor(store);
    script.Wait(SceneSeconds);
    script.Line("tap-text " + entry.buttonLabel);
    script.Wait(EntranceSeconds);
    script.Line("screenshot " + screenshot.string());
    script.Line("frames 2");
    script.Line("quit");
    return script;
}

std::string SessionScript::PhaseOf(const std::string& line) {
    if (!line.starts_with(MarkerPrefix)) return "";
    const std::string rest = line.substr(std::string(MarkerPrefix).size());
    return rest.substr(0, rest.find(' '));
}

void SessionScript::Line(const std::string& line) { _text += line + "\n"; }

void SessionScript::Mark(const std::string& phase, const std::string& detail) {
    Line("echo " + std::string(MarkerPrefix) + phase + (detail.empty() ? "" : " " + detail));
    _phases.push_back(phase);
}

void SessionScript::Wait(double seconds) { Line("wait " + Format(seconds)); }

void SessionScript::TapHex(Position position) {
    Line("tap-hex " + std::to_string(position.first) + " " + std::to_string(position.second));
}

void SessionScript::Enter(const LevelEntry& entry) {
    Line("tap-text " + entry.buttonLabel);
    if (entry.throughLevelMenu) {
        Mark("levelmenu");
        Wait(SceneSeconds);
        Line("tap-text " + entry.pack.Name);
        Wait(SceneSeconds);
        Line("tap-text " + std::to_string(entry.level));
    }
    Mark("level", LevelDetail(entry.pack, entry.level) + (entry.restored ? " resumed" : ""));
    Wait(EntranceSeconds);
}

void SessionScript::Solve(const Engine::LevelPack::LevelPack& pack, int level, BoardModel board, int& hints) {
    if (IsTutorialLevel(pack, level) && level == Engine::LevelPack::TutorialLevels::First) {
        TutorialSwaps(board);
    } else {
        if (IsTutorialLevel(pack, level)) {
            Hint(board, TutorialHintCell, false);
        } else if (const auto outOfPlace = board.FirstOutOfPlace(); outOfPlace && hints > 0) {
            Hint(board, *outOfPlace, true);
            --hints;
        }
        Swaps(board, board.SolvingSwaps(), false);
    }
    if (!board.IsSolved()) throw std::logic_error("the planned taps leave " + LevelDetail(pack, level) + " unsolved");
    Wait(SolveSettleSeconds);
    Mark("solved", LevelDetail(pack, level));
}

void SessionScript::TutorialSwaps(BoardModel& board) { Swaps(board, TutorialTaps, true); }

void SessionScript::Hint(BoardModel& board, Position selected, bool paid) {
    TapHex(selected);
    Wait(paid ? 0.3 : FingerSeconds);
    Mark("hint", paid ? "paid" : "free");
    Line("tap-object HintButton");
    Wait(HintSeconds);
    Mark("hinted", paid ? "paid" : "free");
    board.ApplyHint(selected);
}

void SessionScript::Swaps(BoardModel& board, const std::vector<Swap>& swaps, bool guided) {
    for (const Swap& swap : swaps) {
        Mark("swap");
        TapHex(swap.first);
        // The tutorial's finger moves on after each touch; the next touch waits for it.
        if (guided) Wait(FingerSeconds);
        TapHex(swap.second);
        Wait(guided ? FingerSeconds : SwapSeconds);
        board.Apply(swap);
    }
}

}  // namespace Trials
