#include "platform/ads/PlacementAdSdk.h"

#include "platform/ads/AdSdk.h"
#include "platform/ads/BrowserPlacementApi.h"

namespace Platform {

PlacementAdSdk::PlacementAdSdk(PlacementSettings settings, std::shared_ptr<PlacementApi> api)
    : _settings(std::move(settings)), _api(std::move(api)) {}

void PlacementAdSdk::Awake() {
    if (!_api) _api = std::make_shared<BrowserPlacementApi>();
    _network = std::make_unique<PlacementAdNetwork>(*_api, _settings);
    _consent = std::make_unique<PlacementConsent>(*_api, *_network);
    AdSdk::Install(_network.get(), _consent.get());
    _network->Start();
}

void PlacementAdSdk::Update() { _network->Tick(); }

void PlacementAdSdk::OnDestroy() {
    if (AdSdk::Network() == _network.get()) AdSdk::Install(nullptr, nullptr);
    _consent.reset();
    _network.reset();
}

}  // namespace Platform
