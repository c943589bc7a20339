#pragma once

#include <optional>
#include <utility>

#include "levels/LevelPack.h"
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
class HexGrid;
class SwapController;
class TouchController;

// The undo and restart buttons and the count against the par, on the level's session: undo takes
// back the player's swaps of this visit one by one, restart starts the level over from its file
// layout, and the count shows the session's. Hints are neither counted nor undone: undo stops at
// the latest one.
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
    Platform::Ref<Platform::Button> UndoButton;
    Platform::Ref<Platform::Button> RestartButton;
    Platform::Ref<Platform::Text> SwapCountLabel;
    Platform::Ref<Platform::Text> LevelLabel;  // stands over the count; alone it takes the pair's middle

    // The par a level is counted against here; none in a recording.
    std::optional<int> ParOf(const Engine::LevelPack::LevelPack& pack, int level) const;
    // After the session and the board have started.
    void OnLevelStarted();

    void OnUndoClick();
    // From the menu bar, which has closed itself.
    void Restart();
    bool CanUndo() const;
    bool CanRestart() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool Busy() const;
    void DropSelection();
    // The count's text changes only with the count, so it is written then rather than every frame.
    void ShowCount();
    void CentreLevelLabelAlone();
    static void SetOn(Platform::Button* button, bool on);

    Engine::AudioControls* _audioController = nullptr;
    // The swaps and par the label shows.
    std::optional<std::pair<int, std::optional<int>>> _countShown;
};

}  // namespace Game
