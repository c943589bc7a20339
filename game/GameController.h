#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/LevelHost.h"
#include "engine/ScopedHold.h"
#include "game/LevelGuide.h"
#include "levels/Level.h"
#include "levels/LevelPack.h"
#include "levels/MadeLevelPack.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Ref.h"
#include "play/LevelSession.h"

namespace Platform {
class Text;
}
namespace Engine {
class AudioControls;
class GameEngine;
class GradeMark;
class Navigator;
}  // namespace Engine
namespace Engine::Ad {
class InterstitialAdDisplayer;
}
namespace Game::MenuBar {
class FinishPlacement;
class FinishedLayer;
class MenuBar;
class NextLevelButton;
}  // namespace Game::MenuBar
namespace StatsClient {
class StatsSender;
}

namespace Game {

class HexGrid;
class HexGridContainer;
class TouchController;
class UndoController;

// Runs the life of a level in the Game scene, on its "Controllers" object: the start, fresh or
// resumed; the board stored after every change; the check after every swap; the solve; the way
// on to the next level; and the in-game menu. It holds the level's session, which the other
// components of the level read and change.
class GameController : public Platform::Component, public Engine::LevelHost {
public:
    // Configured by the Game scene.
    Platform::Ref<Game::HexGridContainer> HexGridContainer;
    Platform::Ref<Game::TouchController> TouchController;
    Platform::Ref<Game::HexGrid> HexGrid;
    Platform::Ref<Game::LevelGuide> TutorialController;
    Platform::Ref<Game::MenuBar::NextLevelButton> NextLevelButton;
    Platform::Ref<Platform::Text> LevelLabel;
    Platform::Ref<Engine::GradeMark> GradeMark;
    Platform::Ref<Game::MenuBar::FinishedLayer> FinishedLayer;
    Platform::Ref<Game::MenuBar::FinishPlacement> FinishPlacement;
    Platform::Ref<Game::MenuBar::MenuBar> MenuBar;
    // Counts the swaps toward the par, takes them back and starts the level over.
    Platform::Ref<Game::UndoController> UndoController;
    // Shown instead of a board when the level's file cannot be read.
    Platform::Ref<Platform::GameObject> LoadErrorPanel;

    GameController();
    GameController(const GameController&) = delete;
    ~GameController() override;

    void StartLevel(const Engine::LevelPack::LevelPack& levelPack, int level) override;
    // Resumes the saved level; false when the saved state names no level of the catalog (it
    // is then deleted and nothing is started).
    bool StartSavedLevel() override;

    void CheckSolution();
    // After a change of the screen's shape: the panels take the new safe area and the board is
    // fitted again, its cells where they stand or fly.
    void LayOutAgain() override;
    // Ignored once the level is solved: its saved state is then the marker for the next level.
    void SaveLevelState();

    void OnNextLevelClick();
    void OnMenuButtonClick();
    void OnLevelMenuClick();

    const Engine::LevelPack::LevelPack& GetLevelPack() const { return *_levelPack; }
    int GetLevel() const { return _level; }
    bool HasLevel() const { return _levelPack.has_value(); }
    bool IsSolved() const { return _session.Finished(); }
    Play::LevelSession& Session() { return _session; }
    const Play::LevelSession& Session() const { return _session; }
    float GetTime() const { return _time; }

    // "levelpack1 / 007": how events name a level.
    static std::string LevelName(const Engine::LevelPack::LevelPack& levelPack, int level);
    // Whole seconds, rounded down.
    static std::int32_t SolveTime(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    struct LoadedLevel {
        Engine::LevelPack::Level file;
        Play::LevelState state;
        bool restored = false;
    };

    void StartLevel(bool saved);
    std::optional<LoadedLevel> LoadLevel(bool saved);
    void BuildBoard(const Engine::LevelPack::Level& level);
    void ShowLoadError();
    void SetTouchEnabled(bool enabled);
    // The count a resumed level kept, when its record names this level.
    std::optional<int> StoredSwaps() const;
    bool IsLastLevel() const;
    void FinishLevel();
    void SaveLevelStateNextLevel();
    void RecordResult();
    void RecordMadeResult(const Engine::LevelPack::MadeLevelPack& made, std::int32_t time);
    void MoveOnFromLastLevel();
    std::string LevelTitle() const;
    int HeaderGrade() const;
    bool EarnHint();
    void DeleteSavedState(const std::string& levelPackId);
    void OpenMenuBar();
    void PlayClick();
    Platform::Coroutine NextLevelCoroutine();
    Platform::Coroutine StartLevelOnceFilesArrive(bool saved);
    Platform::Coroutine ShowMenuBarCoroutine();

    Engine::GameEngine* _gameEngine = nullptr;
    // The engine, as what changes the screen.
    Engine::Navigator* _navigator = nullptr;
    Engine::Ad::InterstitialAdDisplayer* _interstitialAdDisplayer = nullptr;
    Engine::AudioControls* _audioController = nullptr;
    std::optional<Engine::LevelPack::LevelPack> _levelPack;
    int _level = 0;
    float _time = 0;
    StatsClient::StatsSender* _statsSender = nullptr;
    // The level in play; a finished one takes no swap and is never finished twice.
    Play::LevelSession _session;
    bool _movingOn = false;
    // Under everything on top the back key opens the menu bar, as the menu button does; over a
    // solved level the finish card answers it with its own way out.
    Engine::ScopedHold _screenOnBack;
    Engine::ScopedHold _finishCardOnBack;
};

}  // namespace Game
