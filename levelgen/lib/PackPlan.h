#pragma once

#include <string>
#include <vector>

#include "levelgen/lib/DeductionGrader.h"
#include "levelgen/lib/Rng.h"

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
    // How often a regular level's board is a grown blob rather than a regular shape, in percent.
    int BlobPercent = 20;
    int BlobCompactness = 3;
    // The deepest technique a level of the pack may need.
    Technique DeepestTechnique = Technique::NothingFitsBeside;
    // The smallest hex, flat side to flat side in pixels on the phone the packs are made for
    // (TouchLayout), that the pack's smallest and its largest boards may show; sizes between
    // take a share of each. Above the touch limit, they keep boards upright on an upright phone.
    float CellFloorAtMinCells = 0;
    float CellFloorAtMaxCells = 0;
    // What the median level of the pack must show at least, in the same pixels; 0: no goal.
    float MedianCellGoal = 0;

    // The five packs, Tiny to Huge.
    static std::vector<PackPlan> All();
    // The board size aimed at for a slot (0-based), rising through the pack.
    int CellsForSlot(int slot) const;
    // The smallest hex a board of this many cells may show, in the phone's pixels.
    float MinCellPixels(int cells) const;
    // Paths grow in number with the board: one on the smallest boards, four from 14 cells; from
    // 21 cells three or four, drawn. Draws nothing where the board size settles it.
    static int PathCountFor(int cells, Rng& rng);
    // The fewest and most paths a board of this size gets.
    static std::pair<int, int> PathCountRange(int cells);
};

}  // namespace LevelGen
