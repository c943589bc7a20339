#pragma once

#include "board/PathColors.h"
#include "platform/Scene.h"

namespace Game {
class Settings;
}

namespace Scenes {

// The board's look: the cell and line templates with their art, and the scene objects
// "References" and "Settings" that the board and its cells look up.
class BoardTemplates {
public:
    // The most screen pixels one board unit covers on this screen: a hex is never wider than a
    // quarter of the view, and grows a little while lifted.
    static float PixelsPerUnit();
    // Creates the templates "HexCell", "Path Line", "HexBackground" and "HexOutline" and the
    // objects "References" and "Settings" in `scene`, with art drawn at `pixelsPerUnit` until a
    // board asks for its own size; gives the Settings.
    static Game::Settings& Build(Platform::Scene& scene, float pixelsPerUnit);
    // Four path colours that stay apart for the common colour blindnesses (Okabe–Ito hues),
    // each with a darker border.
    static Game::PathColors ColorSet();
};

}  // namespace Scenes
