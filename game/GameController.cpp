#include "game/GameController.h"

namespace Game {

void GameController::StartLevel(const Engine::LevelPack::LevelPack& levelPack, int level) {
    _levelPack = levelPack;
    _level = level;
}

}  // namespace Game
