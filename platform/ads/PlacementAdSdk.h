#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/ads/PlacementAdNetwork.h"
#include "platform/ads/PlacementApi.h"
#include "platform/ads/PlacementConsent.h"
#include "platform/ads/PlacementSettings.h"

namespace Platform {

// Installs the browser's placement network and its consent for the run, and starts loading
// the network's script at once. Drives the network's answers and time-outs every frame.
class PlacementAdSdk : public Component {
public:
    // `api`: the page's API; none for the page the game runs in.
    explicit PlacementAdSdk(PlacementSettings settings, std::shared_ptr<PlacementApi> api = nullptr);

    PlacementAdNetwork* Network() const { return _network.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    PlacementSettings _settings;
    std::shared_ptr<PlacementApi> _api;
    std::unique_ptr<PlacementAdNetwork> _network;
    std::unique_ptr<PlacementConsent> _consent;
};

}  // namespace Platform
