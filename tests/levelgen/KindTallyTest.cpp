#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "levelgen/lib/KindTally.h"
#include "levelgen/lib/Rng.h"

namespace LevelGen {
namespace {

TEST(KindTallyTest, CountsTheSetsThatHoldEachKind) {
    Rng rng(21);
    // None, one, a board's worth and the most a tally holds; kinds on both words of a set.
    for (const int sets : {0, 1, 7, 99, 255}) {
        KindTally tally;
        std::vector<int> expected(TypeSet::Capacity, 0);
        for (int added = 0; added < sets; ++added) {
            TypeSet set;
            for (int kind = 0; kind < TypeSet::Capacity; ++kind) {
                // Kind 0 is in every set, so the largest count is reached.
                if (kind == 0 || rng.Chance(kind % 4 * 30)) {
                    set.Add(kind);
                    ++expected[kind];
                }
            }
            tally.Add(set);
        }
        for (int kind = 0; kind < TypeSet::Capacity; ++kind) {
            EXPECT_EQ(tally.Of(kind), expected[kind]) << sets << " sets, kind " << kind;
        }
    }
}

TEST(KindTallyTest, RefusesToCountPastItsLargestCount) {
    KindTally tally;
    for (int added = 0; added < 255; ++added) {
        tally.Add(TypeSet::Single(127));
    }
    tally.Add(TypeSet::Single(3));
    EXPECT_THROW(tally.Add(TypeSet::Single(127)), std::length_error);
}

}  // namespace
}  // namespace LevelGen
