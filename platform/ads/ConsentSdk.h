#pragma once

#include <functional>
#include <optional>

#include "platform/ads/FormError.h"

namespace Platform {

// Default parameters of a consent-information update; the game sets none.
struct ConsentRequestParameters {};

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

// The user-consent SDK, as far as the game uses it. Calls and callbacks on the main thread.
class ConsentSdk {
public:
    // Receives an error, or none on success.
    using Completion = std::function<void(std::optional<FormError> error)>;

    virtual ~ConsentSdk() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion onUpdated) = 0;
    // Shows the consent form only when the player has to answer one; completes at once otherwise.
    virtual void LoadAndShowConsentFormIfRequired(Completion onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    virtual void ShowPrivacyOptionsForm(Completion onDismissed) = 0;
};

}  // namespace Platform
