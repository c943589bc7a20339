#pragma once

#include <string>

#include "levels/MadeLevelPack.h"

namespace Engine::LevelPack {

// The made levels the game has at hand, one per kind, so that they load, take their par and
// show their grade by pack id like the shipped ones.
class MadeLevelShelf {
public:
    static void Put(MadeLevelPack pack);
    // None when no level of that pack id is at hand.
    static const MadeLevelPack* Find(const std::string& packId);
    // The grade of any level in play: a made level's own, a shipped one's from the shipped
    // table; 0 when none is known.
    static int GradeOf(const std::string& packId, int level);
};

}  // namespace Engine::LevelPack
