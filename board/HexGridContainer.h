#pragma once

#include <vector>

#include "hex/GridContainerLayout.h"
#include "hex/GridSize.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Game {

class HexGrid;

// The parent of the board: fits itself to the screen at every level start and whenever the
// screen changes shape, so the whole board shows inside the safe area below the header, turned
// a quarter on a landscape screen when that shows bigger cells. Touches are converted into its
// local frame, so this transform also maps the screen onto board positions.
class HexGridContainer : public Platform::Component {
public:
    Platform::Ref<Game::HexGrid> HexGrid;
    Platform::Ref<Platform::RectTransform> HeaderRect;
    // What a finished level shows over the board's room: the card below the header and the
    // button above the screen's foot.
    Platform::Ref<Platform::RectTransform> FinishCardRect;
    Platform::Ref<Platform::RectTransform> NextButtonRect;
    // The recording's layout, set by the trailer's scene.
    bool TrailerLayout = false;
    static constexpr float FinishMoveSeconds = 0.35f;

    // A level's start: the board takes its whole room. Expects the main camera orthographic and
    // centred on the origin, and this object at the world root.
    void AdjustGridContainer();
    // A finished level: the board moves and shrinks clear of the card and the button.
    void LeaveRoomForFinish();
    // The screen changed shape: the same fit, on the new screen, at once.
    void FitToScreenAgain();

    GridContainerLayout::Result Layout() const;

private:
    void Apply(const GridContainerLayout::Result& layout, float seconds);
    GridContainerLayout::Screen ScreenNow() const;
    std::vector<HexUtils::HexPosition> Positions() const;

    bool _roomForFinish = false;
};

}  // namespace Game
