#pragma once

#include <vector>

#include "platform/Color.h"

namespace Platform {
class Graphic;
}

namespace LevelMenu {

// Carries the tint that a button's pressed and disabled looks put on its image over to its
// labels, so they darken and fade together with the button.
class TintFollower {
public:
    TintFollower() = default;
    TintFollower(Platform::Graphic* source, std::vector<Platform::Graphic*> followers);

    // Once per frame.
    void Follow();

private:
    Platform::Graphic* _source = nullptr;
    std::vector<Platform::Graphic*> _followers;
    Platform::Color _lastColor;
};

}  // namespace LevelMenu
