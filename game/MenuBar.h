#pragma once

#include "engine/ScopedHold.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Ref.h"

namespace Platform {
class Animator;
}
namespace Engine {
class AudioControls;
class GameEngine;
class Navigator;
}  // namespace Engine
namespace MainMenu {
class SettingsDialog;
}
namespace Game {
class UndoController;
}  // namespace Game

namespace Game::MenuBar {

// The in-game pause menu: resume, restart, settings, main menu. CanResumeGame tells the game controller
// when it has gone away again.
class MenuBar : public Platform::Component {
public:
    static constexpr const char* HideState = "MenuBar_Hide";
    static constexpr const char* IdleState = "MenuBar_Idle";

    // Configured.
    Platform::Ref<MainMenu::SettingsDialog> SettingsDialog;
    // Starts the level over.
    Platform::Ref<Game::UndoController> UndoController;

    // False from Show until the menu bar has gone away.
    bool CanResumeGame = true;

    void Show();
    // Starts the close once, however often it is asked.
    void Close();

    void OnResumeClick();
    void OnBackDropClick();
    void OnMainMenuClick();
    // Closes the menu bar and starts the level over, when it may be.
    void OnRestartClick();
    void OnSettingsClick();

protected:
    void Awake() override;

private:
    Platform::Coroutine CloseCoroutine();
    Platform::Coroutine OnSettingsClickCoroutine();
    void PlayClick();
    void Deactivate();

    Platform::Animator* _animator = nullptr;
    Engine::GameEngine* _gameEngine = nullptr;
    // The engine, as what changes the screen.
    Engine::Navigator* _navigator = nullptr;
    Engine::AudioControls* _audioController = nullptr;
    bool _closing = false;
    Engine::ScopedHold _onTop;
};

}  // namespace Game::MenuBar
