#pragma once

#include <vector>

#include "levelgen/lib/Steps.h"

namespace LevelGen {

// Splits a directed multigraph in which every vertex has as many edges in as out into as many
// edge-disjoint cycles as possible; exact. Three steps lose nothing and shrink the graph: a
// loop is a cycle of its own, an edge and its reverse make a cycle of their own, and a vertex
// with one edge in and one out joins them into one. What is left is searched: some cycle holds
// a chosen edge, so branching on every simple cycle through it finds the best split, with the
// best of each remaining graph kept and at most a third of the edges as cycles for a bound.
class CyclePacking {
public:
    struct Edge {
        int From = 0;
        int To = 0;
    };

    // Each cycle lists edge indices in walking order: an edge's To is the next edge's From,
    // the last edge's To the first one's From. Throws std::invalid_argument when a vertex has
    // more edges in than out, or a vertex is negative.
    static std::vector<std::vector<int>> MostCycles(const std::vector<Edge>& edges);
    // The same split, pausing between the steps of its search: on a few boards it branches for
    // milliseconds.
    static Steps<std::vector<std::vector<int>>> Packing(std::vector<Edge> edges);
};

}  // namespace LevelGen
