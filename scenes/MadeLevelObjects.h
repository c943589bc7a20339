#pragma once

#include "platform/Scene.h"

namespace Engine {
class MadeLevelStarter;
}

namespace Scenes {

// The engine scene's maker of levels on the device, with the note it shows over every screen
// while a level takes long to make.
class MadeLevelObjects {
public:
    static Engine::MadeLevelStarter& Build(Platform::Scene& scene);
};

}  // namespace Scenes
