#pragma once

#include "engine/SceneNames.h"
#include "hex/GridContainerLayout.h"
#include "platform/Scene.h"

namespace Scenes {

// Where a level is played: the camera, the header on the canvas, the board in its container,
// the board's look and the controllers.
class GameScene {
public:
    static constexpr const char* Name = Engine::SceneNames::Game;
    // Half the view height in world units. The layout fits every board to the view, so this only
    // sets the unit the board is scaled from.
    static constexpr float OrthographicSize = 5;
    // Canvas units, 1080 across the screen's shorter side: one row with the hint button, the
    // level's name over the swap count, and the undo and menu buttons. The board's fit and the
    // tools that measure boards take the same height.
    static constexpr float HeaderHeight = Game::GridContainerLayout::HeaderUnits;

    static void Build(Platform::Scene& scene);
};

}  // namespace Scenes
