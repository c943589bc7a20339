#pragma once

#include <memory>
#include <vector>

#include "platform/Ref.h"

namespace Platform {

class Animator;
class Runtime;

// Steps every enabled animator on Stage::Animators by the frame's game time.
class AnimatorSystem {
public:
    // Once per runtime; further calls on the same runtime do nothing.
    static void Install(Runtime& runtime);
    static void Step(float deltaTime);

private:
    friend class Animator;
    static void Register(Animator& animator);
    static void Unregister(Animator& animator);

    // In the order the animators were enabled.
    static inline std::vector<Ref<Animator>> _animators;
    static inline std::weak_ptr<const void> _installed;
};

}  // namespace Platform
