#include "ads/AdmobAppProvider.h"

#include "platform/Services.h"
#include "platform/ads/AdSdk.h"

namespace Engine::Ad::Admob {

void AdmobAppProvider::Init() {
    Platform::AdNetwork* network = Platform::AdSdk::Network();
    if (!network) return;
    network->Initialize([] {});
    Initialized = true;
    network->SetRequestConfiguration({{Platform::Services::Settings().testDeviceId}});
}

}  // namespace Engine::Ad::Admob
