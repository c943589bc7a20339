#pragma once

#include <string>

#include "levelgen/lib/LevelMaker.h"
#include "platform/SideJobs.h"

namespace LevelGen {

// Making a level as a side job (Platform::SideJobs), so the game hands it to a thread or to the
// web build's worker program: the spec goes in as a line of text, the level comes back as its
// par, grade and attempts on a line, then the level as a pack of one, byte for byte the file
// quillora-levelgen writes for it.
class MadeLevelJob {
public:
    static constexpr const char* Name = "made-level";

    static std::string Input(const MadeLevelSpec& spec);
    // Throws std::invalid_argument for an input that is no spec, std::runtime_error when
    // stopped before the level is made.
    static std::string Make(const std::string& input, const Platform::SideJobs::Stopped& stopped);
    // The level of `spec` in Make's output. Throws std::invalid_argument for anything else.
    static MadeLevel Read(const MadeLevelSpec& spec, const std::string& output);
};

}  // namespace LevelGen
