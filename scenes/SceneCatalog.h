#pragma once

#include "platform/SceneManager.h"

namespace Scenes {

// Every scene of the game by name.
class SceneCatalog {
public:
    static void RegisterAll(Platform::SceneManager& scenes);
};

}  // namespace Scenes
