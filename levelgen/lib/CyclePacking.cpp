#include "levelgen/lib/CyclePacking.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace LevelGen {

namespace {

// A run of the graph's edges through vertices that have no other way on, walked as one edge.
struct Chain {
    int From = 0;
    int To = 0;
    std::vector<int> Edges;
};

using Graph = std::vector<Chain>;
using Cycles = std::vector<std::vector<int>>;
using Key = std::vector<std::pair<int, int>>;

class Packer {
public:
    explicit Packer(int vertices) : _vertices(vertices) {}

    // Pauses before each branch it tries.
    Steps<int> Best(Graph graph);
    void Unfold(Graph graph, Cycles& cycles);

private:
    // The best split of one reduced graph: how many cycles, and the cycle through the branch
    // edge that gives them, as vertices in walking order.
    struct Choice {
        int Count = 0;
        std::vector<int> Route;
    };

    int Reduce(Graph& graph, Cycles* cycles) const;
    int TakeLoops(const Graph& graph, std::vector<bool>& used, Cycles* cycles) const;
    int TakeReversedPairs(const Graph& graph, std::vector<bool>& used, Cycles* cycles) const;
    bool JoinPassThroughs(Graph& graph, std::vector<bool>& used) const;
    std::vector<std::vector<int>> RoutesThrough(const Graph& graph, const Chain& first) const;
    static Graph Without(const Graph& graph, const std::vector<int>& route, std::vector<int>* walked);
    static Key KeyOf(const Graph& graph);

    int _vertices;
    std::map<Key, Choice> _best;
};

void Emit(Cycles* cycles, std::vector<int> edges) {
    if (cycles != nullptr) {
        cycles->push_back(std::move(edges));
    }
}

void Compact(Graph& graph, const std::vector<bool>& used) {
    Graph kept;
    for (std::size_t chain = 0; chain < graph.size(); ++chain) {
        if (!used[chain]) {
            kept.push_back(std::move(graph[chain]));
        }
    }
    graph = std::move(kept);
}

int Packer::TakeLoops(const Graph& graph, std::vector<bool>& used, Cycles* cycles) const {
    int found = 0;
    for (std::size_t chain = 0; chain < graph.size(); ++chain) {
        if (!used[chain] && graph[chain].From == graph[chain].To) {
            used[chain] = true;
            Emit(cycles, graph[chain].Edges);
            ++found;
        }
    }
    return found;
}

// Whatever split holds the two edges apart can trade them for the pair and one walk of the
// rest, which splits at least as far.
int Packer::TakeReversedPairs(const Graph& graph, std::vector<bool>& used, Cycles* cycles) const {
    std::map<std::pair<int, int>, std::vector<std::size_t>> open;
    int found = 0;
    for (std::size_t chain = 0; chain < graph.size(); ++chain) {
        if (used[chain]) {
            continue;
        }
        auto reverse = open.find({graph[chain].To, graph[chain].From});
        if (reverse != open.end() && !reverse->second.empty()) {
            const std::size_t partner = reverse->second.back();
            reverse->second.pop_back();
            used[chain] = used[partner] = true;
            std::vector<int> edges = graph[partner].Edges;
            edges.insert(edges.end(), graph[chain].Edges.begin(), graph[chain].Edges.end());
            Emit(cycles, std::move(edges));
            ++found;
        } else {
            open[{graph[chain].From, graph[chain].To}].push_back(chain);
        }
    }
    return found;
}

bool Packer::JoinPassThroughs(Graph& graph, std::vector<bool>& used) const {
    std::vector<std::vector<std::size_t>> in(_vertices);
    std::vector<std::vector<std::size_t>> out(_vertices);
    for (std::size_t chain = 0; chain < graph.size(); ++chain) {
        if (!used[chain]) {
            in[graph[chain].To].push_back(chain);
            out[graph[chain].From].push_back(chain);
        }
    }
    bool joined = false;
    for (int vertex = 0; vertex < _vertices; ++vertex) {
        if (in[vertex].size() != 1 || out[vertex].size() != 1 || in[vertex][0] == out[vertex][0]) {
            continue;
        }
        Chain& arriving = graph[in[vertex][0]];
        const std::size_t leavingIndex = out[vertex][0];
        Chain& leaving = graph[leavingIndex];
        arriving.To = leaving.To;
        arriving.Edges.insert(arriving.Edges.end(), leaving.Edges.begin(), leaving.Edges.end());
        used[leavingIndex] = true;
        std::replace(in[leaving.To].begin(), in[leaving.To].end(), leavingIndex, in[vertex][0]);
        in[vertex].clear();
        out[vertex].clear();
        joined = true;
    }
    return joined;
}

int Packer::Reduce(Graph& graph, Cycles* cycles) const {
    int found = 0;
    bool changed = true;
    while (changed) {
        std::vector<bool> used(graph.size(), false);
        const int taken = TakeLoops(graph, used, cycles) + TakeReversedPairs(graph, used, cycles);
        changed = JoinPassThroughs(graph, used) || taken > 0;
        found += taken;
        Compact(graph, used);
    }
    return found;
}

Key Packer::KeyOf(const Graph& graph) {
    Key key;
    for (const Chain& chain : graph) {
        key.emplace_back(chain.From, chain.To);
    }
    std::sort(key.begin(), key.end());
    return key;
}

// Every simple cycle that starts with `first`, shortest first, as its vertices.
std::vector<std::vector<int>> Packer::RoutesThrough(const Graph& graph, const Chain& first) const {
    std::vector<std::vector<int>> next(_vertices);
    for (const Chain& chain : graph) {
        next[chain.From].push_back(chain.To);
    }
    for (auto& targets : next) {
        std::sort(targets.begin(), targets.end());
        targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    }
    std::vector<std::vector<int>> routes;
    std::vector<int> route{first.From, first.To};
    std::vector<bool> onRoute(_vertices, false);
    onRoute[first.From] = onRoute[first.To] = true;
    auto extend = [&](auto& self) -> void {
        for (int target : next[route.back()]) {
            if (target == first.From) {
                routes.push_back(route);
            } else if (!onRoute[target]) {
                onRoute[target] = true;
                route.push_back(target);
                self(self);
                route.pop_back();
                onRoute[target] = false;
            }
        }
    };
    extend(extend);
    std::stable_sort(routes.begin(), routes.end(),
                     [](const std::vector<int>& a, const std::vector<int>& b) { return a.size() < b.size(); });
    return routes;
}

// The graph less one chain for each step of `route`; the steps' edges go to `walked`.
Graph Packer::Without(const Graph& graph, const std::vector<int>& route, std::vector<int>* walked) {
    std::vector<bool> used(graph.size(), false);
    for (std::size_t step = 0; step < route.size(); ++step) {
        const int from = route[step];
        const int to = route[(step + 1) % route.size()];
        for (std::size_t chain = 0; chain < graph.size(); ++chain) {
            if (!used[chain] && graph[chain].From == from && graph[chain].To == to) {
                used[chain] = true;
                if (walked != nullptr) {
                    walked->insert(walked->end(), graph[chain].Edges.begin(), graph[chain].Edges.end());
                }
                break;
            }
        }
    }
    Graph rest = graph;
    Compact(rest, used);
    return rest;
}

Steps<int> Packer::Best(Graph graph) {
    const int forced = Reduce(graph, nullptr);
    if (graph.empty()) {
        co_return forced;
    }
    const Key key = KeyOf(graph);
    if (const auto known = _best.find(key); known != _best.end()) {
        co_return forced + known->second.Count;
    }
    // Branch on an edge of the vertex with the fewest ways out.
    std::vector<int> outDegree(_vertices, 0);
    for (const Chain& chain : graph) {
        ++outDegree[chain.From];
    }
    const Chain* first = &graph.front();
    for (const Chain& chain : graph) {
        if (outDegree[chain.From] < outDegree[first->From]) {
            first = &chain;
        }
    }
    Choice choice{-1, {}};
    for (const std::vector<int>& route : RoutesThrough(graph, *first)) {
        Graph rest = Without(graph, route, nullptr);
        // No loops or reversed pairs are left, so every cycle of the rest takes three edges.
        if (1 + static_cast<int>(rest.size()) / 3 <= choice.Count) {
            continue;
        }
        co_yield Pause{};
        Steps<int> branch = Best(std::move(rest));
        while (!branch.Resume()) {
            co_yield Pause{};
        }
        const int count = 1 + branch.Take();
        if (count > choice.Count) {
            choice = {count, route};
        }
    }
    _best[key] = choice;
    co_return forced + choice.Count;
}

void Packer::Unfold(Graph graph, Cycles& cycles) {
    Reduce(graph, &cycles);
    if (graph.empty()) {
        return;
    }
    const Choice& choice = _best.at(KeyOf(graph));
    std::vector<int> walked;
    Graph rest = Without(graph, choice.Route, &walked);
    cycles.push_back(std::move(walked));
    Unfold(std::move(rest), cycles);
}

}  // namespace

std::vector<std::vector<int>> CyclePacking::MostCycles(const std::vector<Edge>& edges) {
    return Packing(edges).Finish();
}

Steps<std::vector<std::vector<int>>> CyclePacking::Packing(std::vector<Edge> edges) {
    int vertices = 0;
    for (const Edge& edge : edges) {
        if (edge.From < 0 || edge.To < 0) {
            throw std::invalid_argument("a cycle packing vertex is negative");
        }
        vertices = std::max({vertices, edge.From + 1, edge.To + 1});
    }
    std::vector<int> balance(vertices, 0);
    Graph graph;
    for (std::size_t index = 0; index < edges.size(); ++index) {
        ++balance[edges[index].From];
        --balance[edges[index].To];
        graph.push_back({edges[index].From, edges[index].To, {static_cast<int>(index)}});
    }
    if (std::any_of(balance.begin(), balance.end(), [](int difference) { return difference != 0; })) {
        throw std::invalid_argument("a vertex has more edges in than out");
    }
    Packer packer(vertices);
    Steps<int> searching = packer.Best(graph);
    while (!searching.Resume()) {
        co_yield Pause{};
    }
    Cycles cycles;
    packer.Unfold(std::move(graph), cycles);
    co_return cycles;
}

}  // namespace LevelGen
