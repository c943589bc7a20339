#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "trials/CrashTrial.h"
#include "trials/TrialOptions.h"

namespace Trials {

// Runs the trials of one series side by side and sums them up.
class TrialSeries {
public:
    explicit TrialSeries(TrialOptions options);

    // Prints each trial's result as it ends and the summary at the end; 0 when nothing failed.
    int Run();

    // The trial seeds a series seed stands for, in order.
    static std::vector<std::uint64_t> TrialSeeds(std::uint64_t seriesSeed, int trials);
    static std::string ResultLine(const TrialResult& result);
    static std::string Summary(std::uint64_t seriesSeed, const std::vector<TrialResult>& results);

private:
    std::vector<TrialResult> RunAll(const std::vector<std::uint64_t>& seeds);

    TrialOptions _options;
};

}  // namespace Trials
