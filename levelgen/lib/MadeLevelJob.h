#pragma once

#include <string>

#include "levelgen/lib/LevelMaker.h"

namespace LevelGen {

// Making a level as a side job (Platform::SideJobs), so the game hands it to a thread or to the
// web build's worker program: the level asked for goes in as a line of text (its size, grade,
// seed and id), and comes back as its par, grade and attempts on a line, then the level as a
// pack of one, byte for byte the file quillora-levelgen writes for it. This is what the game
// needs to ask and read; LevelMakingJob makes.
class MadeLevelJob {
public:
    static constexpr const char* Name = "made-level";

    static std::string Input(const MadeLevelSpec& spec);
    // The level asked for in an input. Throws std::invalid_argument for anything else.
    static MadeLevelSpec Asked(const std::string& input);
    // The output for a level made, given its pack text.
    static std::string Output(const MadeLevel& made, const std::string& packText);
    // The level asked for, as an output gives it. Throws std::invalid_argument for anything else.
    static MadeLevel Read(const MadeLevelSpec& spec, const std::string& output);
};

}  // namespace LevelGen
