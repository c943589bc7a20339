#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimatorController.h"

namespace Scenes {

// The show and hide clips of dialogs and of their backdrop. Each controller rests in
// "<prefix>_Idle", plays "<prefix>_Show" on the trigger "Show" and "<prefix>_Hide" on "Hide",
// then rests again. The resting state writes nothing, so a dialog keeps the pose its last
// clip left: hidden after Hide, fully up after Show.
class DialogAnimations {
public:
    // The dialog's object fades (its canvas group) while its panel, at `panelPath`, pops in
    // from a little smaller with a slight overshoot and shrinks a little as it fades out.
    static std::shared_ptr<const Platform::AnimatorController> Dialog(const std::string& prefix,
                                                                      const std::string& panelPath);
    // Fades the backdrop's dimming up to `alpha` and back to nothing.
    static std::shared_ptr<const Platform::AnimatorController> Backdrop(float alpha);

    static constexpr float ShowSeconds = 0.3f;
    static constexpr float HideSeconds = 0.16f;
};

}  // namespace Scenes
