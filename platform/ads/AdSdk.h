#pragma once

#include "platform/ads/AdNetwork.h"
#include "platform/ads/ConsentSdk.h"

namespace Platform {

// The SDKs of this build. The desktop installs its local test network and consent simulator
// (LocalAdSdk); an Android build installs bindings of the real SDKs behind the same interfaces.
// None installed: no ads and no consent, and hints are earned by play instead.
class AdSdk {
public:
    static AdNetwork* Network() { return _network; }
    static ConsentSdk* Consent() { return _consent; }

    static void Install(AdNetwork* network, ConsentSdk* consent) {
        _network = network;
        _consent = consent;
    }

private:
    static inline AdNetwork* _network = nullptr;
    static inline ConsentSdk* _consent = nullptr;
};

}  // namespace Platform
