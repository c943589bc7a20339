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

TEST(KindTallyTest, CountsTakenDownOneByOneCompareKindByKind) {
    Rng rng(4);
    std::vector<int> counts(TypeSet::Capacity);
    std::vector<int> others(TypeSet::Capacity);
    for (int kind = 0; kind < TypeSet::Capacity; ++kind) {
        counts[kind] = rng.Below(kind % 3 == 0 ? 200 : 4);
        others[kind] = rng.Chance(50) ? counts[kind] : rng.Below(4);
    }
    KindTally tally = KindTally::FromCounts(counts);
    const KindTally other = KindTally::FromCounts(others);
    for (int removal = 0; removal < 300; ++removal) {
        const int kind = rng.Below(TypeSet::Capacity);
        if (counts[kind] > 0) {
            tally.Remove(kind);
            --counts[kind];
        }
    }
    const TypeSet equal = KindTally::Equal(tally, other);
    const TypeSet counted = tally.Counted();
    int matches = 0;
    for (int kind = 0; kind < TypeSet::Capacity; ++kind) {
        EXPECT_EQ(tally.Of(kind), counts[kind]) << "kind " << kind;
        EXPECT_EQ(equal.Contains(kind), counts[kind] == others[kind]) << "kind " << kind;
        EXPECT_EQ(counted.Contains(kind), counts[kind] > 0) << "kind " << kind;
        matches += counts[kind] == others[kind] ? 1 : 0;
    }
    EXPECT_GT(matches, 10);
    EXPECT_LT(matches, TypeSet::Capacity - 10);
}

TEST(KindTallyTest, RefusesCountsItCannotHold) {
    EXPECT_THROW(KindTally::FromCounts({1, 256}), std::length_error);
    EXPECT_THROW(KindTally::FromCounts({-1}), std::length_error);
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
