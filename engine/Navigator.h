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
    // Levels made on the device: today's, and a fresh one of an endless kind.
    virtual void StartDaily() = 0;
    virtual void StartEndless(int size, int grade) = 0;
    // After a made level is solved: the next fresh level of its endless kind; the main menu, with
    // its calendar, after the level of the day.
    virtual void MoveOnFromMadeLevel(const LevelPack::LevelPack& levelPack) = 0;
    // True while a change of screen is under way.
    virtual bool Navigating() const = 0;

protected:
    ~Navigator() = default;
};

}  // namespace Engine
