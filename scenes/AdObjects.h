#pragma once

#include "platform/Scene.h"

namespace Scenes {

// The advertising objects of the engine scene: consent, the ad provider, the interstitial
// schedule with its cover, and this build's ad SDKs.
class AdObjects {
public:
    static void Build(Platform::Scene& scene);
};

}  // namespace Scenes
