#include "scenes/SceneCatalog.h"

#include "scenes/EngineScene.h"
#include "scenes/GameScene.h"
#include "scenes/LevelMenuScene.h"
#include "scenes/MainMenuScene.h"

namespace Scenes {

void SceneCatalog::RegisterAll(Platform::SceneManager& scenes) {
    scenes.Register(EngineScene::Name, EngineScene::Build);
    scenes.Register(MainMenuScene::Name, MainMenuScene::Build);
    scenes.Register(LevelMenuScene::Name, LevelMenuScene::Build);
    scenes.Register(GameScene::Name, GameScene::Build);
}

}  // namespace Scenes
