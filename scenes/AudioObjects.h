#pragma once

#include "platform/Scene.h"

namespace Scenes {

// The "AudioController" object of the engine scene: its five sources with their clips and
// base volumes.
class AudioObjects {
public:
    static void Build(Platform::Scene& scene);
};

}  // namespace Scenes
