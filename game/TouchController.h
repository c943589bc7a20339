#pragma once

#include <optional>

#include "game/LevelGuide.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"

namespace Engine {
class AudioControls;
}
namespace StatsClient {
class StatsSender;
}

namespace Game {

class GameController;
class HexCell;
class HexGrid;
class SwapController;

// Turns presses on the board into a selection and then the player's swap on the level's
// session, taken only while the session says the player may act. Locked cells never take a
// touch (they answer it with a pulse and the click); while LockedTouchCoords is set, only the
// cell standing there does.
class TouchController : public Platform::Component {
public:
    // Configured.
    Platform::Ref<Game::GameController> GameController;
    Platform::Ref<Platform::GameObject> HexGridContainer;
    Platform::Ref<Game::HexGrid> HexGrid;
    Platform::Ref<Game::SwapController> SwapController;
    // Told after every accepted touch.
    Platform::Ref<Game::LevelGuide> TutorialController;

    // The selected cell; none when nothing is selected.
    Platform::Ref<HexCell> Cell1;
    // The second cell, only while a swap is being requested.
    Platform::Ref<HexCell> Cell2;
    // Board position (q, r) of the only cell that may be touched; cleared by every accepted touch.
    std::optional<Platform::Vector2> LockedTouchCoords;

protected:
    void Awake() override;
    void Update() override;

private:
    void Select();
    void RefuseLockedCell(HexCell& cell);
    HexCell* GetTouchedCell() const;
    bool AllowedByLock(const HexCell& cell) const;

    Engine::AudioControls* _audioController = nullptr;
    StatsClient::StatsSender* _statsSender = nullptr;
};

}  // namespace Game
