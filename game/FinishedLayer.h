#pragma once

#include "platform/Component.h"

namespace Platform {
class Animator;
}

namespace Game::MenuBar {

// The overlay that celebrates a solved level.
class FinishedLayer : public Platform::Component {
public:
    void StartLevelFinishedAnimation();
    void Hide();

protected:
    void Awake() override;

private:
    Platform::Animator& Animator();

    Platform::Animator* _animator = nullptr;
};

}  // namespace Game::MenuBar
