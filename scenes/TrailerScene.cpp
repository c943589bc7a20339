#include "scenes/TrailerScene.h"

#include "board/HexGrid.h"
#include "board/HexGridContainer.h"
#include "board/Settings.h"
#include "game/GameController.h"
#include "game/NextLevelButton.h"
#include "game/SwapController.h"
#include "game/UndoController.h"
#include "platform/GameObject.h"
#include "scenes/EngineScene.h"
#include "scenes/GameScene.h"
#include "scenes/SceneCatalog.h"
#include "tools/ScreenShoter.h"
#include "tools/TrailerLevel.h"
#include "tools/TrailerRecorder.h"

namespace Scenes {

// Every cell is drawn as one composed picture, however small the board: a recording draws
// 1199 frames as fast as it can, and a cell of separate sprites costs the software renderer
// several times as much. The board is told the recording's slower appearance and its layout.
Game::TrailerRecorder& TrailerScene::Build(Platform::Scene& scene) {
    GameScene::Build(scene);
    scene.Find("HexGrid")->GetComponent<Game::HexGrid>()->ComposedCellsFrom = 1;
    scene.Find("Settings")->GetComponent<Game::Settings>()->EmergeSlowdown = Game::TrailerRecorder::EmergeSlowdown;
    scene.Find("HexGridContainer")->GetComponent<Game::HexGridContainer>()->TrailerLayout = true;
    Platform::GameObject& object = scene.CreateObject("TrailerRecorder");
    object.AddComponent<Engine::ScreenShoter>();
    auto& level = object.AddComponent<Game::TrailerLevel>();
    auto& recorder = object.AddComponent<Game::TrailerRecorder>();
    const Platform::GameObject& controllers = *scene.Find("Controllers");
    recorder.SwapController = controllers.GetComponent<Game::SwapController>();
    auto* controller = controllers.GetComponent<Game::GameController>();
    recorder.GameController = controller;
    level.GameController = controller;
    controller->NextLevelButton->RecordingTrailer = true;
    controllers.GetComponent<Game::UndoController>()->RecordingTrailer = true;
    return recorder;
}

void TrailerScene::Open(Platform::SceneManager& scenes, Configure configure) {
    SceneCatalog::RegisterAll(scenes);
    scenes.Register(GameScene::Name, [configure](Platform::Scene& scene) {
        Game::TrailerRecorder& recorder = Build(scene);
        if (configure) configure(recorder);
    });
    scenes.Load(EngineScene::Name);
    scenes.Load(GameScene::Name);
}

}  // namespace Scenes
