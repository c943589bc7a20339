#pragma once

#include "platform/Scene.h"

namespace Scenes {

// Where a level is played: the camera, the header on the canvas, the board in its container,
// the board's look and the controllers.
class GameScene {
public:
    static constexpr const char* Name = "Game";
    // Half the view height in world units. The layout fits every board to the view, so this only
    // sets the unit the board is scaled from.
    static constexpr float OrthographicSize = 5;
    // Canvas units of the 1080 x 1920 reference: the level's name between the hint and menu
    // buttons, and under them the swap count with the undo button.
    static constexpr float TopRowHeight = 150;
    static constexpr float StatusRowHeight = 96;
    static constexpr float HeaderHeight = TopRowHeight + StatusRowHeight;

    static void Build(Platform::Scene& scene);
};

}  // namespace Scenes
