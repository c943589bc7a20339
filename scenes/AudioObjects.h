#pragma once

#include "platform/Scene.h"

namespace Game {
class AudioController;
}

namespace Scenes {

// The "AudioController" object of the engine scene: its four sources with their clips and
// base volumes.
class AudioObjects {
public:
    static Game::AudioController& Build(Platform::Scene& scene);
};

}  // namespace Scenes
