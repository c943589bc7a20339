#pragma once

#include <optional>

#include "levels/LevelPack.h"
#include "menus/TintFollower.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Engine {
class GradeMark;
}

namespace LevelMenu {

class LevelMenuController;

// One level of the grid: its number and grade, a mark once solved, a lock while it cannot be
// played.
class LevelButton : public Platform::Component {
public:
    // Configured: told of every click.
    Platform::Ref<LevelMenu::LevelMenuController> LevelMenuController;
    enum class StateEnum { Normal = 0, Solved = 1, Locked = 2 };

    static constexpr float LockedAlpha = 0.3f;

    // A solved level is never shown locked.
    void SetLevel(const Engine::LevelPack::LevelPack& levelPack, int level, bool solved, bool locked);
    // Solved within the par without a hint; shown beside the solved mark.
    void SetPerfect(bool perfect) { _perfect = perfect; }
    void OnClick();

    StateEnum State() const { return _state; }
    bool Perfect() const { return _perfect; }
    int Level() const { return _level; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateContent();

    std::optional<Engine::LevelPack::LevelPack> _levelPack;
    int _level = 0;
    Platform::Text* _numberLabel = nullptr;
    Platform::GameObject* _solvedObject = nullptr;
    Platform::GameObject* _perfectObject = nullptr;
    Platform::Image* _image = nullptr;
    Platform::Image* _lockedImage = nullptr;
    Platform::Button* _button = nullptr;
    Engine::GradeMark* _gradeMark = nullptr;
    StateEnum _state = StateEnum::Normal;
    bool _perfect = false;
    TintFollower _tint;
};

}  // namespace LevelMenu
