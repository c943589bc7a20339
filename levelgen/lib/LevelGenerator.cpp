#include "levelgen/lib/LevelGenerator.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "levelgen/lib/Difficulty.h"
#include "levelgen/lib/FixedScripts.h"
#include "levelgen/lib/GradeScale.h"
#include "levelgen/lib/HexBoard.h"
#include "levelgen/lib/LevelBoard.h"
#include "levelgen/lib/LevelChecker.h"
#include "levelgen/lib/LevelProof.h"
#include "levelgen/lib/PackGoals.h"
#include "levelgen/lib/PathGrower.h"
#include "levelgen/lib/Scrambler.h"
#include "levelgen/lib/ShapeCatalog.h"

namespace LevelGen {

using Engine::LevelPack::Cell;
using Engine::LevelPack::Level;
using Engine::LevelPack::Line;

namespace {

std::string Join(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += (text.empty() ? "" : "; ") + problem;
    }
    return text;
}

bool Contains(const std::vector<HexPosition>& positions, HexPosition position) {
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

// Positions a script needs to move: never locked.
std::vector<HexPosition> ScriptedPositions(LevelKind kind) {
    switch (kind) {
        case LevelKind::FirstTutorial:
            return {{-1, 0}, {0, -1}, {1, -1}, {0, 0}};
        case LevelKind::SecondTutorial:
            return {FixedScripts::TutorialHintPosition};
        case LevelKind::Trailer:
            return {};
        case LevelKind::Regular:
            return {};
    }
    return {};
}

std::vector<std::string> ScriptProblems(LevelKind kind, const Level& level) {
    switch (kind) {
        case LevelKind::FirstTutorial:
            return FixedScripts::FirstTutorialProblems(level);
        case LevelKind::SecondTutorial:
            return FixedScripts::SecondTutorialProblems(level);
        case LevelKind::Trailer:
            return FixedScripts::TrailerProblems(level);
        case LevelKind::Regular:
            return {};
    }
    return {};
}

// Where an anchor may help a person deduce the level: never on the tutorials, whose levels are
// fixed, nor on a position the trailer's steps move.
bool MayAnchorForDeduction(LevelKind kind, const Cell& cell) {
    const HexPosition position{cell.TargetX, cell.TargetY};
    const auto& trailer = FixedScripts::TrailerPositions;
    switch (kind) {
        case LevelKind::Regular:
            return !cell.Locked;
        case LevelKind::Trailer:
            return !cell.Locked && std::find(trailer.begin(), trailer.end(), position) == trailer.end();
        case LevelKind::FirstTutorial:
        case LevelKind::SecondTutorial:
            return false;
    }
    return false;
}

bool IsReasonable(const Grade& grade) { return grade.Solved && grade.CertainFirstMove; }

int PlacedCount(const Grade& grade) {
    return static_cast<int>(
        std::count_if(grade.Placed.begin(), grade.Placed.end(), [](const auto& placed) { return placed.has_value(); }));
}

// The grade an anchor should leave: one a person can work out, else one that gets furthest,
// and of those the hardest, so anchors take away no more than they must.
bool IsBetterAfterAnchor(const Grade& a, const Grade& b) {
    const auto key = [](const Grade& grade) {
        return std::tuple(IsReasonable(grade), PlacedCount(grade), grade.CertainFirstMove,
                          grade.Solved ? grade.Rank() : 0);
    };
    return key(a) > key(b);
}

// Cells in the order of their start positions, numbered in that order.
void NumberByStart(Level& level) {
    std::stable_sort(level.Cells.begin(), level.Cells.end(), [](const Cell& a, const Cell& b) {
        return std::pair(a.X + 2 * a.Y, a.X) < std::pair(b.X + 2 * b.Y, b.X);
    });
    for (std::size_t index = 0; index < level.Cells.size(); ++index) {
        level.Cells[index].Id = static_cast<std::int32_t>(index);
    }
}

// The boards that are not drawn, built outside the coroutine that takes them: built inside it,
// in co_returns of their own, the web build's compiler (clang 14) made the coroutine free memory
// it never had when it returned a drawn board.
std::optional<BoardShape> FixedShape(LevelKind kind) {
    switch (kind) {
        case LevelKind::FirstTutorial:
            return BoardShape{"tutorial", {{-1, 0}, {0, -1}, {1, -1}, {0, 0}}};
        case LevelKind::Trailer: {
            std::vector<HexPosition> positions = ShapeCatalog::Hexagon(2);
            positions.push_back({2, -3});
            positions.push_back({-2, -1});
            return BoardShape{"trailer hexagon", positions};
        }
        case LevelKind::SecondTutorial:
        case LevelKind::Regular:
            break;
    }
    return std::nullopt;
}

}  // namespace

LevelGenerator::LevelGenerator(const PackPlan& plan, std::uint64_t seed) : _plan(plan), _seed(seed) {}

GeneratedLevel LevelGenerator::Generate(const LevelRequest& request) const {
    std::map<std::string, int> retries;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        AttemptOutcome outcome = Attempting(request, attempt).Finish();
        if (std::optional<GeneratedLevel>& level = outcome.Level) {
            level->Attempts = attempt + 1;
            level->Slot = request.Slot;
            level->Retries = retries;
            return *level;
        }
        ++retries[outcome.RetryReason];
    }
    throw std::runtime_error(_plan.Id + " slot " + std::to_string(request.Slot + 1) + ": no level after " +
                             std::to_string(MaxAttempts) + " attempts");
}

Steps<LevelGenerator::AttemptOutcome> LevelGenerator::Attempting(LevelRequest request, int attempt) const {
    const auto fail = [](std::string reason) { return AttemptOutcome{std::nullopt, std::move(reason)}; };
    Rng rng(Rng::Mix(_seed, static_cast<std::uint64_t>(_plan.Index), static_cast<std::uint64_t>(request.Slot),
                     static_cast<std::uint64_t>(attempt)));
    // A level that keeps coming out too easy grows a little.
    const int cells = std::min(_plan.MaxCells, request.Cells + attempt / 20);
    Steps<BoardShape> shaping = ShapeFor(request, cells, rng);
    while (!shaping.Resume()) {
        co_yield Pause{};
    }
    const BoardShape shape = shaping.Take();
    const std::vector<HexPosition> required = ScriptedPositions(request.Kind);
    if (!std::all_of(required.begin(), required.end(), [&](HexPosition p) { return Contains(shape.Positions, p); })) {
        co_return fail("board lacks a scripted position");
    }
    const HexBoard board(shape.Positions);
    const int pathCount = PackPlan::PathCountFor(board.Size(), rng);
    PathGrower grower(board, rng);
    Steps<std::optional<PathPicture>> growing =
        grower.Grow(pathCount, rng.Between(65, 80), LevelChecker::MinCoveragePercent, request.GrowthPatience);
    while (!growing.Resume()) {
        co_yield Pause{};
    }
    const std::optional<PathPicture> picture = growing.Take();
    if (!picture) {
        co_return fail("paths did not cover the board");
    }
    co_yield Pause{};
    GeneratedLevel result;
    result.Shape = shape.Name;
    Level level = Draw(*picture, rng);
    std::string retryReason;
    {
        Steps<std::string> anchoring = AddAnchors(request, level, rng, result);
        while (!anchoring.Resume()) {
            co_yield Pause{};
        }
        retryReason = anchoring.Take();
    }
    if (retryReason.empty() && (request.Kind == LevelKind::Regular || request.Kind == LevelKind::Trailer)) {
        Steps<std::string> anchoring = AddDeductionAnchors(request, level, rng, result);
        while (!anchoring.Resume()) {
            co_yield Pause{};
        }
        retryReason = anchoring.Take();
    }
    if (!retryReason.empty()) {
        co_return fail(retryReason);
    }
    switch (request.Kind) {
        case LevelKind::FirstTutorial:
            Scrambler::ForFirstTutorial(level);
            break;
        case LevelKind::Trailer:
            Scrambler::ForTrailer(level, rng);
            break;
        case LevelKind::SecondTutorial:
            Scrambler::Shuffle(level, rng);
            break;
        case LevelKind::Regular:
            Scrambler::Shuffle(level, rng);
            Scrambler::LimitSwaps(level, PackGoals::MaxPar, rng);
            break;
    }
    NumberByStart(level);
    if (!ScriptProblems(request.Kind, level).empty()) {
        co_return fail("scripted moves did not fit");
    }
    const std::vector<std::string> problems = LevelChecker::Problems(level);
    if (!problems.empty()) {
        throw std::logic_error(_plan.Id + " slot " + std::to_string(request.Slot + 1) + ": " + Join(problems));
    }
    result.Difficulty = Difficulty::Of(level);
    if (result.Difficulty < request.MinDifficulty) {
        co_return fail("easier than the fixed levels before it");
    }
    result.CoveragePercent = LevelChecker::CoveragePercent(level);
    co_yield Pause{};
    result.Grade = DeductionGrader::Of(level);
    result.Level = std::move(level);
    co_return AttemptOutcome{std::move(result), {}};
}

Steps<BoardShape> LevelGenerator::ShapeFor(const LevelRequest& request, int cells, Rng& rng) const {
    if (std::optional<BoardShape> fixed = FixedShape(request.Kind)) {
        co_return std::move(*fixed);
    }
    // The second tutorial's level is fixed: it keeps the draws it was made with.
    Steps<BoardShape> picking = request.Kind == LevelKind::SecondTutorial
                                    ? ShapeCatalog::Pick(rng, cells, _plan.MinCells, _plan.MaxCells)
                                    : ShapeCatalog::Pick(rng, cells, _plan.MinCells, _plan.MaxCells, _plan.BlobPercent,
                                                         _plan.BlobCompactness, _plan.MinCellPixels(cells));
    while (!picking.Resume()) {
        co_yield Pause{};
    }
    co_return picking.Take();
}

Level LevelGenerator::Draw(const PathPicture& picture, Rng& rng) {
    // Paths take path numbers at random, so colours vary from level to level.
    std::vector<int> numbers{0, 1, 2, 3};
    rng.Shuffle(numbers);
    const HexBoard& board = picture.Board();
    Level level;
    for (int index = 0; index < board.Size(); ++index) {
        std::vector<PictureLine> lines = picture.LinesAt(index);
        // Crossings get a random over and under; a path end lies on top, so its point shows.
        rng.Shuffle(lines);
        std::stable_partition(lines.begin(), lines.end(), [](const PictureLine& line) { return !line.IsEnd(); });
        Cell cell;
        cell.X = cell.TargetX = board.PositionOf(index).x;
        cell.Y = cell.TargetY = board.PositionOf(index).y;
        for (std::size_t layer = 0; layer < lines.size(); ++layer) {
            const PictureLine& line = lines[layer];
            const bool flip = rng.Chance(50) && !line.IsEnd();
            cell.Lines.push_back(Line{numbers[line.Path], static_cast<std::int32_t>(layer),
                                      flip ? line.EdgeB : line.EdgeA, flip ? line.EdgeA : line.EdgeB});
        }
        level.Cells.push_back(std::move(cell));
    }
    return level;
}

Steps<std::string> LevelGenerator::AddAnchors(const LevelRequest& request, Level& level, Rng& rng,
                                              GeneratedLevel& result) const {
    const std::vector<HexPosition> scripted = ScriptedPositions(request.Kind);
    const bool mayLock = request.Kind == LevelKind::Regular || request.Kind == LevelKind::SecondTutorial;
    for (int locks = 0;; ++locks) {
        Steps<LevelProof::Outcome> proving = LevelProof::Proving(level, request.ProofNodeLimit);
        while (!proving.Resume()) {
            co_yield Pause{};
        }
        const LevelProof::Outcome proof = proving.Take();
        result.SolverNodes += proof.Nodes;
        if (proof.Unique) {
            result.Locks = locks;
            co_return std::string();
        }
        if (proof.Exhausted) {
            co_return "uniqueness not settled within the step limit";
        }
        if (!mayLock ||
            locks >= std::min(_plan.MaxLocks, LevelChecker::MaxLockedCells(static_cast<int>(level.Cells.size())))) {
            co_return "not unique within the anchors allowed";
        }
        // Lock one of the cells the second solution moves: that solution is gone, and the
        // anchor tends to rule out its neighbours too.
        std::vector<HexPosition> candidates;
        for (HexPosition position : proof.Differences) {
            if (!Contains(scripted, position)) {
                candidates.push_back(position);
            }
        }
        if (candidates.empty()) {
            co_return "not unique, and only scripted cells could anchor it";
        }
        const HexPosition anchor = rng.Pick(candidates);
        for (Cell& cell : level.Cells) {
            if (cell.TargetX == anchor.x && cell.TargetY == anchor.y) {
                cell.Locked = true;
            }
        }
    }
}

Steps<std::string> LevelGenerator::AddDeductionAnchors(const LevelRequest& request, Level& level, Rng& rng,
                                                       GeneratedLevel& result) const {
    const int cells = static_cast<int>(level.Cells.size());
    const int mostLocked = LevelChecker::MaxLockedCells(cells);
    int locked = static_cast<int>(
        std::count_if(level.Cells.begin(), level.Cells.end(), [](const Cell& cell) { return cell.Locked; }));
    std::vector<int> candidates;
    for (std::size_t index = 0; index < level.Cells.size(); ++index) {
        if (MayAnchorForDeduction(request.Kind, level.Cells[index])) {
            candidates.push_back(static_cast<int>(index));
        }
    }
    rng.Shuffle(candidates);
    Grade grade = DeductionGrader::Of(level, request.AtMost);
    // Lock the cell that takes a person furthest.
    while (!IsReasonable(grade)) {
        if (locked >= mostLocked || candidates.empty()) {
            co_return "needs trial and error within the anchors allowed";
        }
        Steps<Grade> anchoring = LockBestAnchor(request, level, candidates, IsBetterAfterAnchor);
        while (!anchoring.Resume()) {
            co_yield Pause{};
        }
        grade = anchoring.Take();
        ++locked;
        ++result.Locks;
    }
    // Too deep for what was asked: lock the cell that leaves the hardest level within the depth,
    // else the one that takes most depth away.
    const auto tooDeep = [&](const Grade& g) {
        return request.MostDepth > 0 && g.Deepest == Technique::NothingFitsBeside &&
               GradeScale::Depth(g.Rounds, cells) > request.MostDepth;
    };
    const auto shallower = [&](const Grade& a, const Grade& b) {
        const auto key = [&](const Grade& g) {
            return std::tuple(IsReasonable(g), !tooDeep(g), tooDeep(g) ? -g.Rank() : g.Rank());
        };
        return key(a) > key(b);
    };
    while (tooDeep(grade)) {
        if (locked >= mostLocked || candidates.empty()) {
            co_return "deeper than asked within the anchors allowed";
        }
        Steps<Grade> anchoring = LockBestAnchor(request, level, candidates, shallower);
        while (!anchoring.Resume()) {
            co_yield Pause{};
        }
        grade = anchoring.Take();
        ++locked;
        ++result.Locks;
        if (!IsReasonable(grade)) {
            co_return "deeper than asked within the anchors allowed";
        }
    }
    if (grade.Deepest < request.AtLeast) {
        co_return "easier than its place in the pack";
    }
    co_return std::string();
}

Steps<Grade> LevelGenerator::LockBestAnchor(const LevelRequest& request, Level& level, std::vector<int>& candidates,
                                            std::function<bool(const Grade&, const Grade&)> better) {
    const LevelBoard seen = LevelBoard::Of(level);
    DeductionGrader grader(seen.Board, seen.Signatures, seen.Locked);
    std::size_t best = 0;
    Grade bestGrade;
    for (std::size_t candidate = 0; candidate < candidates.size(); ++candidate) {
        const Cell& cell = level.Cells[candidates[candidate]];
        const int boardCell = seen.Board.IndexOf({cell.TargetX, cell.TargetY});
        grader.SetLocked(boardCell, true);
        Grade anchored = grader.Run(request.AtMost);
        grader.SetLocked(boardCell, false);
        if (candidate == 0 || better(anchored, bestGrade)) {
            best = candidate;
            bestGrade = std::move(anchored);
        }
        co_yield Pause{};
    }
    level.Cells[candidates[best]].Locked = true;
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(best));
    co_return bestGrade;
}

}  // namespace LevelGen
