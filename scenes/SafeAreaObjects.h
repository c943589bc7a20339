#pragma once

#include "platform/Scene.h"

namespace Engine {
class ScreenSafeArea;
}

namespace Scenes {

// The "ScreenSafeArea" object of the engine scene with its border panels, which paint the
// unsafe margins when ShowBorders is set.
class SafeAreaObjects {
public:
    static constexpr int BordersSortOrder = 1000;

    // Configure the returned component before the scene's build ends: it measures on creation.
    static Engine::ScreenSafeArea& Build(Platform::Scene& scene);
};

}  // namespace Scenes
