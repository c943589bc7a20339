#pragma once

#include "platform/ads/FullScreenAd.h"

namespace Platform {

class InterstitialAd : public FullScreenAd {
public:
    // Main thread.
    virtual void Show() = 0;
};

}  // namespace Platform
