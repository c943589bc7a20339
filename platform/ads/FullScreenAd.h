#pragma once

#include <functional>

#include "platform/ads/AdError.h"

namespace Platform {

// The events of a loaded ad once it is on screen. The network may deliver them on any thread.
struct FullScreenContentCallbacks {
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

// A loaded full-screen ad. Each shown ad ends with exactly one closed or failed event.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void SetFullScreenContentCallbacks(FullScreenContentCallbacks callbacks) = 0;
    // False once the ad has been shown, destroyed or has expired.
    virtual bool CanShowAd() const = 0;
    // Releases the ad; no event of it is delivered afterwards.
    virtual void Destroy() = 0;
};

}  // namespace Platform
