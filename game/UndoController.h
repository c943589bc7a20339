#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/LevelGuide.h"
#include "hex/HexPosition.h"
#include "levels/Level.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class AudioControls;
}
namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Game {

class GameController;
class HexCell;
class HexGrid;
class SwapController;
class TouchController;

// Takes back the player's swaps of this visit one by one, starts a level over from its file
// layout, and counts the swaps toward the level's par. Hints are neither counted nor undone:
// undo stops at the latest one.
class UndoController : public Platform::Component {
public:
    static constexpr float OffAlpha = 0.4f;

    // Configured. A recorded trailer shows neither the count nor the undo button: its swaps are
    // the recorder's, and a count stuck at 0 under a par would only distract.
    bool RecordingTrailer = false;
    Platform::Ref<Game::GameController> GameController;
    Platform::Ref<Game::SwapController> SwapController;
    Platform::Ref<Game::TouchController> TouchController;
    Platform::Ref<Game::HexGrid> HexGrid;
    Platform::Ref<Game::LevelGuide> TutorialController;
    Platform::Ref<Platform::Button> UndoButton;
    Platform::Ref<Platform::Button> RestartButton;
    Platform::Ref<Platform::Text> SwapCountLabel;
    Platform::Ref<Platform::Text> LevelLabel;  // stands over the count; alone it takes the pair's middle

    // After the board is built. `file` is the level as its pack file has it; a restored level
    // takes its count from the stored record, and counts from 0 without a perfect mark when the
    // record is missing, damaged or names another level.
    void OnLevelStarted(const Engine::LevelPack::Level& file, bool restored);
    // A swap of two different cells that the player asked for has started.
    void OnPlayerSwap(const HexCell& cell1, const HexCell& cell2);
    // A hint has locked its cell: the swaps before it can no longer be taken back.
    void OnHintApplied();

    void OnUndoClick();
    // From the menu bar, which has closed itself.
    void Restart();
    bool CanUndo() const;
    bool CanRestart() const;

    int Swaps() const { return _swaps; }
    bool SwapsKnown() const { return _swapsKnown; }
    std::optional<int> Par() const { return _par; }
    // Within the par, with a count that is known and no cell locked that the file leaves free.
    bool SolvedPerfectly() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool Busy() const;
    bool HintUsedOnBoard() const;
    void DropSelection();
    void SetSwaps(int swaps);
    void CentreLevelLabelAlone();
    static void SetOn(Platform::Button* button, bool on);

    Engine::AudioControls* _audioController = nullptr;
    Engine::LevelPack::Level _file;
    bool _started = false;
    // The positions a player swap left its two cells on, latest last.
    std::vector<std::pair<HexUtils::HexPosition, HexUtils::HexPosition>> _history;
    int _swaps = 0;
    bool _swapsKnown = true;
    std::optional<int> _par;
};

}  // namespace Game
