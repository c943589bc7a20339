#include "levelgen/lib/PathGrower.h"

#include <algorithm>

namespace LevelGen {

namespace {

int Opposite(int edge) { return (edge + 3) % 6; }

}  // namespace

PathGrower::PathGrower(const HexBoard& board, Rng& rng) : _board(board), _rng(rng), _picture(board) {}

Steps<std::optional<PathPicture>> PathGrower::Grow(int pathCount, int coveragePercent, int minCoveragePercent,
                                                   int patiencePerCell) {
    // A growth step on a Huge board takes some microseconds.
    constexpr int pauseEvery = 64;
    _picture = PathPicture(_board);
    if (!PlantStubs(pathCount)) {
        co_return std::nullopt;
    }
    _tally = _picture.Count();
    const int wanted = (_board.SharedBorderCount() * coveragePercent + 99) / 100;
    int failures = 0;
    const int patience = patiencePerCell * _board.Size() + 200;
    for (int step = 1; failures < patience; ++step) {
        if (step % pauseEvery == 0) {
            co_yield Pause{};
        }
        const bool covered = _tally.UsedBorders() >= wanted && _tally.EmptyCells() == 0;
        if (covered && IsBalanced(pathCount)) {
            break;
        }
        const bool grown = _tally.EmptyCells() > 0 && _rng.Chance(60) ? CoverEmptyCell() : GrowStep(pathCount);
        failures = grown ? 0 : failures + 1;
    }
    const bool enough = _tally.UsedBorders() * 100 >= _board.SharedBorderCount() * minCoveragePercent;
    if (_tally.EmptyCells() > 0 || !enough || !IsBalanced(pathCount)) {
        co_return std::nullopt;
    }
    co_return _picture;
}

bool PathGrower::PlantStubs(int pathCount) {
    // Seeds anywhere but side by side: paths that start close wind through each other and cross.
    std::vector<int> seeds;
    for (int tries = 0; static_cast<int>(seeds.size()) < pathCount && tries < 100; ++tries) {
        const int cell = _rng.Below(_board.Size());
        const bool apart =
            std::all_of(seeds.begin(), seeds.end(), [&](int seed) { return _board.Distance(cell, seed) >= 2; });
        if (apart || tries >= 50) {
            seeds.push_back(cell);
        }
    }
    for (int path = 0; path < pathCount; ++path) {
        std::vector<int> edges{0, 1, 2, 3, 4, 5};
        _rng.Shuffle(edges);
        bool planted = false;
        for (int edge : edges) {
            const int seed = seeds[path];
            const int other = _board.Neighbour(seed, edge);
            if (!_picture.IsBorderFree(seed, edge) || !_picture.LinesAt(seed).empty() ||
                !_picture.LinesAt(other).empty()) {
                continue;
            }
            _picture.LinesAt(seed).push_back({path, edge, PictureLine::Centre});
            _picture.LinesAt(other).push_back({path, Opposite(edge), PictureLine::Centre});
            planted = true;
            break;
        }
        if (!planted) {
            return false;
        }
    }
    return true;
}

bool PathGrower::GrowStep(int pathCount) {
    const int path = ChoosePath(pathCount);
    if (_rng.Chance(30)) {
        const std::vector<int> ends = EndCells(path);
        return ExtendEnd(_rng.Pick(ends), -1);
    }
    std::vector<std::pair<int, int>> borders;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        for (const PictureLine& line : _picture.LinesAt(cell)) {
            if (line.Path != path) {
                continue;
            }
            for (int edge : {line.EdgeA, line.EdgeB}) {
                // Each border once: from the cell with the lower index.
                if (edge != PictureLine::Centre && _board.Neighbour(cell, edge) > cell) {
                    borders.push_back({cell, edge});
                }
            }
        }
    }
    if (borders.empty()) {
        return false;
    }
    const auto [cell, edge] = _rng.Pick(borders);
    const std::vector<Route> routes = RoutesAround(cell, edge);
    return !routes.empty() && ApplyDetour({cell, edge, _rng.Pick(routes)});
}

bool PathGrower::CoverEmptyCell() {
    std::vector<int> empty;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        if (_picture.LinesAt(cell).empty()) {
            empty.push_back(cell);
        }
    }
    const int target = _rng.Pick(empty);
    std::vector<Detour> detours;
    std::vector<int> endsBeside;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        if (_board.Distance(cell, target) > 2) {
            continue;
        }
        for (const PictureLine& line : _picture.LinesAt(cell)) {
            if (line.IsEnd() && _board.Distance(cell, target) == 1) {
                endsBeside.push_back(cell);
            }
        }
        for (int edge = 0; edge < 6; ++edge) {
            const int other = _board.Neighbour(cell, edge);
            if (other <= cell || _picture.LineOn(cell, edge) < 0) {
                continue;
            }
            for (const Route& route : RoutesAround(cell, edge)) {
                if (std::find(route.begin(), route.end(), target) != route.end()) {
                    detours.push_back({cell, edge, route});
                }
            }
        }
    }
    _rng.Shuffle(detours);
    _rng.Shuffle(endsBeside);
    for (int cell : endsBeside) {
        if (ExtendEnd(cell, target)) {
            return true;
        }
    }
    for (const Detour& detour : detours) {
        if (ApplyDetour(detour)) {
            return true;
        }
    }
    return false;
}

bool PathGrower::ExtendEnd(int cell, int towards) {
    std::vector<int> edges;
    for (int edge = 0; edge < 6; ++edge) {
        if (_picture.IsBorderFree(cell, edge) && (towards < 0 || _board.Neighbour(cell, edge) == towards)) {
            edges.push_back(edge);
        }
    }
    _rng.Shuffle(edges);
    for (int edge : edges) {
        const int next = _board.Neighbour(cell, edge);
        Touch(cell);
        Touch(next);
        for (PictureLine& line : _picture.LinesAt(cell)) {
            if (line.IsEnd()) {
                line.EdgeB = edge;
                _picture.LinesAt(next).push_back({line.Path, Opposite(edge), PictureLine::Centre});
                break;
            }
        }
        if (CommitIfClear()) {
            return true;
        }
    }
    return false;
}

bool PathGrower::ApplyDetour(const Detour& detour) {
    const int from = detour.Cell;
    const int to = _board.Neighbour(from, detour.Edge);
    std::vector<int> cells{from};
    cells.insert(cells.end(), detour.Via.begin(), detour.Via.end());
    cells.push_back(to);
    for (int cell : cells) {
        Touch(cell);
    }
    const int path = _picture.LinesAt(from)[_picture.LineOn(from, detour.Edge)].Path;
    auto reroute = [&](int cell, int oldEdge, int newEdge) {
        PictureLine& line = _picture.LinesAt(cell)[_picture.LineOn(cell, oldEdge)];
        (line.EdgeA == oldEdge ? line.EdgeA : line.EdgeB) = newEdge;
    };
    reroute(from, detour.Edge, _board.EdgeTowards(from, cells[1]));
    reroute(to, Opposite(detour.Edge), _board.EdgeTowards(to, cells[cells.size() - 2]));
    for (std::size_t step = 1; step + 1 < cells.size(); ++step) {
        const int cell = cells[step];
        _picture.LinesAt(cell).push_back(
            {path, _board.EdgeTowards(cell, cells[step - 1]), _board.EdgeTowards(cell, cells[step + 1])});
    }
    return CommitIfClear();
}

std::vector<PathGrower::Route> PathGrower::RoutesAround(int cell, int edge) const {
    const int to = _board.Neighbour(cell, edge);
    std::vector<Route> routes;
    for (int first = 0; first < 6; ++first) {
        const int via = _board.Neighbour(cell, first);
        if (first == edge || !_picture.IsBorderFree(cell, first)) {
            continue;
        }
        const int closing = _board.EdgeTowards(via, to);
        if (closing >= 0 && _picture.IsBorderFree(via, closing)) {
            routes.push_back({via});
        }
        for (int second = 0; second < 6; ++second) {
            const int next = _board.Neighbour(via, second);
            if (next == HexBoard::Outside || next == cell || next == to || !_picture.IsBorderFree(via, second)) {
                continue;
            }
            const int last = _board.EdgeTowards(next, to);
            if (last >= 0 && _picture.IsBorderFree(next, last)) {
                routes.push_back({via, next});
            }
        }
    }
    return routes;
}

std::vector<int> PathGrower::EndCells(int path) const {
    std::vector<int> cells;
    for (int cell = 0; cell < _board.Size(); ++cell) {
        for (const PictureLine& line : _picture.LinesAt(cell)) {
            if (line.Path == path && line.IsEnd()) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

int PathGrower::ChoosePath(int pathCount) {
    if (_rng.Chance(40)) {
        return _rng.Below(pathCount);
    }
    int shortest = 0;
    for (int path = 1; path < pathCount; ++path) {
        if (_tally.BordersOfPath(path) < _tally.BordersOfPath(shortest)) {
            shortest = path;
        }
    }
    return shortest;
}

bool PathGrower::IsBalanced(int pathCount) const {
    // No path much shorter than its share: every colour has to be a real path.
    const int share = _tally.UsedBorders() / pathCount;
    for (int path = 0; path < pathCount; ++path) {
        if (_tally.BordersOfPath(path) * 5 < share * 3) {
            return false;
        }
    }
    return true;
}

void PathGrower::Touch(int cell) {
    for (const auto& [touched, lines] : _touched) {
        if (touched == cell) {
            return;
        }
    }
    _touched.push_back({cell, _picture.LinesAt(cell)});
    _tally.Add(_picture.LinesAt(cell), -1);
}

bool PathGrower::CommitIfClear() {
    const bool clear = std::all_of(_touched.begin(), _touched.end(),
                                   [&](const auto& touched) { return _picture.IsCellClear(touched.first); });
    for (auto& [cell, lines] : _touched) {
        if (!clear) {
            _picture.LinesAt(cell) = std::move(lines);
        }
        _tally.Add(_picture.LinesAt(cell), 1);
    }
    _touched.clear();
    return clear;
}

}  // namespace LevelGen
