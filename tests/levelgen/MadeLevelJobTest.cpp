// Making a level as a side job: what goes to the thread or the web's worker and what comes back.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "levelgen/lib/LevelMaker.h"
#include "levelgen/lib/LevelMakingJob.h"
#include "levelgen/lib/MadeLevelJob.h"
#include "levelgen/lib/MadeLevelPack.h"
#include "levelgen/lib/MadeLevels.h"

namespace {

using namespace LevelGen;

const Platform::SideJobs::Stopped NeverStopped = [] { return false; };

MadeLevel MadeHere(const MadeLevelSpec& spec) {
    LevelMaker maker(spec);
    maker.Advance(std::chrono::microseconds::max());
    return maker.Result();
}

// The job's output read back is the level the maker makes on this thread, and its pack text is
// byte for byte the file quillora-levelgen writes.
TEST(MadeLevelJob, ALevelMadeAsAJobReadsBackAsTheLevelMadeHere) {
    for (const MadeLevelSpec& spec :
         {MadeLevels::Daily({2027, 1, 4}), MadeLevels::Endless(1, 3, 99), MadeLevels::Endless(0, 1, UINT64_MAX)}) {
        const std::string output = LevelMakingJob::Make(MadeLevelJob::Input(spec), NeverStopped);
        const MadeLevel read = MadeLevelJob::Read(spec, output);
        const MadeLevel here = MadeHere(spec);
        EXPECT_EQ(read.Spec, spec);
        EXPECT_EQ(MadeLevelPack::Text(read), MadeLevelPack::Text(here)) << spec.Id;
        EXPECT_EQ(read.Par, here.Par) << spec.Id;
        EXPECT_EQ(read.Grade, here.Grade) << spec.Id;
        EXPECT_EQ(read.Attempts, here.Attempts) << spec.Id;
        EXPECT_EQ(output.substr(output.find('\n') + 1), MadeLevelPack::Text(here)) << spec.Id;
    }
}

TEST(MadeLevelJob, InputsThatAreNoSpecAreRefused) {
    for (const char* input :
         {"", "2 3", "2 3 x daily-2027-01-04-v1", "2 3 7 endless-2-3-7-v1 more", "9 1 1 id", "2 0 1 id"}) {
        EXPECT_THROW(LevelMakingJob::Make(input, NeverStopped), std::invalid_argument) << '"' << input << '"';
    }
}

TEST(MadeLevelJob, OutputsThatAreNoLevelAreRefused) {
    const MadeLevelSpec spec = MadeLevels::Endless(0, 1, 5);
    const std::string good = LevelMakingJob::Make(MadeLevelJob::Input(spec), NeverStopped);
    const std::string pack = good.substr(good.find('\n'));
    for (const std::string& output : {std::string(), std::string("12 3 1"), "12 3" + pack, "12 3 1 4" + pack,
                                      std::string("12 3 1\n{\"Levels\":[]}\n"), std::string("12 3 1\nnot json")}) {
        EXPECT_THROW(MadeLevelJob::Read(spec, output), std::invalid_argument) << '"' << output << '"';
    }
}

// Work stopped before it starts (a level nobody waits for any more) makes no level.
TEST(MadeLevelJob, AStoppedJobGivesUpWithoutALevel) {
    int asked = 0;
    EXPECT_THROW(LevelMakingJob::Make(MadeLevelJob::Input(MadeLevels::Endless(4, 5, 115)), [&] { return ++asked > 0; }),
                 std::runtime_error);
    EXPECT_EQ(asked, 1);
}

}  // namespace
