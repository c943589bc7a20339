#pragma once

namespace Engine::Ad::Admob {

// Starts the ad network once consent allows ads.
class AdmobAppProvider {
public:
    // Set as soon as Init has handed the start to the network, without waiting for it.
    bool Initialized = false;

    // Does nothing when this build has no ad network.
    void Init();
    // Tells the network whether the game plays sound, for the kind of ads it picks.
    void SetGameSound(bool on);
};

}  // namespace Engine::Ad::Admob
