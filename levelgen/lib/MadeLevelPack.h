#pragma once

#include <string>

#include "levelgen/lib/LevelMaker.h"

namespace LevelGen {

// A made level as a pack file of one level, the shipped format, for the command line and for
// comparing levels byte for byte.
class MadeLevelPack {
public:
    static std::string Text(const MadeLevel& level);
};

}  // namespace LevelGen
