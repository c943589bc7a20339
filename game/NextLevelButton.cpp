#include "game/NextLevelButton.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Game::MenuBar {

void NextLevelButton::Awake() { FindParts(); }

void NextLevelButton::FindParts() {
    if (_image) return;
    _image = GetComponent<Platform::Image>();
    _animator = GetComponent<Platform::Animator>();
    _button = GetComponent<Platform::Button>();
}

void NextLevelButton::Show() {
    FindParts();
    if (RecordingTrailer) return;
    _image->Picture = _lastLevel ? LastLevelSprite : NextLevelSprite;
    if (Label) Label->SetText(_lastLevel ? LastLevelText : NextLevelText);
    GetGameObject().SetActive(true);
    _animator->SetTrigger("Show");
}

void NextLevelButton::Hide() {
    FindParts();
    GetGameObject().SetActive(false);
    SetNormalAlpha(0);
}

// The show clip fades the button in; its normal tint comes back over the same time and is
// whole once the clip has played.
void NextLevelButton::Update() {
    if (_animator->IsTriggerSet("Show")) return;
    float shown = 1;
    if (_animator->IsInState(ShowState)) {
        const auto& controller = *_animator->Controller;
        const float duration = controller.State(*controller.FindState(ShowState)).Duration();
        if (duration > 0) shown = std::min(1.0f, _animator->StateTime() / duration);
    }
    if (shown > _button->Colors().NormalColor.a) SetNormalAlpha(shown);
}

void NextLevelButton::SetNormalAlpha(float alpha) {
    Platform::ColorBlock colors = _button->Colors();
    colors.NormalColor.a = alpha;
    _button->SetColors(colors);
}

}  // namespace Game::MenuBar
