#include <gtest/gtest.h>

#include <vector>

#include "hex/EdgeRule.h"
#include "hex/EdgeUtils.h"
#include "levelgen/lib/EdgeValues.h"
#include "levelgen/lib/HexBoard.h"
#include "levelgen/lib/Rng.h"
#include "levelgen/lib/ShapeCatalog.h"

namespace LevelGen {
namespace {

using Game::Solution::EdgeRule;
using Game::Solution::EdgeSignature;

// Signatures over a few path numbers, large ones among them, with bare edges: many kinds meet
// and many do not.
std::vector<EdgeSignature> RandomKinds(Rng& rng, int count) {
    const std::vector<int> paths{0, 3, 1'000'000'007};
    std::vector<EdgeSignature> kinds;
    for (int kind = 0; kind < count; ++kind) {
        EdgeSignature signature;
        for (int edge = 0; edge < 6; ++edge) {
            if (rng.Chance(60)) {
                signature.SetPath(edge, paths[static_cast<std::size_t>(rng.Below(3))]);
            }
        }
        kinds.push_back(signature);
    }
    return kinds;
}

bool MeetByTheRule(const EdgeSignature& a, int edge, const EdgeSignature& b) {
    return EdgeRule::IsEdgeMet(a, edge, &b) &&
           EdgeRule::IsEdgeMet(b, Game::HexUtils::EdgeUtils::GetOppositeEdge(edge), &a);
}

TEST(EdgeValuesTest, KindsMeetAcrossAnEdgeExactlyWhenTheGamesRuleAcceptsBothSides) {
    Rng rng(11);
    const std::vector<EdgeSignature> kinds = RandomKinds(rng, 90);
    const EdgeValues values(kinds);
    int meetings = 0;
    for (int a = 0; a < 90; ++a) {
        for (int edge = 0; edge < 6; ++edge) {
            const TypeSet meeting = values.Meeting(TypeSet::Single(a), edge);
            EXPECT_EQ(values.Meeting(a, edge), meeting);
            for (int b = 0; b < 90; ++b) {
                const bool met = MeetByTheRule(kinds[a], edge, kinds[b]);
                EXPECT_EQ(meeting.Contains(b), met) << a << " and " << b << " across edge " << edge;
                meetings += met ? 1 : 0;
            }
        }
    }
    EXPECT_GT(meetings, 90 * 6 * 90 / 10) << "the table must hold meetings as well as misses";
}

TEST(EdgeValuesTest, WhatMeetsASetIsWhatMeetsAnyOfItsMembers) {
    Rng rng(5);
    const std::vector<EdgeSignature> kinds = RandomKinds(rng, 70);
    const EdgeValues values(kinds);
    for (int trial = 0; trial < 50; ++trial) {
        TypeSet set;
        TypeSet expected;
        const int edge = rng.Below(6);
        for (int kind = 0; kind < 70; ++kind) {
            if (rng.Chance(trial % 5 * 10)) {
                set.Add(kind);
                expected |= values.Meeting(kind, edge);
            }
        }
        EXPECT_EQ(values.Meeting(set, edge), expected) << "trial " << trial;
    }
}

TEST(EdgeValuesTest, OnlyKindsWithNoLineOffTheBoardStayOnItsRim) {
    Rng rng(8);
    const std::vector<EdgeSignature> kinds = RandomKinds(rng, 40);
    const EdgeValues values(kinds);
    const HexBoard board(ShapeCatalog::Hexagon(1));
    for (int cell = 0; cell < board.Size(); ++cell) {
        const TypeSet onBoard = values.OnBoardAt(board, cell);
        for (int kind = 0; kind < 40; ++kind) {
            bool fits = true;
            for (int edge = 0; edge < 6; ++edge) {
                fits = fits && (board.Neighbour(cell, edge) != HexBoard::Outside ||
                                EdgeRule::IsEdgeMet(kinds[kind], edge, nullptr));
            }
            EXPECT_EQ(onBoard.Contains(kind), fits) << "kind " << kind << " at cell " << cell;
        }
    }
}

}  // namespace
}  // namespace LevelGen
