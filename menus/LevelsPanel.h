#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class GameObject;
class RectTransform;
}  // namespace Platform
namespace Engine {
class GameEngine;
}
namespace Engine::LevelPack {
class LevelPack;
}

namespace LevelMenu {

// The level grid of one pack in a scroll view, opened at the last solved level.
class LevelsPanel : public Platform::Component {
public:
    // Configured.
    Platform::Ref<Platform::GameObject> LevelButtonTemplate;
    Platform::Ref<Platform::RectTransform> Content;
    Platform::Ref<Platform::RectTransform> Viewport;
    std::int32_t ButtonsInRow = 1;

    // Removes the level buttons and adds those of `levelPack`.
    void CreateButtons(const Engine::LevelPack::LevelPack& levelPack);

protected:
    void Awake() override;

private:
    void AddButtons(const Engine::LevelPack::LevelPack& levelPack);
    void RemoveButtons();
    void ScrollToLastSolvedLevel(const Platform::RectTransform& button);

    Engine::GameEngine* _gameEngine = nullptr;
};

}  // namespace LevelMenu
