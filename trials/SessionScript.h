#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "levels/Level.h"
#include "levels/LevelPack.h"
#include "trials/BoardModel.h"
#include "trials/StoreSnapshot.h"

namespace Trials {

// The level the main menu's start button leads to, and the board it will show.
struct LevelEntry {
    Engine::LevelPack::LevelPack pack;
    int level = 0;
    // "Tiny 3" for a saved level, "Play" (then the level menu) otherwise.
    std::string buttonLabel;
    bool throughLevelMenu = false;
    // The level as it will stand after the start: saved places applied when they are resumed.
    Engine::LevelPack::Level board;
    bool restored = false;
};

// An input script for the game, with "phase NAME ..." lines written to standard output before
// each step so that a program watching the run knows what the game is doing.
class SessionScript {
public:
    // Where the start button of the main menu leads with this store.
    static LevelEntry EntryFor(const StoreSnapshot& store);

    // From the main menu into a level, a hint where one can be had, swaps to the solve, the
    // next level and its swaps to the solve, then quit.
    static SessionScript Play(const StoreSnapshot& store);
    // Into the level the main menu offers, a screenshot, quit.
    static SessionScript Resume(const StoreSnapshot& store, const std::filesystem::path& screenshot);

    const std::string& Text() const { return _text; }
    // The phase names of the markers, in the order they come out.
    const std::vector<std::string>& Phases() const { return _phases; }

    // The phase a line of output marks, or "" when it is no marker.
    static std::string PhaseOf(const std::string& line);

private:
    void Line(const std::string& line);
    void Mark(const std::string& phase, const std::string& detail = "");
    void Wait(double seconds);
    void TapHex(Position position);
    void Enter(const LevelEntry& entry);
    // Plays one level from `board` to its solve; `hints` is what the player owns.
    void Solve(const Engine::LevelPack::LevelPack& pack, int level, BoardModel board, int& hints);
    void TutorialSwaps(BoardModel& board);
    void Hint(BoardModel& board, Position selected, bool paid);
    void Swaps(BoardModel& board, const std::vector<Swap>& swaps, bool guided);

    std::string _text;
    std::vector<std::string> _phases;
};

}  // namespace Trials
