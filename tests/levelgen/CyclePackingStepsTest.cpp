#include <gtest/gtest.h>

#include <vector>

#include "levelgen/lib/CyclePacking.h"
#include "levelgen/lib/Rng.h"

namespace LevelGen {
namespace {

using Edge = CyclePacking::Edge;

// Random closed walks over a few vertices laid on one another: every vertex has as many edges in
// as out, and the walks cross so often that only a search finds the best split.
std::vector<Edge> TangledWalks(Rng& rng, int walks, int vertices) {
    std::vector<Edge> edges;
    for (int walk = 0; walk < walks; ++walk) {
        const int length = rng.Between(3, 6);
        std::vector<int> stops;
        for (int stop = 0; stop < length; ++stop) {
            stops.push_back(rng.Below(vertices));
        }
        for (int stop = 0; stop < length; ++stop) {
            edges.push_back(
                {stops[static_cast<std::size_t>(stop)], stops[static_cast<std::size_t>((stop + 1) % length)]});
        }
    }
    return edges;
}

int EdgeCount(const std::vector<std::vector<int>>& cycles) {
    int count = 0;
    for (const std::vector<int>& cycle : cycles) {
        count += static_cast<int>(cycle.size());
    }
    return count;
}

TEST(CyclePackingStepsTest, ASearchThatBranchesPausesAndSplitsAsTheWholeCallDoes) {
    Rng rng(17);
    int branched = 0;
    for (int trial = 0; trial < 20; ++trial) {
        const std::vector<Edge> edges = TangledWalks(rng, 8, 6);
        Steps<std::vector<std::vector<int>>> packing = CyclePacking::Packing(edges);
        int steps = 1;
        while (!packing.Resume()) {
            ++steps;
        }
        const std::vector<std::vector<int>> stepped = packing.Take();
        EXPECT_EQ(stepped, CyclePacking::MostCycles(edges)) << "trial " << trial;
        EXPECT_EQ(EdgeCount(stepped), static_cast<int>(edges.size())) << "trial " << trial;
        branched += steps > 1 ? 1 : 0;
    }
    EXPECT_GT(branched, 10) << "most tangles need a search, and a search pauses";
}

TEST(CyclePackingStepsTest, AGraphThatNeedsNoSearchIsSplitInOneStep) {
    // Two loops and a reversed pair: each split off without branching.
    Steps<std::vector<std::vector<int>>> packing = CyclePacking::Packing({{0, 0}, {1, 2}, {2, 1}, {3, 3}});
    EXPECT_TRUE(packing.Resume());
    EXPECT_EQ(packing.Take().size(), 3u);
}

TEST(CyclePackingStepsTest, AnUnbalancedGraphIsRefusedAtItsFirstStep) {
    Steps<std::vector<std::vector<int>>> packing = CyclePacking::Packing({{0, 1}, {1, 2}});
    EXPECT_THROW(packing.Resume(), std::invalid_argument);
}

}  // namespace
}  // namespace LevelGen
