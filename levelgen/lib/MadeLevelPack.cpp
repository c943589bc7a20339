#include "levelgen/lib/MadeLevelPack.h"

#include "levelgen/lib/PackWriter.h"

namespace LevelGen {

std::string MadeLevelPack::Text(const MadeLevel& level) { return PackWriter::Write({level.Level}); }

}  // namespace LevelGen
