#pragma once

#include <optional>

#include "game/HintActivity.h"
#include "game/LevelGuide.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"

namespace Engine {
class AudioControls;
class GameEngine;
}  // namespace Engine
namespace StatsClient {
class StatsSender;
}

namespace Game {

class HexCell;
class HexGrid;
class SwapController;
class UndoController;

// Turns presses on the board into a selection and then a swap. Locked cells never take a
// touch (they answer it with a pulse and the click); while LockedTouchCoords is set, only the
// cell standing there does.
class TouchController : public Platform::Component {
public:
    // Configured.
    Platform::Ref<Platform::GameObject> HexGridContainer;
    Platform::Ref<Game::HexGrid> HexGrid;
    Platform::Ref<Game::SwapController> SwapController;
    // Told after every accepted touch.
    Platform::Ref<Game::LevelGuide> TutorialController;
    // Told about every swap the player makes, so that it can be counted and taken back.
    Platform::Ref<Game::UndoController> UndoController;
    // A hint owns the selection from its press until its cell is locked and stored.
    Platform::Ref<Game::HintActivity> HintController;

    // The selected cell; none when nothing is selected.
    Platform::Ref<HexCell> Cell1;
    // The second cell, only while a swap is being requested.
    Platform::Ref<HexCell> Cell2;
    // Board position (q, r) of the only cell that may be touched; cleared by every accepted touch.
    std::optional<Platform::Vector2> LockedTouchCoords;

    // Whether the player may act on the board now: no dialog or ad is up, no cells fly and no
    // hint is being applied (its cell stays selected until it is locked and stored, so a touch
    // or a second hint would act on that cell). Touches, hints, undo and restart all ask this;
    // each adds only the conditions of its own.
    bool PlayerMayAct() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Select();
    void RefuseLockedCell(HexCell& cell);
    HexCell* GetTouchedCell() const;
    bool AllowedByLock(const HexCell& cell) const;

    Engine::AudioControls* _audioController = nullptr;
    Engine::GameEngine* _gameEngine = nullptr;
    StatsClient::StatsSender* _statsSender = nullptr;
};

}  // namespace Game
