#include "menus/LevelButton.h"

#include <string>

#include "levels/LevelGrades.h"
#include "menus/GradeMark.h"
#include "menus/LevelMenuController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace LevelMenu {

void LevelButton::Awake() {
    _numberLabel = GetGameObject().FindChild("Number")->GetComponent<Platform::Text>();
    _solvedObject = GetGameObject().FindChild("Solved");
    _perfectObject = GetGameObject().FindChild("Perfect");
    _image = GetComponent<Platform::Image>();
    _lockedImage = GetGameObject().FindChild("Locked")->GetComponent<Platform::Image>();
    _button = GetComponent<Platform::Button>();
    if (Platform::GameObject* grade = GetGameObject().FindChild("Grade"))
        _gradeMark = grade->GetComponent<Engine::GradeMark>();
    _tint = TintFollower(_image, {_numberLabel});
    _button->OnClick.AddListener([this] { OnClick(); });
}

void LevelButton::Start() { UpdateContent(); }

void LevelButton::Update() { _tint.Follow(); }

void LevelButton::SetLevel(const Engine::LevelPack::LevelPack& levelPack, int level, bool solved, bool locked) {
    _levelPack = levelPack;
    _level = level;
    _state = solved ? StateEnum::Solved : locked ? StateEnum::Locked : StateEnum::Normal;
}

void LevelButton::UpdateContent() {
    _numberLabel->SetText(std::to_string(_level));
    if (_gradeMark) _gradeMark->SetGrade(Engine::LevelGrades::Of(_levelPack->Id, _level).value_or(0));
    const bool locked = _state == StateEnum::Locked;
    _numberLabel->GetGameObject().SetActive(!locked);
    _solvedObject->SetActive(_state == StateEnum::Solved);
    if (_perfectObject) _perfectObject->SetActive(_perfect && _state == StateEnum::Solved);
    _lockedImage->GetGameObject().SetActive(locked);
    _button->SetInteractable(!locked);
    if (locked) {
        const Platform::Color lock = _lockedImage->Color;
        _image->Color = {lock.r, lock.g, lock.b, LockedAlpha};
        _lockedImage->Color.a = LockedAlpha;
    } else {
        _image->Color.a = 1;
    }
}

void LevelButton::OnClick() {
    if (LevelMenuController) LevelMenuController->OnLevelClick(*_levelPack, _level);
}

}  // namespace LevelMenu
