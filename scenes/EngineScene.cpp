#include "scenes/EngineScene.h"

#include "engine/GameEngine.h"
#include "engine/MainThreadExecutor.h"

namespace Scenes {

void EngineScene::Build(Platform::Scene& scene) {
    scene.CreateObject("MainThreadExecutor").AddComponent<Engine::MainThreadExecutor>();
    scene.CreateObject("Engine").AddComponent<Engine::GameEngine>();
}

}  // namespace Scenes
