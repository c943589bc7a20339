#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ScopedHold.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform
namespace Engine {
class AudioControls;
class GameEngine;
class Navigator;
}  // namespace Engine
namespace Engine::LevelSaveState {
class LevelSaveState;
}

namespace MainMenu {

class AboutPanel;
class AskForRateDialog;
class SettingsDialog;

// The first screen: continue the saved level or pick one, settings, about, and the rate prompt.
class MainMenuController : public Platform::Component {
public:
    // Configured.
    Platform::Ref<Platform::Text> StartGameButtonLabel;
    Platform::Ref<Platform::GameObject> MenuButtons;
    Platform::Ref<MainMenu::AboutPanel> AboutPanel;
    Platform::Ref<MainMenu::SettingsDialog> SettingsDialog;
    // The rate prompt and the consent gate it waits for. Until both are wired the prompt is
    // never offered: no dialog, or ads not allowed, means no asking.
    Platform::Ref<MainMenu::AskForRateDialog> AskForRateDialog;
    std::function<bool()> CanRequestAds;

    void OnStartGameClick();
    void OnLevelsClick();
    void OnDailyClick();
    void OnAboutClick();
    void OnAboutCloseClick();
    void OnSettingsClick();
    // Considers the rate prompt once per visit, as soon as ads are allowed.
    void AskForRateAndroid();

    // What the start button says for a saved level: its pack's name and number; none when the
    // state names no level of the catalog (the button then keeps its own label).
    static std::optional<std::string> SavedLevelLabel(const Engine::LevelSaveState::LevelSaveState& state);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateStartButton();

    Engine::GameEngine* _gameEngine = nullptr;
    // The engine, as what changes the screen.
    Engine::Navigator* _navigator = nullptr;
    Engine::AudioControls* _audioController = nullptr;
    // The screen itself has no back action: the back key closes the about panel while it is up.
    Engine::ScopedHold _aboutOnTop;
    bool _startSavedGame = false;
    bool _handledRateAsking = false;
};

}  // namespace MainMenu
