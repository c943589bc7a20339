#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Game {

class GameController;

// Opens the level the trailer's script solves, in place of the level the Game scene would
// start with. Sits beside the recorder, so it starts after the engine's first level start.
class TrailerLevel : public Platform::Component {
public:
    // Configured.
    Platform::Ref<Game::GameController> GameController;
    std::string LevelPackId = "levelpack3";
    int Level = 1;

protected:
    void Start() override;
};

}  // namespace Game
