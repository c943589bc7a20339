// quillora-levelgen: writes the five level packs from a seed, or proves the shipped ones.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "levelgen/lib/GradeScale.h"
#include "levelgen/lib/LevelMaker.h"
#include "levelgen/lib/LevelProof.h"
#include "levelgen/lib/MadeLevelPack.h"
#include "levelgen/lib/MadeLevels.h"
#include "levelgen/lib/PackFiles.h"
#include "levelgen/lib/PackGenerator.h"
#include "levelgen/lib/PackGoals.h"
#include "levelgen/lib/PackNumberTable.h"
#include "levelgen/lib/PackVerifier.h"
#include "levelgen/lib/ParSolver.h"
#include "levels/LevelGrades.h"
#include "levels/LevelPackLoader.h"
#include "levels/LevelPars.h"
#include "platform/TextResources.h"

namespace {

using namespace LevelGen;
using Clock = std::chrono::steady_clock;

constexpr const char* Usage =
    "usage: quillora-levelgen [--seed N] [--out DIR] [--pack ID] [--jobs N]\n"
    "       quillora-levelgen --verify [--resources DIR] [--pack ID] [--jobs N]\n"
    "       quillora-levelgen --par [--resources DIR] [--jobs N]\n"
    "       quillora-levelgen --grade [--resources DIR] [--pack ID] [--jobs N]\n"
    "       quillora-levelgen --daily YYYY-MM-DD --out DIR\n"
    "       quillora-levelgen --endless SIZE GRADE SEED --out DIR\n"
    "Writes LevelPacks/levelpack1..5 into DIR (default: the source tree's resources/LevelPacks);\n"
    "with --verify, proves every level of the packs under DIR/LevelPacks uniquely solvable, able\n"
    "to be worked out by deduction alone and within the packs' goals, and DIR/LevelPar.json and\n"
    "DIR/LevelGrades.json right;\n"
    "with --par, writes DIR/LevelPar.json, the fewest swaps that solve each level of those packs,\n"
    "and DIR/LevelGrades.json, the grade each shows (1..5);\n"
    "with --grade, prints the technique and rounds each level needs and each pack's summary;\n"
    "with --daily or --endless, writes the one level the game makes for that day, or of that\n"
    "size (tiny, small, medium, large, huge, or 0..4), grade (1..5, as the size allows) and seed\n"
    "(0..2^64-1), as a one-level pack named by the level's id into DIR.\n";

struct Options {
    bool Verify = false;
    bool Par = false;
    bool Grade = false;
    std::uint64_t Seed = PackGenerator::DefaultSeed;
    std::filesystem::path Out = QUILLORA_RESOURCES_DIR "/LevelPacks";
    std::filesystem::path Resources = QUILLORA_RESOURCES_DIR;
    std::optional<std::string> Pack;
    std::optional<MadeLevelSpec> Made;
    int Jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

[[noreturn]] void Refuse(const std::string& message) {
    std::cerr << "quillora-levelgen: " << message << "\n" << Usage;
    std::exit(2);
}

std::uint64_t WholeNumber(const std::string& text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw std::invalid_argument(text);
    }
    return std::stoull(text);
}

int SizeNamed(const std::string& text) {
    const std::vector<PackPlan> plans = PackPlan::All();
    for (const PackPlan& plan : plans) {
        std::string name = plan.Name;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (text == name || text == std::to_string(plan.Index)) {
            return plan.Index;
        }
    }
    throw std::invalid_argument(text);
}

CalendarDay DayNamed(const std::string& text) {
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
    if (!shaped) {
        throw std::invalid_argument(text);
    }
    return {static_cast<int>(WholeNumber(text.substr(0, 4))), static_cast<int>(WholeNumber(text.substr(5, 2))),
            static_cast<int>(WholeNumber(text.substr(8, 2)))};
}

Options Parse(int argc, char** argv) {
    Options options;
    bool outGiven = false;
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        auto value = [&]() -> std::string {
            if (index + 1 >= argc) {
                Refuse(option + " needs a value");
            }
            return argv[++index];
        };
        try {
            if (option == "--verify") {
                options.Verify = true;
            } else if (option == "--par") {
                options.Par = true;
            } else if (option == "--grade") {
                options.Grade = true;
            } else if (option == "--seed") {
                options.Seed = std::stoull(value());
            } else if (option == "--out") {
                options.Out = value();
                outGiven = true;
            } else if (option == "--daily") {
                options.Made = MadeLevels::Daily(DayNamed(value()));
            } else if (option == "--endless") {
                const int size = SizeNamed(value());
                // Any grade above the scale is refused as the next one above it is.
                const int grade = static_cast<int>(
                    std::min<std::uint64_t>(WholeNumber(value()), std::uint64_t{MadeLevels::MostGrade} + 1));
                options.Made = MadeLevels::Endless(size, grade, WholeNumber(value()));
            } else if (option == "--resources") {
                options.Resources = value();
            } else if (option == "--pack") {
                options.Pack = value();
            } else if (option == "--jobs") {
                options.Jobs = std::max(1, std::stoi(value()));
            } else if (option == "--help") {
                std::cout << Usage;
                std::exit(0);
            } else {
                Refuse("unknown option " + option);
            }
        } catch (const std::logic_error&) {
            Refuse("bad value for " + option);
        }
    }
    if (int(options.Verify) + int(options.Par) + int(options.Grade) + int(options.Made.has_value()) > 1) {
        Refuse("--verify, --par, --grade, --daily and --endless are separate runs");
    }
    if (options.Made && (!outGiven || options.Pack)) {
        Refuse("a made level needs --out and no --pack");
    }
    if (options.Par && options.Pack) {
        Refuse("--par writes the pars of every pack");
    }
    return options;
}

std::vector<PackPlan> SelectedPlans(const Options& options) {
    std::vector<PackPlan> plans = PackPlan::All();
    if (options.Pack) {
        std::erase_if(plans, [&](const PackPlan& plan) { return plan.Id != *options.Pack; });
        if (plans.empty()) {
            Refuse("no pack " + *options.Pack);
        }
    }
    return plans;
}

void Summarise(const GeneratedPack& pack, double seconds) {
    std::size_t fewest = pack.Levels.front().Level.Cells.size();
    std::size_t most = fewest;
    int lowCoverage = 100;
    int highCoverage = 0;
    int locked = 0;
    for (const GeneratedLevel& level : pack.Levels) {
        fewest = std::min(fewest, level.Level.Cells.size());
        most = std::max(most, level.Level.Cells.size());
        lowCoverage = std::min(lowCoverage, level.CoveragePercent);
        highCoverage = std::max(highCoverage, level.CoveragePercent);
        locked += level.Locks > 0 ? 1 : 0;
    }
    std::map<std::string, int> retries;
    int retried = 0;
    for (const GeneratedLevel& level : pack.Levels) {
        retried += level.Attempts > 1 ? 1 : 0;
        for (const auto& [reason, count] : level.Retries) {
            retries[reason] += count;
        }
    }
    const auto& levels = pack.Levels;
    std::printf(
        "%s (%s): %.1f s, %zu..%zu cells, difficulty %.1f / %.1f / %.1f bits (first / median / last), "
        "borders with a line %d..%d%%, %d levels with anchors\n",
        pack.Plan.Id.c_str(), pack.Plan.Name.c_str(), seconds, fewest, most, levels.front().Difficulty,
        levels[levels.size() / 2].Difficulty, levels.back().Difficulty, lowCoverage, highCoverage, locked);
    std::printf("  %d levels needed more than one attempt;", retried);
    for (const auto& [reason, count] : retries) {
        std::printf(" %s: %d,", reason.c_str(), count);
    }
    std::printf("\n");
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const GeneratedLevel& level = levels[index];
        std::printf(
            "  level %3zu: %3zu cells, %-16s %-22s %2d rounds, difficulty %6.1f bits, locks %d, borders %d%%, "
            "attempts %d, proof steps %lld\n",
            index + 1, level.Level.Cells.size(), level.Shape.c_str(), TechniqueName(level.Grade.Deepest).c_str(),
            level.Grade.Rounds, level.Difficulty, level.Locks, level.CoveragePercent, level.Attempts,
            static_cast<long long>(level.SolverNodes));
    }
}

int Generate(const Options& options) {
    const auto start = Clock::now();
    for (const PackPlan& plan : SelectedPlans(options)) {
        const auto packStart = Clock::now();
        const GeneratedPack pack = PackGenerator::Generate(plan, options.Seed, options.Jobs);
        PackFiles::Write(options.Out, plan.Id, pack.Text);
        Summarise(pack, std::chrono::duration<double>(Clock::now() - packStart).count());
    }
    std::printf("all packs written to %s in %.1f s\n", options.Out.string().c_str(),
                std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}

using LevelCheck =
    std::function<std::vector<std::string>(const std::string& pack, int number, const Engine::LevelPack::Level& level)>;

// Loads every level of the selected packs and checks it on `jobs` threads; each problem is one
// line on standard error. Returns how many there were.
int CheckLevels(const Options& options, const LevelCheck& check) {
    struct Job {
        std::string Pack;
        int Number;
    };
    std::vector<Job> jobs;
    for (const PackPlan& plan : SelectedPlans(options)) {
        for (int number = 1; number <= plan.LevelCount; ++number) {
            jobs.push_back({plan.Id, number});
        }
    }
    std::atomic<std::size_t> next{0};
    std::mutex output;
    int failures = 0;
    auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            const Job& job = jobs[index];
            std::vector<std::string> problems;
            try {
                problems =
                    check(job.Pack, job.Number, Engine::LevelPack::LevelPackLoader::Load(job.Pack, job.Number - 1));
            } catch (const std::exception& error) {
                problems.push_back(error.what());
            }
            const std::lock_guard lock(output);
            for (const std::string& problem : problems) {
                std::cerr << job.Pack << " level " << job.Number << ": " << problem << "\n";
                ++failures;
            }
        }
    };
    std::vector<std::thread> workers;
    for (int worker = 0; worker < options.Jobs; ++worker) {
        workers.emplace_back(work);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return failures;
}

// What the level checks find out about each level of the selected packs: its par, its grade and
// what the pack goals look at. One slot per level, so the threads never share one.
struct LevelFindings {
    std::vector<PackPlan> Plans;
    std::vector<PackNumberTable::Pack> Pars;
    std::vector<PackNumberTable::Pack> Grades;
    std::vector<std::vector<PackGoals::LevelFacts>> Facts;

    explicit LevelFindings(const std::vector<PackPlan>& plans) : Plans(plans) {
        for (const PackPlan& plan : plans) {
            Pars.push_back({plan.Id, std::vector<int>(plan.LevelCount, -1)});
            Grades.push_back(Pars.back());
            Facts.emplace_back(plan.LevelCount);
        }
    }

    int& Par(const std::string& pack, int number) { return Pars[IndexOf(pack)].Numbers[number - 1]; }
    int& GradeOf(const std::string& pack, int number) { return Grades[IndexOf(pack)].Numbers[number - 1]; }
    PackGoals::LevelFacts& FactsOf(const std::string& pack, int number) { return Facts[IndexOf(pack)][number - 1]; }

    std::size_t IndexOf(const std::string& pack) const {
        const auto entry = std::find_if(Plans.begin(), Plans.end(), [&](const PackPlan& p) { return p.Id == pack; });
        return static_cast<std::size_t>(entry - Plans.begin());
    }

    // The goals of each pack, against the pack before it when that one was checked too.
    int PackProblems() const {
        int failures = 0;
        for (std::size_t index = 0; index < Plans.size(); ++index) {
            const bool follows = index > 0 && Plans[index - 1].Index + 1 == Plans[index].Index;
            for (const std::string& problem :
                 PackGoals::PackProblems(Plans[index].Index, Facts[index], follows ? &Facts[index - 1] : nullptr)) {
                std::cerr << Plans[index].Id << ": " << problem << "\n";
                ++failures;
            }
        }
        return failures;
    }
};

// Every level's number (`noun`: its par or its grade) against the one the shipped file gives it;
// `Table` reads the file as the game does (Engine::LevelPars, Engine::LevelGrades).
template <class Table>
int CheckNumberFile(const std::vector<PackNumberTable::Pack>& found, const std::string& noun) {
    std::string text;
    try {
        text = Platform::TextResources::Load(Table::ResourcePath);
    } catch (const std::exception& error) {
        std::cerr << error.what() << " (write it with --par)\n";
        return 1;
    }
    const Table shipped = Table::Parse(text);
    int failures = 0;
    for (const PackNumberTable::Pack& pack : found) {
        for (std::size_t level = 0; level < pack.Numbers.size(); ++level) {
            const std::optional<int> listed = shipped.For(pack.Id, static_cast<int>(level) + 1);
            if (listed != pack.Numbers[level]) {
                std::cerr << pack.Id << " level " << level + 1 << ": " << Table::ResourcePath << " gives "
                          << (listed ? std::to_string(*listed) : "no " + noun) << ", the " << noun << " is "
                          << pack.Numbers[level] << " (write it with --par)\n";
                ++failures;
            }
        }
    }
    return failures;
}

int Verify(const Options& options) {
    Platform::TextResources::SetRoot(options.Resources);
    const auto start = Clock::now();
    std::atomic<std::int64_t> mostNodes{0};
    LevelFindings pars(SelectedPlans(options));
    std::atomic<int> invalid{0};
    int failures =
        CheckLevels(options, [&](const std::string& pack, int number, const Engine::LevelPack::Level& level) {
            PackVerifier::Verdict verdict =
                PackVerifier::VerifyLevel(pack, number, level, LevelProof::GenerousNodeLimit);
            std::int64_t seen = mostNodes.load();
            while (verdict.Nodes > seen && !mostNodes.compare_exchange_weak(seen, verdict.Nodes)) {
            }
            invalid += verdict.Problems.empty() ? 0 : 1;
            // Proven uniquely solvable, so the targets are the one arrangement to reach.
            if (verdict.Problems.empty()) {
                const int par = ParSolver::SolveForTargets(level).Par;
                pars.Par(pack, number) = par;
                PackGoals::LevelFacts& facts = pars.FactsOf(pack, number);
                facts = PackGoals::LevelFacts::Of(level, par);
                for (const std::string& problem : PackGoals::LevelProblems(facts)) {
                    verdict.Problems.push_back(problem);
                }
                if (facts.Grade.Solved) {
                    pars.GradeOf(pack, number) = GradeScale::Of(facts.Grade, static_cast<int>(level.Cells.size()));
                }
            }
            return verdict.Problems;
        });
    // The goals of whole packs and the par file need every level's facts.
    if (invalid == 0) {
        failures += pars.PackProblems();
        failures += CheckNumberFile<Engine::LevelPars>(pars.Pars, "par");
        failures += CheckNumberFile<Engine::LevelGrades>(pars.Grades, "grade");
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (failures > 0) {
        std::cerr << failures << " problems in the level packs\n";
        return 1;
    }
    std::size_t levels = 0;
    for (const PackNumberTable::Pack& pack : pars.Pars) {
        levels += pack.Numbers.size();
    }
    std::printf(
        "%zu levels valid, uniquely solvable and worked out by deduction, their pars and grades as listed (%.1f s, at "
        "most %lld search steps for one level)\n",
        levels, seconds, static_cast<long long>(mostNodes.load()));
    return 0;
}

// The pars and the grades, both or neither.
int WritePars(const Options& options) {
    Platform::TextResources::SetRoot(options.Resources);
    const auto start = Clock::now();
    LevelFindings pars(SelectedPlans(options));
    const int failures =
        CheckLevels(options, [&](const std::string& pack, int number, const Engine::LevelPack::Level& level) {
            pars.Par(pack, number) = ParSolver::Solve(level).Par;
            pars.GradeOf(pack, number) = GradeScale::Of(level);
            return std::vector<std::string>();
        });
    if (failures > 0) {
        std::cerr << failures << " levels without a par or a grade; " << Engine::LevelPars::ResourcePath << " and "
                  << Engine::LevelGrades::ResourcePath << " left as they were\n";
        return 1;
    }
    PackFiles::Write(options.Resources, Engine::LevelPars::ResourcePath, PackNumberTable::ToJson(pars.Pars));
    PackFiles::Write(options.Resources, Engine::LevelGrades::ResourcePath, PackNumberTable::ToJson(pars.Grades));
    std::printf("pars and grades of %zu packs written to %s and %s in %.1f s\n", pars.Pars.size(),
                (options.Resources / Engine::LevelPars::ResourcePath).string().c_str(),
                Engine::LevelGrades::ResourcePath, std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}

std::string Describe(const PackGoals::LevelFacts& facts) {
    const Grade& grade = facts.Grade;
    std::string text = grade.Solved ? TechniqueName(grade.Deepest) + ", " + std::to_string(grade.Rounds) + " rounds"
                                    : "needs trial and error (stuck after " + std::to_string(grade.Rounds) + " rounds)";
    text += grade.CertainFirstMove ? "" : ", no certain first move";
    text += facts.Par ? ", par " + std::to_string(*facts.Par) : ", no par";
    return text + ", " + std::to_string(facts.Paths) + " paths, hexes of " +
           std::to_string(std::lround(facts.CellPixels)) + " px";
}

// Every level's technique and rounds, then each pack's figures as one table.
int GradeLevels(const Options& options) {
    Platform::TextResources::SetRoot(options.Resources);
    Engine::LevelPars shipped;
    try {
        shipped = Engine::LevelPars::Parse(Platform::TextResources::Load(Engine::LevelPars::ResourcePath));
    } catch (const std::exception& error) {
        std::cerr << error.what() << ": levels graded without their pars\n";
    }
    LevelFindings found(SelectedPlans(options));
    const int failures =
        CheckLevels(options, [&](const std::string& pack, int number, const Engine::LevelPack::Level& level) {
            found.FactsOf(pack, number) = PackGoals::LevelFacts::Of(level, shipped.For(pack, number));
            return std::vector<std::string>();
        });
    for (std::size_t pack = 0; pack < found.Plans.size(); ++pack) {
        for (std::size_t level = 0; level < found.Facts[pack].size(); ++level) {
            std::printf("%s level %3zu: %s\n", found.Plans[pack].Id.c_str(), level + 1,
                        Describe(found.Facts[pack][level]).c_str());
        }
    }
    std::printf(
        "\n| pack | naked singles only | + hidden singles | + nothing fits beside it | needs trial and error "
        "| no certain first move | par > %d | rank correlation | shapes | paths | hex on the phone, smallest / median "
        "|\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n",
        PackGoals::MaxPar);
    for (std::size_t pack = 0; pack < found.Plans.size(); ++pack) {
        const PackGoals::Summary summary = PackGoals::Summarise(found.Facts[pack]);
        std::string paths;
        for (int count : summary.PathCounts) {
            paths += (paths.empty() ? "" : ", ") + std::to_string(count);
        }
        std::printf("| %s | %d | %d | %d | %d | %d | %d | %.2f | %d | %s | %.1f / %.1f px |\n",
                    found.Plans[pack].Name.c_str(), summary.NakedSinglesOnly, summary.HiddenSingles,
                    summary.NothingFitsBeside, summary.NeedsTrial, summary.NoCertainFirstMove, summary.ParAboveMax,
                    summary.Correlation, summary.DistinctShapes, paths.c_str(),
                    static_cast<double>(summary.SmallestCellPixels), static_cast<double>(summary.MedianCellPixels));
    }
    return failures > 0 ? 1 : 0;
}

int WriteMadeLevel(const Options& options) {
    LevelMaker maker(*options.Made);
    maker.Advance(std::chrono::microseconds::max());
    const MadeLevel& made = maker.Result();
    PackFiles::Write(options.Out, made.Spec.Id, MadeLevelPack::Text(made));
    std::printf("%s: %s, %zu tiles, grade %d, par %d, written to %s\n", made.Spec.Id.c_str(),
                PackPlan::All()[static_cast<std::size_t>(made.Spec.Size)].Name.c_str(), made.Level.Cells.size(),
                made.Grade, made.Par, (options.Out / made.Spec.Id).string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    try {
        if (options.Par) {
            return WritePars(options);
        }
        if (options.Grade) {
            return GradeLevels(options);
        }
        if (options.Made) {
            return WriteMadeLevel(options);
        }
        return options.Verify ? Verify(options) : Generate(options);
    } catch (const std::exception& error) {
        std::cerr << "quillora-levelgen: " << error.what() << "\n";
        return 1;
    }
}
