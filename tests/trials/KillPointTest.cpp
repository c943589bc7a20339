#include <gtest/gtest.h>

#include <set>

#include "trials/KillPoint.h"
#include "trials/SeedSequence.h"

namespace TrialsTests {
namespace {

using Trials::KillPoint;
using Trials::SeedSequence;

const std::vector<std::string> Phases = {"menu", "level", "swap", "swap", "solved", "next", "swap", "end"};

TEST(KillPoint, TheSameSeedDrawsTheSamePoint) {
    SeedSequence a(42), b(42), c(43);
    const KillPoint first = KillPoint::Draw(a, Phases), again = KillPoint::Draw(b, Phases),
                    other = KillPoint::Draw(c, Phases);
    EXPECT_EQ(first.Describe(), again.Describe());
    EXPECT_NE(first.Describe(), other.Describe());
}

TEST(KillPoint, EveryMarkerIsReachedAndTheOccurrenceCountsOnlyItsOwnPhase) {
    SeedSequence random(7);
    std::set<std::pair<std::string, int>> seen;
    for (int i = 0; i < 2000; ++i) {
        const KillPoint point = KillPoint::Draw(random, Phases);
        seen.insert({point.phase, point.occurrence});
    }
    const std::set<std::pair<std::string, int>> expected = {{"menu", 0},   {"level", 0}, {"swap", 0}, {"swap", 1},
                                                            {"solved", 0}, {"next", 0},  {"swap", 2}, {"end", 0}};
    EXPECT_EQ(seen, expected);
}

TEST(KillPoint, DelaysAfterAMarkerSpanMicrosecondsToTheLongestDelay) {
    SeedSequence random(11);
    int underTenMicroseconds = 0, overTenMilliseconds = 0;
    for (int i = 0; i < 4000; ++i) {
        const KillPoint point = KillPoint::Draw(random, Phases);
        if (point.writes > 0) continue;
        ASSERT_GE(point.delayMicroseconds, 1);
        ASSERT_LE(point.delayMicroseconds, KillPoint::MaxDelayMicroseconds);
        underTenMicroseconds += point.delayMicroseconds < 10;
        overTenMilliseconds += point.delayMicroseconds > 10'000;
    }
    // Spread over orders of magnitude: both ends get a fair share, not a sliver.
    EXPECT_GT(underTenMicroseconds, 200);
    EXPECT_GT(overTenMilliseconds, 400);
}

TEST(KillPoint, AboutHalfTheKillsFollowAWriteToTheStoreClosely) {
    SeedSequence random(5);
    int afterWrites = 0;
    std::set<int> counts;
    for (int i = 0; i < 2000; ++i) {
        const KillPoint point = KillPoint::Draw(random, Phases);
        if (point.writes == 0) continue;
        ++afterWrites;
        counts.insert(point.writes);
        ASSERT_GE(point.delayMicroseconds, 0);
        ASSERT_LE(point.delayMicroseconds, KillPoint::MaxDelayAfterWriteMicroseconds);
    }
    EXPECT_GT(afterWrites, 800);
    EXPECT_LT(afterWrites, 1200);
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(KillPoint::MaxWrites));
    EXPECT_EQ(*counts.begin(), 1);
}

TEST(KillPoint, AScriptWithoutMarkersHasNoKillPoint) {
    SeedSequence random(1);
    EXPECT_THROW(KillPoint::Draw(random, {}), std::invalid_argument);
}

TEST(SeedSequence, BetweenStaysInItsRangeAndCoversIt) {
    SeedSequence random(3);
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 500; ++i) {
        const auto value = random.Between(4, 9);
        ASSERT_GE(value, 4u);
        ASSERT_LE(value, 9u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace TrialsTests
