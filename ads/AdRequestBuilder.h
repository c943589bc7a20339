#pragma once

#include "platform/ads/AdRequest.h"

namespace Engine::Ad::Admob {

class AdRequestBuilder {
public:
    // A request with the network's defaults.
    Platform::AdRequest Build() const { return {}; }
};

}  // namespace Engine::Ad::Admob
