#include "levelgen/lib/LevelMakingJob.h"

#include <chrono>
#include <stdexcept>

#include "levelgen/lib/LevelMaker.h"
#include "levelgen/lib/MadeLevelJob.h"
#include "levelgen/lib/MadeLevelPack.h"

namespace LevelGen {

namespace {
// Work between two looks at whether it is still wanted.
constexpr std::chrono::microseconds StopCheckEvery{20'000};
}  // namespace

std::string LevelMakingJob::Make(const std::string& input, const Platform::SideJobs::Stopped& stopped) {
    LevelMaker maker(MadeLevelJob::Asked(input));
    while (!stopped()) {
        if (maker.Advance(StopCheckEvery))
            return MadeLevelJob::Output(maker.Result(), MadeLevelPack::Text(maker.Result()));
    }
    throw std::runtime_error("stopped before the level was made");
}

}  // namespace LevelGen
