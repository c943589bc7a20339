#pragma once

#include "levels/LevelPack.h"

namespace Engine {

// What plays a level in the Game scene, as the engine sees it: it starts a level there once the
// scene is loaded, and lays it out again when the screen changes shape.
class LevelHost {
public:
    virtual void StartLevel(const LevelPack::LevelPack& levelPack, int level) = 0;
    // False when the stored state names no level of the catalog: nothing is started then.
    virtual bool StartSavedLevel() = 0;
    virtual void LayOutAgain() = 0;

protected:
    ~LevelHost() = default;
};

}  // namespace Engine
