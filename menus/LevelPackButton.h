#pragma once

#include <optional>

#include "levels/LevelPack.h"
#include "menus/TintFollower.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform
namespace Engine {
class GameEngine;
}

namespace LevelMenu {

class LevelMenuController;

// One pack of the pack list: its name, how many of its levels are solved, and a bar of the same.
class LevelPackButton : public Platform::Component {
public:
    // Configured: told of every click.
    Platform::Ref<LevelMenu::LevelMenuController> LevelMenuController;
    void SetLevelPack(const Engine::LevelPack::LevelPack& levelPack);
    void OnClick();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateTexts();

    Engine::GameEngine* _gameEngine = nullptr;
    std::optional<Engine::LevelPack::LevelPack> _levelPack;
    Platform::Image* _imageRenderer = nullptr;
    Platform::Text* _text1Renderer = nullptr;
    Platform::Text* _text2Renderer = nullptr;
    TintFollower _tint;
};

}  // namespace LevelMenu
