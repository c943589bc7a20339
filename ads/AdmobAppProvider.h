#pragma once

namespace Engine::Ad::Admob {

// Starts the ad network once consent allows ads.
class AdmobAppProvider {
public:
    // Set as soon as Init has handed the start to the network, without waiting for it.
    bool Initialized = false;

    // Does nothing when this build has no ad network.
    void Init();
};

}  // namespace Engine::Ad::Admob
