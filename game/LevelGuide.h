#pragma once

#include "levels/LevelPack.h"

namespace Game {

// What walks the player through a level from above the game's own components (the tutorial):
// told when a level starts, after every accepted touch and when the screen changes shape.
class LevelGuide {
public:
    virtual void OnLevelStarted(const Engine::LevelPack::LevelPack& levelPack, int level) = 0;
    virtual void OnStepDone() = 0;
    virtual void LayOutAgain() = 0;
    // True exactly while it guides the player.
    virtual bool Enabled() const = 0;

protected:
    ~LevelGuide() = default;
};

}  // namespace Game
