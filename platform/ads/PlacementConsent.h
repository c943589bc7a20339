#pragma once

#include "platform/ads/ConsentSdk.h"
#include "platform/ads/PlacementAdNetwork.h"
#include "platform/ads/PlacementApi.h"

namespace Platform {

// Consent on the web is the placement network's own: its script shows its consent message to
// whoever must see one and applies the answer to the ads it serves. So the game's flow only
// waits for the script; ads may be requested once it is ready, and the privacy entry offers
// the network's message again where the page has one.
class PlacementConsent : public ConsentSdk {
public:
    PlacementConsent(PlacementApi& api, PlacementAdNetwork& network) : _api(api), _network(network) {}

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion onUpdated) override;
    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override;
    bool CanRequestAds() const override;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override;
    void ShowPrivacyOptionsForm(Completion onDismissed) override;

private:
    PlacementApi& _api;
    PlacementAdNetwork& _network;
};

}  // namespace Platform
