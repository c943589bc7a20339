#pragma once

#include <string>

#include "platform/Component.h"

namespace Game {

// Opens the level the trailer's script solves, in place of the level the Game scene would
// start with. Sits beside the recorder, so it starts after the engine's first level start.
class TrailerLevel : public Platform::Component {
public:
    std::string LevelPackId = "levelpack3";
    int Level = 1;

protected:
    void Start() override;
};

}  // namespace Game
