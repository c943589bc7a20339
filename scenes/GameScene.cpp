#include "scenes/GameScene.h"

#include "game/GameController.h"
#include "scenes/ScreenPlaceholder.h"

namespace Scenes {

void GameScene::Build(Platform::Scene& scene) {
    ScreenPlaceholder::Build(scene);
    scene.CreateObject("Controllers").AddComponent<Game::GameController>();
}

}  // namespace Scenes
