#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "levelgen/lib/BoardShape.h"
#include "levelgen/lib/DeductionGrader.h"
#include "levelgen/lib/PackPlan.h"
#include "levelgen/lib/PathPicture.h"
#include "levelgen/lib/Rng.h"
#include "levelgen/lib/Steps.h"
#include "levels/Level.h"

namespace LevelGen {

// The levels whose layout scripted play relies on.
enum class LevelKind { Regular, FirstTutorial, SecondTutorial, Trailer };

struct LevelRequest {
    LevelKind Kind = LevelKind::Regular;
    int Slot = 0;
    int Cells = 0;
    // Retry until the level is at least this hard, so fixed levels stay at the front.
    double MinDifficulty = 0;
    // The techniques a regular level or the trailer's must need: at least the first, at most
    // the second (locking cells until it is so).
    Technique AtLeast = Technique::NakedSingle;
    Technique AtMost = Technique::NothingFitsBeside;
    // Search steps a proof of uniqueness may take before the attempt is given up.
    std::int64_t ProofNodeLimit = 200'000;
    // Growth steps per cell that may fail in a row before the paths are given up.
    int GrowthPatience = 60;
    // The most depth (GradeScale) a level that needs the third technique may have, anchors
    // locked until it has no more; 0: any.
    int MostDepth = 0;
};

struct GeneratedLevel {
    Engine::LevelPack::Level Level;
    double Difficulty = 0;
    int Attempts = 0;
    std::int64_t SolverNodes = 0;
    std::string Shape;
    int CoveragePercent = 0;
    int Locks = 0;
    int Slot = 0;
    // How a person works it out.
    LevelGen::Grade Grade;
    // Why earlier attempts were thrown away, with how often.
    std::map<std::string, int> Retries;
};

// Makes one level: a board shape, a picture of paths on it, a proof that the picture is the
// only solution (locking an anchor cell where a second solution differs, up to the pack's
// limit), more anchors until a person can work it out by deduction alone, with a certain first
// move, and a scrambled start within the par limit. Any attempt that falls short is thrown away and the next
// starts from its own seed. Throws std::runtime_error when no attempt succeeds, and
// std::logic_error when a finished level breaks a rule it was built to keep.
class LevelGenerator {
public:
    static constexpr int MaxAttempts = 400;

    LevelGenerator(const PackPlan& plan, std::uint64_t seed);

    // What one attempt comes to: the level, or why it fell short.
    struct AttemptOutcome {
        std::optional<GeneratedLevel> Level;
        std::string RetryReason;
    };

    GeneratedLevel Generate(const LevelRequest& request) const;
    // One attempt of Generate, drawn from its own seed, pausing between its proofs and gradings.
    // The generator must outlive it.
    Steps<AttemptOutcome> Attempting(LevelRequest request, int attempt) const;

private:
    Steps<BoardShape> ShapeFor(const LevelRequest& request, int cells, Rng& rng) const;
    static Engine::LevelPack::Level Draw(const PathPicture& picture, Rng& rng);
    // Each gives why the attempt fails, or nothing.
    Steps<std::string> AddAnchors(const LevelRequest& request, Engine::LevelPack::Level& level, Rng& rng,
                                  GeneratedLevel& result) const;
    Steps<std::string> AddDeductionAnchors(const LevelRequest& request, Engine::LevelPack::Level& level, Rng& rng,
                                           GeneratedLevel& result) const;
    // Tries each candidate as an anchor and locks the one whose grade is `better` than the
    // others', taking it from the candidates; gives that grade.
    static Steps<LevelGen::Grade> LockBestAnchor(
        const LevelRequest& request, Engine::LevelPack::Level& level, std::vector<int>& candidates,
        std::function<bool(const LevelGen::Grade&, const LevelGen::Grade&)> better);

    PackPlan _plan;
    std::uint64_t _seed;
};

}  // namespace LevelGen
