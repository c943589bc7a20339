#include "levelgen/lib/PackPlan.h"

#include <algorithm>
#include <stdexcept>

#include "levelgen/lib/TouchLayout.h"
#include "levels/LevelPacks.h"

namespace LevelGen {

std::vector<PackPlan> PackPlan::All() {
    struct Sizes {
        int MinCells;
        int MaxCells;
        int MaxLocks;
        int BlobPercent;
        int BlobCompactness;
        float CellFloorAtMinCells;
        float CellFloorAtMaxCells;
        float MedianCellGoal;
    };
    constexpr float touch = TouchLayout::MinCellPixels;
    // Small boards come in few regular shapes: blobs, loose ones on the smallest, keep them varied.
    // From Medium on, the floors keep a board within about six columns (seven, eight on Huge)
    // and as many rows as the phone's height holds; Huge's largest still reach the touch limit.
    const std::vector<Sizes> sizes{{4, 10, 1, 100, 1, touch, touch, 0},
                                   {11, 20, 2, 50, 3, touch, touch, 0},
                                   {21, 36, 3, 40, 3, 68, 64, 0},
                                   {37, 60, 4, 40, 3, 63, 59, 60},
                                   {61, 100, 6, 50, 3, 58, 47, 52}};
    const auto catalog = Engine::LevelPack::LevelPacks::GetLevelPacks();
    if (catalog.size() != sizes.size()) {
        throw std::logic_error("the catalog does not list five packs");
    }
    std::vector<PackPlan> plans;
    for (std::size_t index = 0; index < catalog.size(); ++index) {
        // The first pack teaches the singles; the third technique comes with the second.
        const Technique deepest = index == 0 ? Technique::HiddenSingle : Technique::NothingFitsBeside;
        plans.push_back({static_cast<int>(index), catalog[index].Id, catalog[index].Name, catalog[index].Levels,
                         sizes[index].MinCells, sizes[index].MaxCells, sizes[index].MaxLocks, sizes[index].BlobPercent,
                         sizes[index].BlobCompactness, deepest, sizes[index].CellFloorAtMinCells,
                         sizes[index].CellFloorAtMaxCells, sizes[index].MedianCellGoal});
    }
    return plans;
}

int PackPlan::CellsForSlot(int slot) const { return MinCells + (MaxCells - MinCells) * slot / (LevelCount - 1); }

float PackPlan::MinCellPixels(int cells) const {
    const float along = std::clamp(
        static_cast<float>(cells - MinCells) / static_cast<float>(std::max(1, MaxCells - MinCells)), 0.0f, 1.0f);
    return std::max(TouchLayout::MinCellPixels,
                    CellFloorAtMinCells + (CellFloorAtMaxCells - CellFloorAtMinCells) * along);
}

std::pair<int, int> PackPlan::PathCountRange(int cells) {
    if (cells <= 5) {
        return {1, 1};
    }
    if (cells <= 8) {
        return {2, 2};
    }
    if (cells <= 13) {
        return {3, 3};
    }
    return cells <= 20 ? std::pair(4, 4) : std::pair(3, 4);
}

int PackPlan::PathCountFor(int cells, Rng& rng) {
    const auto [fewest, most] = PathCountRange(cells);
    return fewest == most ? fewest : rng.Between(fewest, most);
}

}  // namespace LevelGen
