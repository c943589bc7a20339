#pragma once

#include <string>
#include <vector>

namespace LevelGen {

// What each pack holds: its catalog entry, the range of board sizes it covers from its first
// level to its last, and how many locked anchor cells a level may need to be unique.
struct PackPlan {
    int Index = 0;
    std::string Id;
    std::string Name;
    int LevelCount = 100;
    int MinCells = 0;
    int MaxCells = 0;
    int MaxLocks = 0;

    // The five packs, Tiny to Huge.
    static std::vector<PackPlan> All();
    // The board size aimed at for a slot (0-based), rising through the pack.
    int CellsForSlot(int slot) const;
    // Paths grow in number with the board: one on the smallest boards, four from 14 cells.
    static int PathCountFor(int cells);
};

}
