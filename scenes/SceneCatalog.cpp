#include "scenes/SceneCatalog.h"

#include "scenes/EngineScene.h"
#include "scenes/GameScene.h"
#include "scenes/ScreenPlaceholder.h"

namespace Scenes {

void SceneCatalog::RegisterAll(Platform::SceneManager& scenes) {
    scenes.Register(EngineScene::Name, EngineScene::Build);
    scenes.Register("MainMenu", ScreenPlaceholder::Build);
    scenes.Register("LevelMenu", ScreenPlaceholder::Build);
    scenes.Register(GameScene::Name, GameScene::Build);
}

}  // namespace Scenes
