#include "levelgen/lib/LevelMaker.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "levelgen/lib/GradeScale.h"
#include "levelgen/lib/LevelGenerator.h"
#include "levelgen/lib/PackPlan.h"
#include "levelgen/lib/ParSolver.h"
#include "levelgen/lib/Rng.h"

namespace LevelGen {

namespace {

// Attempts that must match the grade asked for; after them the nearest grade made so far is
// taken.
constexpr int GradeAttempts = 300;
// A board whose proof runs long, or whose paths keep failing to grow, is given up for the next:
// the player waits for it, and a fresh board is cheaper than a stubborn one. Over 200 Huge levels
// of grades 1 and 5, 700 proof steps and 10 failed growth steps per cell made the slowest level
// about two fifths quicker than 2 000 and the packs' 60, while drawing a few more boards.
constexpr std::int64_t ProofNodeLimit = 700;
constexpr int GrowthPatience = 10;

PackPlan PlanFor(int size) {
    const std::vector<PackPlan> plans = PackPlan::All();
    if (size < 0 || static_cast<std::size_t>(size) >= plans.size()) {
        throw std::invalid_argument("no level size " + std::to_string(size));
    }
    return plans[static_cast<std::size_t>(size)];
}

LevelRequest RequestFor(const MadeLevelSpec& spec, const PackPlan& plan) {
    if (spec.Grade < 1 || spec.Grade > MadeLevels::MostGrade) {
        throw std::invalid_argument("no grade " + std::to_string(spec.Grade));
    }
    Rng rng(Rng::Mix(spec.Seed, static_cast<std::uint64_t>(spec.Size), static_cast<std::uint64_t>(spec.Grade)));
    LevelRequest request{LevelKind::Regular, 0, rng.Between(plan.MinCells, plan.MaxCells), 0};
    std::tie(request.AtLeast, request.AtMost) = GradeScale::TechniquesFor(spec.Grade);
    request.ProofNodeLimit = ProofNodeLimit;
    request.GrowthPatience = GrowthPatience;
    request.MostDepth = GradeScale::MostDepthFor(spec.Grade);
    return request;
}

int Distance(int a, int b) { return a > b ? a - b : b - a; }

}  // namespace

class LevelMaker::Work {
public:
    explicit Work(MadeLevelSpec spec)
        : _spec(std::move(spec)),
          _plan(PlanFor(_spec.Size)),
          _request(RequestFor(_spec, _plan)),
          _generator(_plan, Rng::Mix(_spec.Seed, static_cast<std::uint64_t>(_spec.Grade))) {}

    // A step of the attempt under way, and what follows when it ends.
    void Step() {
        if (_kept) {
            Pare();
            return;
        }
        if (!_attempting) {
            _attempting = _generator.Attempting(_request, _attempt);
        }
        if (!_attempting->Resume()) {
            return;
        }
        std::optional<GeneratedLevel> level = _attempting->Take().Level;
        _attempting.reset();
        ++_attempt;
        if (level) {
            const int grade = GradeScale::Of(level->Grade, static_cast<int>(level->Level.Cells.size()));
            if (grade == _spec.Grade) {
                _kept = Kept{std::move(level->Level), grade};
                return;
            }
            if (!_nearest || Distance(grade, _spec.Grade) < Distance(_nearest->Grade, _spec.Grade)) {
                _nearest = Kept{std::move(level->Level), grade};
            }
        }
        if (_attempt >= GradeAttempts && _nearest) {
            _kept = std::move(_nearest);
        } else if (_attempt >= LevelGenerator::MaxAttempts) {
            throw std::runtime_error(_spec.Id + ": no level after " + std::to_string(_attempt) + " attempts");
        }
    }

    const std::optional<MadeLevel>& Result() const { return _result; }

private:
    // A level drawn, with its grade.
    struct Kept {
        Engine::LevelPack::Level Level;
        int Grade = 0;
    };

    void Pare() {
        // Proven unique as it was made, so the targets are the one arrangement to reach.
        if (!_paring) {
            _paring = ParSolver::SolvingForTargets(_kept->Level);
        }
        if (!_paring->Resume()) {
            return;
        }
        const int par = _paring->Take().Par;
        _paring.reset();
        _result = MadeLevel{_spec, std::move(_kept->Level), par, _kept->Grade, _attempt};
    }

    MadeLevelSpec _spec;
    PackPlan _plan;
    LevelRequest _request;
    LevelGenerator _generator;
    int _attempt = 0;
    std::optional<Steps<LevelGenerator::AttemptOutcome>> _attempting;
    std::optional<Kept> _nearest;
    std::optional<Kept> _kept;
    std::optional<Steps<ParSolver::Result>> _paring;
    std::optional<MadeLevel> _result;
};

LevelMaker::LevelMaker(MadeLevelSpec spec) : _work(std::make_unique<Work>(std::move(spec))) {}
LevelMaker::~LevelMaker() = default;
LevelMaker::LevelMaker(LevelMaker&&) noexcept = default;
LevelMaker& LevelMaker::operator=(LevelMaker&&) noexcept = default;

bool LevelMaker::Advance(std::chrono::microseconds budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (!Done()) {
        _work->Step();
        // Measured in the budget's own unit: a budget that never runs out would overflow finer ones.
        if (std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start) >= budget) {
            break;
        }
    }
    return Done();
}

bool LevelMaker::Done() const { return _work->Result().has_value(); }

const MadeLevel& LevelMaker::Result() const {
    if (!Done()) {
        throw std::logic_error("the level is not made yet");
    }
    return *_work->Result();
}

}  // namespace LevelGen
