#pragma once

#include <memory>
#include <vector>

namespace Platform {

class Object;
class Runtime;
class TweenState;

// Advances the runtime's tweens on Stage::Tweens by the frame's game time. The tweens belong
// to the installation and go with the runtime.
class TweenSystem {
public:
    // Once per runtime; further calls on the same runtime do nothing.
    static void Install(Runtime& runtime);
    static bool Installed() { return !_current.expired(); }

    // Adds a tween to the running set; throws std::logic_error when none is installed.
    static void Add(std::shared_ptr<TweenState> tween);
    static int Kill(const Object& target, bool complete);

private:
    using Tweens = std::vector<std::shared_ptr<TweenState>>;
    static void Step(Tweens& tweens, float deltaTime);
    static std::shared_ptr<Tweens> Current();

    static inline std::weak_ptr<Tweens> _current;
};

}  // namespace Platform
