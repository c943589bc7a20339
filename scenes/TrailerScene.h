#pragma once

#include <functional>

#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace Game {
class TrailerRecorder;
}

namespace Scenes {

// The Game scene with the trailer recorder on its trailer level, opened for a recording run.
class TrailerScene {
public:
    // Called while the Game scene is built, so the recorder and its neighbours can be set up.
    using Configure = std::function<void(Game::TrailerRecorder&)>;

    static Game::TrailerRecorder& Build(Platform::Scene& scene);
    // Registers every scene with this one under the Game scene's name, then opens the engine
    // scene and the Game scene.
    static void Open(Platform::SceneManager& scenes, Configure configure = {});
};

}  // namespace Scenes
