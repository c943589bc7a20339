#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/ads/FormError.h"

namespace Engine::UmpConsent {

// Runs the consent flow once when the engine scene starts and publishes its two answers.
// Both stay false after any error, for the whole run.
class UmpConsent : public Platform::Component {
public:
    static UmpConsent* Get();

    // Ads may be requested. Goes from false to true at most once per run.
    bool canRequestAds = false;
    // The player must be offered the privacy options.
    bool showPrivacyButton = false;

    // The settings dialog's privacy entry.
    void ShowPrivacyOptionsForm();
    void OnConsentInfoUpdated(const std::optional<Platform::FormError>& consentError);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnConsentFormDismissed(const std::optional<Platform::FormError>& formError);
};

}  // namespace Engine::UmpConsent
