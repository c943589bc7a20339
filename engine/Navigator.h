#pragma once

#include "levels/LevelPack.h"

namespace Engine {

// The changes of screen a screen may ask for. Each runs over a few frames; a second request
// while one runs is ignored.
class Navigator {
public:
    virtual void OpenLevelMenu() = 0;
    virtual void StartGame(const LevelPack::LevelPack& levelPack, int level) = 0;
    virtual void ExitToMainMenu() = 0;
    // Resumes the stored level, or opens the level menu when the stored level is no longer there.
    virtual void StartSavedGame() = 0;
    // True while a change of screen is under way.
    virtual bool Navigating() const = 0;

protected:
    ~Navigator() = default;
};

}  // namespace Engine
