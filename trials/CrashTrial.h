#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "trials/StoreSnapshot.h"

namespace Trials {

struct TrialResult {
    std::uint64_t seed = 0;
    // One entry per session: the phase it was killed in, or "end" when it ran out first.
    std::vector<std::string> killPhases;
    int killsAfterWrites = 0;
    // Solves the sessions stored, and how many of them came out as markers before the kill.
    int solvesStored = 0;
    int solvesMarked = 0;
    std::vector<std::string> failures;
};

// One trial: a data folder that one to four sessions in turn play on, each killed at a point
// drawn from the seed, so later sessions start on the store an earlier kill left behind.
// After each kill the store is checked as the game reads it, and a fresh start of the game
// resumes from a copy of it.
class CrashTrial {
public:
    CrashTrial(std::filesystem::path game, std::filesystem::path workDir, bool keepFolders);

    TrialResult Run(std::uint64_t seed) const;

    // How many sessions a trial's seed asks for, 1 to 4, most often 1.
    static int SessionCount(std::uint64_t seed);

private:
    // Plays one session on `data`; false when the trial cannot go on.
    bool RunSession(const std::filesystem::path& folder, int index, std::uint64_t seed, TrialResult& result) const;
    void Resume(const std::filesystem::path& folder, int index, const StoreSnapshot& killed,
                std::vector<std::string>& faults) const;
    std::vector<std::string> GameArguments(const std::filesystem::path& data, const std::filesystem::path& script,
                                           const std::filesystem::path& settings) const;

    std::filesystem::path _game;
    std::filesystem::path _workDir;
    bool _keepFolders;
};

}  // namespace Trials
