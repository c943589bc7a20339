#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Trials {

// The command line of quillora-crash-trials.
struct TrialOptions {
    std::filesystem::path game;
    int trials = 200;
    std::optional<std::uint64_t> seed;       // of the whole series; drawn from the clock when absent
    std::optional<std::uint64_t> trialSeed;  // runs this one trial only
    int jobs = 1;
    std::filesystem::path workDir;
    bool keepFolders = false;

    // Throws std::invalid_argument with a line for the user.
    static TrialOptions Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

}  // namespace Trials
