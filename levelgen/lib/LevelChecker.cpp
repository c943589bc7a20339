#include "levelgen/lib/LevelChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "levelgen/lib/BoardModel.h"
#include "levelgen/lib/HexBoard.h"
#include "levelgen/lib/TouchLayout.h"

namespace LevelGen {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Engine::LevelPack::Line;

namespace {

constexpr int Centre = -1;

bool IsEnd(const Line& line) { return line.StartingEdge == Centre || line.EndingEdge == Centre; }

int PresentEdge(const Line& line) { return line.StartingEdge == Centre ? line.EndingEdge : line.StartingEdge; }

int OtherEdge(const Line& line, int edge) { return line.StartingEdge == edge ? line.EndingEdge : line.StartingEdge; }

bool Reaches(const Line& line, int edge) { return line.StartingEdge == edge || line.EndingEdge == edge; }

int Turn(const Line& line) {
    const int apart = std::abs(line.StartingEdge - line.EndingEdge);
    return std::min(apart, 6 - apart);
}

std::string CellName(const Cell& cell) { return "cell " + std::to_string(cell.Id); }

std::vector<Game::HexUtils::HexPosition> Targets(const Level& level) {
    std::vector<Game::HexUtils::HexPosition> positions;
    for (const Cell& cell : level.Cells) {
        positions.push_back({cell.TargetX, cell.TargetY});
    }
    return positions;
}

void CheckPositions(const Level& level, std::vector<std::string>& problems) {
    std::set<int> ids;
    std::set<std::pair<int, int>> starts;
    std::set<std::pair<int, int>> targets;
    for (const Cell& cell : level.Cells) {
        if (!ids.insert(cell.Id).second) {
            problems.push_back("two cells have id " + std::to_string(cell.Id));
        }
        if (!starts.insert({cell.X, cell.Y}).second) {
            problems.push_back(CellName(cell) + " starts where another cell starts");
        }
        if (!targets.insert({cell.TargetX, cell.TargetY}).second) {
            problems.push_back(CellName(cell) + " belongs where another cell belongs");
        }
        if (cell.Locked && (cell.X != cell.TargetX || cell.Y != cell.TargetY)) {
            problems.push_back(CellName(cell) + " is locked off its target");
        }
    }
    if (starts != targets) {
        problems.push_back("the start positions are not the target positions");
    }
}

void CheckLines(const Cell& cell, std::vector<std::string>& problems) {
    const std::string name = CellName(cell);
    if (cell.Lines.empty()) {
        problems.push_back(name + " has no line");
    }
    std::set<int> layers;
    std::set<int> edges;
    int ends = 0;
    for (const Line& line : cell.Lines) {
        const bool inRange =
            line.StartingEdge >= Centre && line.StartingEdge < 6 && line.EndingEdge >= Centre && line.EndingEdge < 6;
        if (!inRange || line.StartingEdge == line.EndingEdge) {
            problems.push_back(name + " has a line with edges " + std::to_string(line.StartingEdge) + " and " +
                               std::to_string(line.EndingEdge));
            continue;
        }
        if (line.Number < 0 || line.Number > LevelChecker::MaxPathNumber) {
            problems.push_back(name + " has path number " + std::to_string(line.Number));
        }
        // Crossing lines must be stacked; distinct layers keep every pair of lines ordered.
        if (!layers.insert(line.Layer).second) {
            problems.push_back(name + " has two lines on layer " + std::to_string(line.Layer));
        }
        for (int edge : {line.StartingEdge, line.EndingEdge}) {
            if (edge != Centre && !edges.insert(edge).second) {
                problems.push_back(name + " has two lines on edge " + std::to_string(edge));
            }
        }
        ends += IsEnd(line) ? 1 : 0;
    }
    const bool clearEnd = std::all_of(cell.Lines.begin(), cell.Lines.end(),
                                      [](const Line& line) { return IsEnd(line) || Turn(line) == 1; });
    if (ends > 1 || (ends == 1 && !clearEnd)) {
        problems.push_back(name + " holds a path end that other lines crowd");
    }
}

void CheckSolution(const Level& level, std::vector<std::string>& problems) {
    Level solved = level;
    for (Cell& cell : solved.Cells) {
        cell.X = cell.TargetX;
        cell.Y = cell.TargetY;
    }
    if (!BoardModel(solved).IsSolved()) {
        problems.push_back("the solution rule rejects the target positions");
    }
    if (BoardModel(level).IsSolved()) {
        problems.push_back("the level is solved at its start positions");
    }
}

// Follows each path from one end; it must reach its other end through all of its lines.
void CheckPaths(const Level& level, std::vector<std::string>& problems) {
    const HexBoard board(Targets(level));
    std::vector<const Cell*> cellAt(board.Size());
    for (const Cell& cell : level.Cells) {
        cellAt[board.IndexOf({cell.TargetX, cell.TargetY})] = &cell;
    }
    std::map<int, int> linesOfPath;
    std::map<int, std::vector<int>> endsOfPath;
    for (int index = 0; index < board.Size(); ++index) {
        for (const Line& line : cellAt[index]->Lines) {
            ++linesOfPath[line.Number];
            if (IsEnd(line)) {
                endsOfPath[line.Number].push_back(index);
            }
        }
    }
    for (const auto& [path, lines] : linesOfPath) {
        const std::string name = "path " + std::to_string(path);
        const std::vector<int>& ends = endsOfPath[path];
        if (ends.size() != 2) {
            problems.push_back(name + " has " + std::to_string(ends.size()) + " ends instead of 2");
            continue;
        }
        int index = ends[0];
        int edge = -1;
        for (const Line& line : cellAt[index]->Lines) {
            if (line.Number == path && IsEnd(line)) {
                edge = PresentEdge(line);
            }
        }
        int walked = 1;
        bool finished = false;
        while (!finished && walked <= lines) {
            index = board.Neighbour(index, edge);
            if (index == HexBoard::Outside) {
                break;
            }
            const int facing = (edge + 3) % 6;
            const Line* next = nullptr;
            for (const Line& line : cellAt[index]->Lines) {
                if (line.Number == path && Reaches(line, facing)) {
                    next = &line;
                }
            }
            if (next == nullptr) {
                break;
            }
            ++walked;
            finished = IsEnd(*next);
            edge = OtherEdge(*next, facing);
        }
        if (!finished || walked != lines) {
            problems.push_back(name + " is not one open line between its two ends");
        }
    }
}

}  // namespace

std::vector<std::string> LevelChecker::Problems(const Level& level) {
    if (level.Cells.empty()) {
        return {"the level has no cells"};
    }
    std::vector<std::string> problems;
    CheckPositions(level, problems);
    for (const Cell& cell : level.Cells) {
        CheckLines(cell, problems);
    }
    if (!problems.empty()) {
        return problems;
    }
    CheckSolution(level, problems);
    if (problems.empty()) {
        CheckPaths(level, problems);
    }
    if (CoveragePercent(level) < MinCoveragePercent) {
        problems.push_back("only " + std::to_string(CoveragePercent(level)) + "% of the borders carry a line");
    }
    if (!TouchLayout::IsComfortable(Targets(level))) {
        problems.push_back("the hexes are too small to touch on a phone (" +
                           std::to_string(std::lround(TouchLayout::CellPixels(Targets(level)))) + " px, at least " +
                           std::to_string(std::lround(TouchLayout::MinCellPixels)) + ")");
    }
    const auto locked =
        std::count_if(level.Cells.begin(), level.Cells.end(), [](const Cell& cell) { return cell.Locked; });
    if (locked > MaxLockedCells(static_cast<int>(level.Cells.size()))) {
        problems.push_back(std::to_string(locked) + " cells locked, more than " + std::to_string(MaxLockedPercent) +
                           "%");
    }
    return problems;
}

int LevelChecker::CoveragePercent(const Level& level) {
    const HexBoard board(Targets(level));
    int edges = 0;
    for (const Cell& cell : level.Cells) {
        const int index = board.IndexOf({cell.TargetX, cell.TargetY});
        for (const Line& line : cell.Lines) {
            for (int edge : {line.StartingEdge, line.EndingEdge}) {
                edges += edge >= 0 && edge < 6 && board.Neighbour(index, edge) != HexBoard::Outside ? 1 : 0;
            }
        }
    }
    const int shared = board.SharedBorderCount();
    return shared == 0 ? 100 : edges * 100 / (2 * shared);
}

std::vector<int> LevelChecker::PathLengths(const Level& level) {
    std::vector<int> lengths(MaxPathNumber + 1, 0);
    for (const Cell& cell : level.Cells) {
        std::set<int> paths;
        for (const Line& line : cell.Lines) {
            paths.insert(line.Number);
        }
        for (int path : paths) {
            if (path >= 0 && path <= MaxPathNumber) {
                ++lengths[path];
            }
        }
    }
    return lengths;
}

}  // namespace LevelGen
