#pragma once

#include <string>

#include "platform/SideJobs.h"

namespace LevelGen {

// The side job that makes a level (MadeLevelJob::Name), offered by the programs that run it:
// the desktop game on its threads, the web build's worker program.
class LevelMakingJob {
public:
    // MadeLevelJob's output for its input. Throws std::invalid_argument for an input that is no
    // spec, std::runtime_error when stopped before the level is made.
    static std::string Make(const std::string& input, const Platform::SideJobs::Stopped& stopped);
};

}  // namespace LevelGen
