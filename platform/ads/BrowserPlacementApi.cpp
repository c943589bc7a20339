#include "platform/ads/BrowserPlacementApi.h"

namespace Platform {

bool BrowserPlacementApi::Available() { return false; }

BrowserPlacementApi::BrowserPlacementApi() { _current = this; }

BrowserPlacementApi::~BrowserPlacementApi() {
    if (_current == this) _current = nullptr;
}

// No page, no script: the start fails at once.
void BrowserPlacementApi::Start(const std::string&, bool, StartListener onStarted, EventListener onEvent) {
    _onEvent = std::move(onEvent);
    onStarted(false);
}

void BrowserPlacementApi::SetSound(bool) {}

int BrowserPlacementApi::AdBreak(const std::string&, const std::string&) { return _nextBreak++; }

void BrowserPlacementApi::ShowReward(int) {}

bool BrowserPlacementApi::OffersPrivacyMessage() const { return false; }

void BrowserPlacementApi::ShowPrivacyMessage() {}

void BrowserPlacementApi::Started(bool) {}

void BrowserPlacementApi::Delivered(int, int, const char*) {}

}  // namespace Platform
