#include "levelgen/lib/PackPlan.h"

#include "levels/LevelPacks.h"

#include <stdexcept>

namespace LevelGen {

std::vector<PackPlan> PackPlan::All()
{
    struct Sizes {
        int MinCells;
        int MaxCells;
        int MaxLocks;
    };
    // Huge ends where a hex is still about 9 mm wide on a phone (see TouchLayout).
    const std::vector<Sizes> sizes{{4, 10, 1}, {11, 20, 2}, {21, 36, 3}, {37, 60, 4}, {61, 100, 6}};
    const auto catalog = Engine::LevelPack::LevelPacks::GetLevelPacks();
    if (catalog.size() != sizes.size()) {
        throw std::logic_error("the catalog does not list five packs");
    }
    std::vector<PackPlan> plans;
    for (std::size_t index = 0; index < catalog.size(); ++index) {
        plans.push_back({static_cast<int>(index), catalog[index].Id, catalog[index].Name, catalog[index].Levels,
            sizes[index].MinCells, sizes[index].MaxCells, sizes[index].MaxLocks});
    }
    return plans;
}

int PackPlan::CellsForSlot(int slot) const
{
    return MinCells + (MaxCells - MinCells) * slot / (LevelCount - 1);
}

int PackPlan::PathCountFor(int cells)
{
    if (cells <= 5) {
        return 1;
    }
    if (cells <= 8) {
        return 2;
    }
    return cells <= 13 ? 3 : 4;
}

}
