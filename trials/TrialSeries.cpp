/*
 * Runs a batch of crash trials on several threads and reports on them. Run settles the seeds,
 * RunAll hands them out to the workers and collects one result per seed, and Summary adds the
 * results up once all workers have ended. The exit code and the fate of the work folder both
 * depend on whether any result holds a failure.
 */
#include "trials/TrialSeries.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "trials/SeedSequence.h"

namespace Trials {

TrialSeries::TrialSeries(TrialOptions options) : _options(std::move(options)) {}

// Draw i does not depend on `trials`, so a longer series begins with the same seeds as a shorter
// one.
std::vector<std::uint64_t> TrialSeries::TrialSeeds(std::uint64_t seriesSeed, int trials) {
    SeedSequence random(seriesSeed);
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < trials; ++i) seeds.push_back(random.Next());
    return seeds;
}

std::string TrialSeries::ResultLine(const TrialResult& result) {
    std::string line = (result.failures.empty() ? "ok    " : "FAIL  ") + std::string("trial-seed ") +
                       std::to_string(result.seed) + "  kills:";
    for (const auto& phase : result.killPhases) line += " " + phase;
    for (const auto& failure : result.failures) line += "\n      " + failure;
    return line;
}

// Each entry of killPhases stands for one session, and "end" marks a session that ran out before
// its kill. Phases "a", "a", "end" give 3 sessions, 2 killed and 1 that ran out.
std::string TrialSeries::Summary(std::uint64_t seriesSeed, const std::vector<TrialResult>& results) {
    std::map<std::string, int> perPhase;
    int sessions = 0, failed = 0, afterWrites = 0, solvesStored = 0, solvesMarked = 0;
    for (const auto& result : results) {
        for (const auto& phase : result.killPhases) ++perPhase[phase];
        sessions += static_cast<int>(result.killPhases.size());
        // Adds one per failing trial, however many failure lines it has.
        failed += !result.failures.empty();
        afterWrites += result.killsAfterWrites;
        solvesStored += result.solvesStored;
        solvesMarked += result.solvesMarked;
    }
    std::string text = "crash trials: " + std::to_string(results.size()) + " trials, seed " +
                       std::to_string(seriesSeed) + ", " + std::to_string(sessions) + " sessions, " +
                       std::to_string(sessions - perPhase["end"]) + " killed\n";
    text += "kills per phase:";
    for (const auto& [phase, count] : perPhase)
        if (phase != "end") text += " " + phase + " " + std::to_string(count);
    text += "\nkilled just after a write to the store: " + std::to_string(afterWrites) + "\n";
    text += "ran out before the kill: " + std::to_string(perPhase["end"]) + "\n";
    text += "solves stored: " + std::to_string(solvesStored) + ", " + std::to_string(solvesMarked) +
            " of them marked before the kill, every marked one found in the store unless listed below\n";
    text += "failures: " + std::to_string(failed) + "\n";
    for (const auto& result : results)
        if (!result.failures.empty()) text += ResultLine(result) + "\n";
    return text;
}

std::vector<TrialResult> TrialSeries::RunAll(const std::vector<std::uint64_t>& seeds) {
    const CrashTrial trial(_options.game, _options.workDir, _options.keepFolders);
    // Sized up front so that each worker writes only its own element, without a lock and without
    // the vector moving. Results keep the order of the seeds, whichever trial ends first.
    std::vector<TrialResult> results(seeds.size());
    std::atomic<std::size_t> next = 0;
    std::mutex printing;
    std::size_t done = 0;
    auto worker = [&] {
        // The atomic increment gives each index to one worker. With 3 seeds and 2 jobs, whoever
        // finishes first takes index 2, and later draws of 3 and 4 end the loops.
        for (std::size_t i; (i = next++) < seeds.size();) {
            results[i] = trial.Run(seeds[i]);
            // Guards `done` as well as the output. The printed number counts finished trials and
            // is not the index of the seed.
            std::lock_guard lock(printing);
            std::printf("[%zu/%zu] %s\n", ++done, seeds.size(), ResultLine(results[i]).c_str());
            std::fflush(stdout);
        }
    };
    std::vector<std::jthread> workers;
    const int jobs = std::min<int>(_options.jobs, static_cast<int>(seeds.size()));
    for (int j = 0; j < jobs; ++j) workers.emplace_back(worker);
    // Destroying the jthreads joins them. This must happen before the return, or results could be
    // moved out while workers still write to it.
    workers.clear();
    return results;
}

int TrialSeries::Run() {
    // The clock gives a new series on each run; the seed is printed below, so the series can be
    // repeated with --seed.
    const std::uint64_t seriesSeed =
        _options.seed.value_or(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    const std::vector<std::uint64_t> seeds =
        _options.trialSeed ? std::vector{*_options.trialSeed} : TrialSeeds(seriesSeed, _options.trials);
    std::printf("crash trials: %zu trial(s), series seed %llu, %d job(s), folders in %s\n", seeds.size(),
                static_cast<unsigned long long>(seriesSeed), _options.jobs, _options.workDir.c_str());
    std::fflush(stdout);
    const std::vector<TrialResult> results = RunAll(seeds);
    std::printf("\n%s", Summary(seriesSeed, results).c_str());
    bool failed = false;
    for (const auto& result : results) failed |= !result.failures.empty();
    // After a failure the folders stay for inspection. Otherwise the whole work folder goes,
    // including one given with --work, unless --keep was set.
    if (!failed && !_options.keepFolders) std::filesystem::remove_all(_options.workDir);
    return failed ? 1 : 0;
}

}  // namespace Trials
