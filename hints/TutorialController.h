#pragma once

#include <optional>

#include "game/LevelGuide.h"
#include "levels/LevelPack.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"

namespace Platform {
class Canvas;
class RectTransform;
class Text;
}  // namespace Platform
namespace Game {
class GameController;
class HexGrid;
class TouchController;
}  // namespace Game
namespace Game::Hint {
class HintController;
}

namespace Game::Tutorial {

class TutorialFinger;

// Guides the first two levels of the first pack by a fixed script: a finger points at one
// cell after another (only that cell takes a touch), and in level 2 at the hint button, whose
// one hint is then free. Enabled exactly while a tutorial runs. Once in a player's life, the
// first level that shows a locked tile says in the same line what one is, until the next touch.
class TutorialController : public Platform::Component, public Game::LevelGuide {
public:
    // Stored 1 once the locked tiles' line has been shown.
    static constexpr const char* LockedTilesToldKey = "locked_tiles_told";
    static constexpr const char* LockedTilesLine = "Pinned tiles are locked:\nthey are already in place.";

    // Configured.
    Platform::Ref<Game::GameController> GameController;
    Platform::Ref<Game::TouchController> TouchController;
    Platform::Ref<Game::Tutorial::TutorialFinger> TutorialFinger;
    Platform::Ref<Platform::Text> TutorialText;
    Platform::Ref<Platform::RectTransform> HintButton;
    Platform::Ref<Platform::Canvas> Canvas;
    Platform::Ref<Game::HexGrid> HexGrid;
    Platform::Ref<Game::Hint::HintController> HintController;

    void OnLevelStarted(const Engine::LevelPack::LevelPack& levelPack, int level) override;
    void OnStepDone() override;
    // The screen changed shape: the finger points again at what it pointed at.
    void LayOutAgain() override;
    bool Enabled() const override { return Component::Enabled(); }

    int GetStep() const { return _step; }

protected:
    void Awake() override;

private:
    void ReadCanvasSize();
    void NextStep();
    void Level1Step();
    void Level2Step();
    void Disable();
    void SetGuiding(bool guiding);
    void PointAt(Platform::Vector2 hexCoords);
    void ShowText(const char* text);
    void HideText();
    void TellAboutLockedTiles();
    bool AnyCellLocked() const;
    void EndLockedTilesLine();
    Platform::Vector2 GetCanvasPositionOfHexCoords(Platform::Vector2 hexCoords) const;
    Platform::Vector2 GetHintButtonPosition() const;

    float _canvasRefWidth = 0;
    float _canvasRefHeight = 0;
    float _canvasWidth = 0;
    float _canvasHeight = 0;
    int _level = 0;
    int _step = 0;
    bool _tellingLockedTiles = false;
    // The board position the finger points at; none while it points at the hint button.
    std::optional<Platform::Vector2> _pointedCell;
};

}  // namespace Game::Tutorial
