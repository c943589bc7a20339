#pragma once

#include <optional>

#include "levels/LevelPack.h"
#include "platform/Component.h"

namespace Game {

// Runs the life of a level in the Game scene, on its "Controllers" object.
class GameController : public Platform::Component {
public:
    void StartLevel(const Engine::LevelPack::LevelPack& levelPack, int level);

    const Engine::LevelPack::LevelPack& GetLevelPack() const { return *_levelPack; }
    int GetLevel() const { return _level; }
    bool HasLevel() const { return _levelPack.has_value(); }

private:
    std::optional<Engine::LevelPack::LevelPack> _levelPack;
    int _level = 0;
};

}  // namespace Game
