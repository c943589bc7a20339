#include "ads/AdmobAppProvider.h"

#include "platform/Services.h"
#include "platform/ads/AdSdk.h"
#include "settings/AppSettings.h"

namespace Engine::Ad::Admob {

void AdmobAppProvider::Init() {
    Platform::AdNetwork* network = Platform::AdSdk::Network();
    if (!network) return;
    network->Initialize([] {});
    Initialized = true;
    network->SetRequestConfiguration({{Engine::AppSettings::Current().testDeviceId}});
}

void AdmobAppProvider::SetGameSound(bool on) {
    if (Platform::AdNetwork* network = Platform::AdSdk::Network()) network->SetGameSound(on);
}

}  // namespace Engine::Ad::Admob
