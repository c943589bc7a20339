#pragma once

#include "platform/Scene.h"

namespace Scenes {

// Where a level is played.
class GameScene {
public:
    static constexpr const char* Name = "Game";
    static void Build(Platform::Scene& scene);
};

}  // namespace Scenes
