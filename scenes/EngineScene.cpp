#include "scenes/EngineScene.h"

#include "engine/GameEngine.h"
#include "engine/MainThreadExecutor.h"
#include "platform/ui/EventSystem.h"
#include "scenes/AudioObjects.h"
#include "scenes/AdObjects.h"
#include "stats/StatsSender.h"

namespace Scenes {

void EngineScene::Build(Platform::Scene& scene) {
    scene.CreateObject("MainThreadExecutor").AddComponent<Engine::MainThreadExecutor>();
    scene.CreateObject("EventSystem").AddComponent<Platform::EventSystem>();
    scene.CreateObject("StatsSender").AddComponent<StatsClient::StatsSender>();
    AdObjects::Build(scene);
    AudioObjects::Build(scene);
    scene.CreateObject("Engine").AddComponent<Engine::GameEngine>();
}

}  // namespace Scenes
