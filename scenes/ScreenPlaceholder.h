#pragma once

#include <string>

#include "platform/Scene.h"

namespace Scenes {

// A screen whose content is still to come: it shows its name and nothing else.
class ScreenPlaceholder {
public:
    static void Build(Platform::Scene& scene);
};

}  // namespace Scenes
