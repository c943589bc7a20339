#pragma once

#include <functional>

#include "board/BoardArt.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Game {

// What the board and its cells copy: templates and the line art. Set by the scene; the art is
// drawn again for each board size.
class References : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> HexCellTemplate;
    Platform::Ref<Platform::GameObject> PathLineTemplate;
    Platform::Ref<Platform::GameObject> HexBackgroundTemplate;
    Platform::Ref<Platform::GameObject> HexOutlineTemplate;

    // The art new cells show.
    BoardArt Art;
    // Draws the whole art at a number of texture pixels per unit.
    std::function<BoardArt(float pixelsPerUnit)> DrawArt;
    // The most a cell grows over its board's scale (while lifted): art for a board is drawn that
    // much finer, so that no cell ever shows it enlarged.
    float LiftedScale = 1;

    // Draws the art for a board one unit of which covers `boardPixelsPerUnit` screen pixels,
    // unless it is at that size already, and shows the new art on the templates and on every
    // sprite under `board` that showed the old. Gives whether it drew.
    bool FitArtTo(float boardPixelsPerUnit, const Platform::GameObject& board);

private:
    void ShowArt(const BoardArt& art, const Platform::GameObject& board);
};

}  // namespace Game
