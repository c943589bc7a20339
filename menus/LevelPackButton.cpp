#include "menus/LevelPackButton.h"

#include <string>

#include "engine/GameEngine.h"
#include "menus/LevelMenuController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace LevelMenu {

namespace {
template <class T>
T* ChildComponent(const Platform::GameObject& object, const char* path) {
    Platform::GameObject* child = object.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void LevelPackButton::Awake() {
    _gameEngine = Engine::GameEngine::Get();
    _imageRenderer = GetComponent<Platform::Image>();
    _text1Renderer = ChildComponent<Platform::Text>(GetGameObject(), "Name");
    _text2Renderer = ChildComponent<Platform::Text>(GetGameObject(), "LevelCount");
    _tint = TintFollower(_imageRenderer, {_text1Renderer, _text2Renderer});
    GetComponent<Platform::Button>()->OnClick.AddListener([this] { OnClick(); });
}

void LevelPackButton::Start() { UpdateTexts(); }

void LevelPackButton::Update() { _tint.Follow(); }

void LevelPackButton::SetLevelPack(const Engine::LevelPack::LevelPack& levelPack) { _levelPack = levelPack; }

void LevelPackButton::UpdateTexts() {
    if (!_gameEngine) return;
    const int solved = _gameEngine->ProgressManager->GetSolvedCount(*_levelPack);
    _text1Renderer->SetText(_levelPack->Name);
    _text2Renderer->SetText(std::to_string(solved) + " / " + std::to_string(_levelPack->Levels));
    // The bar under the name shows the same share at a glance.
    if (auto* fill = ChildComponent<Platform::RectTransform>(GetGameObject(), "Progress/Fill"))
        fill->AnchorMax.x = _levelPack->Levels > 0 ? float(solved) / float(_levelPack->Levels) : 0.0f;
}

void LevelPackButton::OnClick() {
    if (LevelMenuController) LevelMenuController->OnLevelPackClick(*_levelPack);
}

}  // namespace LevelMenu
