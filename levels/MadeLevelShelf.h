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
};

}  // namespace Engine::LevelPack
