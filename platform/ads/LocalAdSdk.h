#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/ads/ConsentSimulator.h"
#include "platform/ads/TestAdNetwork.h"

namespace Platform {

// Installs the desktop's test ad network and consent simulator for the run; their panels
// are children of this component's object.
class LocalAdSdk : public Component {
public:
    TestAdNetwork* Network() const { return _network.get(); }
    ConsentSimulator* Consent() const { return _consent.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<TestAdNetwork> _network;
    std::unique_ptr<ConsentSimulator> _consent;
};

}  // namespace Platform
