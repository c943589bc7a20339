#include "scenes/EngineScene.h"

#include "engine/GameEngine.h"
#include "engine/MadeLevelStarter.h"
#include "engine/MainThreadExecutor.h"
#include "game/AudioController.h"
#include "platform/ui/EventSystem.h"
#include "scenes/AdObjects.h"
#include "scenes/AudioObjects.h"
#include "scenes/MadeLevelObjects.h"
#include "scenes/SafeAreaObjects.h"
#include "stats/StatsSender.h"

namespace Scenes {

void EngineScene::Build(Platform::Scene& scene) {
    // First, so the safe area is measured before any screen's panels are created.
    SafeAreaObjects::Build(scene);
    scene.CreateObject("MainThreadExecutor").AddComponent<Engine::MainThreadExecutor>();
    scene.CreateObject("EventSystem").AddComponent<Platform::EventSystem>();
    scene.CreateObject("StatsSender").AddComponent<StatsClient::StatsSender>();
    Game::AudioController& audio = AudioObjects::Build(scene);
    AdObjects::Build(scene);
    Engine::MadeLevelStarter& madeLevels = MadeLevelObjects::Build(scene);
    auto& engine = scene.CreateObject("Engine").AddComponent<Engine::GameEngine>();
    engine.Audio = audio;
    engine.MadeLevels = madeLevels;
}

}  // namespace Scenes
