#include "platform/ads/PlacementConsent.h"

namespace Platform {

void PlacementConsent::RequestConsentInfoUpdate(const ConsentRequestParameters&, Completion onUpdated) {
    _network.WhenStarted([onUpdated = std::move(onUpdated)](bool ready) {
        if (ready)
            onUpdated(std::nullopt);
        else
            onUpdated(FormError{1, "the network's script did not load"});
    });
}

void PlacementConsent::LoadAndShowConsentFormIfRequired(Completion onDismissed) { onDismissed(std::nullopt); }

bool PlacementConsent::CanRequestAds() const { return _network.GetState() == PlacementAdNetwork::State::Ready; }

PrivacyOptionsRequirementStatus PlacementConsent::GetPrivacyOptionsRequirementStatus() const {
    return _api.OffersPrivacyMessage() ? PrivacyOptionsRequirementStatus::Required
                                       : PrivacyOptionsRequirementStatus::NotRequired;
}

void PlacementConsent::ShowPrivacyOptionsForm(Completion onDismissed) {
    _api.ShowPrivacyMessage();
    onDismissed(std::nullopt);
}

}  // namespace Platform
