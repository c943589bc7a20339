#include "scenes/GameScene.h"

#include <memory>

#include "board/HexGrid.h"
#include "board/HexGridContainer.h"
#include "game/GameController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/BoardTemplates.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"

namespace Scenes {

namespace {

using Platform::Vector3;

constexpr Platform::Color HeaderBar = Palette::BackgroundDeep;
constexpr float LevelLabelSize = 64;

Vector3 Uniform(float scale) { return {scale, scale, 1}; }

// A solved board breathes once, a beat after its cells have started their own pulse, so the
// two read as one ripple.
std::shared_ptr<const Platform::AnimatorController> BoardPulse() {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("HexGrid_Idle", 0.1f);
    controller->AddState("HexGrid_LevelFinished", 1.4f)
        .AnimateScale("", {{0, Uniform(1)},
                           {0.25f, Uniform(1)},
                           {0.6f, Uniform(1.045f), Platform::Ease::OutSine},
                           {1.0f, Uniform(0.99f), Platform::Ease::InOutSine},
                           {1.4f, Uniform(1), Platform::Ease::OutSine}});
    controller->AddEndTransition("HexGrid_LevelFinished", "HexGrid_Idle");
    controller->AddAnyStateTransition("HexGrid_LevelFinished", "LevelFinished");
    return controller;
}

void BuildCamera(Platform::Scene& scene) {
    auto& camera = scene.CreateObject("Main Camera").AddComponent<Platform::Camera>();
    camera.OrthographicSize = GameScene::OrthographicSize;
    camera.BackgroundColor = Palette::Background;
}

struct Header {
    Platform::RectTransform* rect;
    Platform::Text* levelLabel;
};

Header BuildCanvas(Platform::Scene& scene) {
    Platform::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    const Layout headerLayout{{0, 1}, {1, 1}, {0.5f, 1}, {0, GameScene::HeaderHeight}, {}};
    Platform::Image& header = UiBuilder::Image(canvas, "Header", headerLayout, HeaderBar);
    header.RaycastTarget = false;
    Platform::Text& label = UiBuilder::Label(header.GetGameObject(), "LevelLabel", Layout::Fill(), "", LevelLabelSize,
                                             Palette::InkOnDark, true);
    return {header.GetGameObject().GetComponent<Platform::RectTransform>(), &label};
}

struct Board {
    Game::HexGridContainer* container;
    Game::HexGrid* grid;
};

Board BuildBoard(Platform::Scene& scene, Platform::RectTransform& headerRect) {
    Platform::GameObject& containerObject = scene.CreateObject("HexGridContainer");
    Platform::GameObject& gridObject = containerObject.CreateChild("HexGrid");
    auto& animator = gridObject.AddComponent<Platform::Animator>(BoardPulse());
    // Off until the level is solved, so that it writes no scale over a fresh board.
    animator.SetEnabled(false);
    auto& grid = gridObject.AddComponent<Game::HexGrid>();
    auto& container = containerObject.AddComponent<Game::HexGridContainer>();
    container.HexGrid = grid;
    container.HeaderRect = headerRect;
    return {&container, &grid};
}

}  // namespace

void GameScene::Build(Platform::Scene& scene) {
    BuildCamera(scene);
    BoardTemplates::Build(scene, BoardTemplates::PixelsPerUnit());
    const Header header = BuildCanvas(scene);
    const Board board = BuildBoard(scene, *header.rect);
    auto& controller = scene.CreateObject("Controllers").AddComponent<Game::GameController>();
    controller.HexGrid = board.grid;
    controller.HexGridContainer = board.container;
    controller.LevelLabel = header.levelLabel;
}

}  // namespace Scenes
