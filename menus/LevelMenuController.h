#pragma once

#include "engine/ScopedHold.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class Text;
}
namespace Engine {
class AudioControls;
class GameEngine;
class Navigator;
}  // namespace Engine
namespace Engine::LevelPack {
class LevelPack;
}

namespace LevelMenu {

class LevelPacksPanel;
class LevelsPanel;
class MoreLevelsPanel;

// The level menu on its "LevelMenuController" object: the pack list first, then the level grid
// of the chosen pack or the chooser of more levels, under one header; back steps from the grid or
// the chooser to the list and from the list to the main menu.
class LevelMenuController : public Platform::Component {
public:
    // Configured.
    Platform::Ref<LevelMenu::LevelPacksPanel> LevelPacksPanel;
    Platform::Ref<LevelMenu::LevelsPanel> LevelsPanel;
    Platform::Ref<LevelMenu::MoreLevelsPanel> MoreLevelsPanel;
    Platform::Ref<Platform::Text> HeaderLabel;

    void OnLevelPackClick(const Engine::LevelPack::LevelPack& levelPack);
    void OnLevelClick(const Engine::LevelPack::LevelPack& levelPack, int level);
    void OnMoreLevelsClick();
    // The back key and the on-screen back button.
    void OnBackClick();

    // True while the level grid is shown.
    bool InLevelSelection() const { return _levelSelect; }

protected:
    void Awake() override;
    void Start() override;

private:
    void EnterLevelPackSelection();
    void EnterLevelSelection(const Engine::LevelPack::LevelPack& levelPack);
    void ShowOnly(const Platform::Component* panel);

    Engine::GameEngine* _gameEngine = nullptr;
    // The engine, as what changes the screen.
    Engine::Navigator* _navigator = nullptr;
    Engine::AudioControls* _audioController = nullptr;
    Engine::ScopedHold _screenOnBack;
    bool _levelSelect = false;
    bool _moreLevels = false;
};

}  // namespace LevelMenu
