#include "scenes/DialogAnimations.h"

#include "platform/anim/AnimatorState.h"

namespace Scenes {

namespace {
using Platform::Ease;
using Platform::Vector3;

constexpr float popInFrom = 0.85f;
constexpr float shrinkTo = 0.92f;

Vector3 Uniform(float scale) { return {scale, scale, 1}; }

std::shared_ptr<Platform::AnimatorController> ShowHideController(const std::string& prefix,
                                                                 Platform::AnimatorState*& show,
                                                                 Platform::AnimatorState*& hide) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState(prefix + "_Idle", 0);
    show = &controller->AddState(prefix + "_Show", DialogAnimations::ShowSeconds);
    hide = &controller->AddState(prefix + "_Hide", DialogAnimations::HideSeconds);
    controller->AddAnyStateTransition(prefix + "_Show", "Show");
    controller->AddAnyStateTransition(prefix + "_Hide", "Hide");
    controller->AddEndTransition(prefix + "_Show", prefix + "_Idle");
    controller->AddEndTransition(prefix + "_Hide", prefix + "_Idle");
    return controller;
}
}  // namespace

std::shared_ptr<const Platform::AnimatorController> DialogAnimations::Dialog(const std::string& prefix,
                                                                             const std::string& panelPath) {
    Platform::AnimatorState* show = nullptr;
    Platform::AnimatorState* hide = nullptr;
    auto controller = ShowHideController(prefix, show, hide);
    show->AnimateAlpha("", {{0, 0}, {ShowSeconds * 0.5f, 1, Ease::OutQuad}})
        .AnimateScale(panelPath, {{0, Uniform(popInFrom)}, {ShowSeconds, Uniform(1), Ease::OutBack}});
    hide->AnimateAlpha("", {{0, 1}, {HideSeconds, 0, Ease::InQuad}})
        .AnimateScale(panelPath, {{0, Uniform(1)}, {HideSeconds, Uniform(shrinkTo), Ease::InQuad}});
    return controller;
}

std::shared_ptr<const Platform::AnimatorController> DialogAnimations::Backdrop(float alpha) {
    Platform::AnimatorState* show = nullptr;
    Platform::AnimatorState* hide = nullptr;
    auto controller = ShowHideController("DialogBackdrop", show, hide);
    show->AnimateAlpha("", {{0, 0}, {ShowSeconds * 0.7f, alpha, Ease::OutQuad}});
    hide->AnimateAlpha("", {{0, alpha}, {HideSeconds, 0, Ease::InQuad}});
    return controller;
}

}  // namespace Scenes
