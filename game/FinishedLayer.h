#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class Animator;
class GameObject;
class Text;
}  // namespace Platform

namespace Game::MenuBar {

// The overlay that celebrates a solved level, with the solve's time, the level's best time and
// its perfect mark.
class FinishedLayer : public Platform::Component {
public:
    // Configured.
    Platform::Ref<Platform::Text> TimeLabel;
    Platform::Ref<Platform::Text> BestLabel;
    Platform::Ref<Platform::GameObject> PerfectMark;
    // "+1 hint", where play earns hints.
    Platform::Ref<Platform::GameObject> EarnedHintMark;

    void StartLevelFinishedAnimation();
    void Hide();
    // Times in whole seconds; `perfect`: the level holds the perfect mark; `earnedHint`: this
    // solve earned a hint.
    void ShowResult(std::int32_t time, std::int32_t best, bool perfect, bool earnedHint);

protected:
    void Awake() override;

private:
    Platform::Animator& Animator();

    Platform::Animator* _animator = nullptr;
};

}  // namespace Game::MenuBar
