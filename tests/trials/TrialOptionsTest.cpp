#include <gtest/gtest.h>

#include "trials/TrialOptions.h"

namespace TrialsTests {
namespace {

using Trials::TrialOptions;

TEST(TrialOptions, ReadsEveryOption) {
    const auto options = TrialOptions::Parse({"--game", "/bin/quillora", "--trials", "12", "--seed", "99",
                                              "--trial-seed", "0x10", "--jobs", "3", "--work", "/tmp/w", "--keep"});
    EXPECT_EQ(options.game, "/bin/quillora");
    EXPECT_EQ(options.trials, 12);
    EXPECT_EQ(options.seed, 99u);
    EXPECT_EQ(options.trialSeed, 16u);
    EXPECT_EQ(options.jobs, 3);
    EXPECT_EQ(options.workDir, "/tmp/w");
    EXPECT_TRUE(options.keepFolders);
}

TEST(TrialOptions, DefaultsToTwoHundredTrialsOnHalfTheCores) {
    const auto options = TrialOptions::Parse({"--game", "g"});
    EXPECT_EQ(options.trials, 200);
    EXPECT_GE(options.jobs, 1);
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.trialSeed);
}

TEST(TrialOptions, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--game"},
        {"--game", "g", "--trials", "0"},
        {"--game", "g", "--trials", "-3"},
        {"--game", "g", "--seed", "12x"},
        {"--game", "g", "--jobs", ""},
        {"--game", "g", "--frobnicate", "1"},
    };
    for (const auto& arguments : cases)
        EXPECT_THROW(TrialOptions::Parse(arguments), std::invalid_argument) << testing::PrintToString(arguments);
}

}  // namespace
}  // namespace TrialsTests
