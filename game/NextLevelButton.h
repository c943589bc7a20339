#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Texture.h"

namespace Platform {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Game::MenuBar {

// The button on a solved level: on to the next level, or, after a pack's last level, done.
class NextLevelButton : public Platform::Component {
public:
    static constexpr const char* ShowState = "NextLevelButton_Show";

    // Configured.
    Platform::TexturePtr NextLevelSprite;
    Platform::TexturePtr LastLevelSprite;
    Platform::Ref<Platform::Text> Label;
    std::string NextLevelText = "Next";
    std::string LastLevelText = "Done";
    // Trailer frames show the board alone.
    bool RecordingTrailer = false;

    void SetLastLevel(bool lastLevel) { _lastLevel = lastLevel; }
    bool IsLastLevel() const { return _lastLevel; }
    void Show();
    // Leaves the normal tint transparent; the show animation brings it back.
    void Hide();

protected:
    void Awake() override;
    void Update() override;

private:
    // The button starts inactive, so it may be asked before its creation step has run.
    void FindParts();
    void SetNormalAlpha(float alpha);

    bool _lastLevel = false;
    Platform::Image* _image = nullptr;
    Platform::Animator* _animator = nullptr;
    Platform::Button* _button = nullptr;
};

}  // namespace Game::MenuBar
