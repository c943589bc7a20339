#pragma once

#include "platform/ads/PlacementApi.h"

namespace Platform {

// The placement API of the page the game runs in. Only the browser build has one: elsewhere
// the script never loads and no break is ever answered.
class BrowserPlacementApi : public PlacementApi {
public:
    static bool Available();

    BrowserPlacementApi();
    BrowserPlacementApi(const BrowserPlacementApi&) = delete;
    BrowserPlacementApi& operator=(const BrowserPlacementApi&) = delete;
    ~BrowserPlacementApi() override;

    void Start(const std::string& scriptUrl, bool testAds, StartListener onStarted, EventListener onEvent) override;
    void SetSound(bool on) override;
    int AdBreak(const std::string& type, const std::string& name) override;
    void ShowReward(int breakId) override;
    bool OffersPrivacyMessage() const override;
    void ShowPrivacyMessage() override;

    // From the page.
    static void Started(bool ready);
    static void Delivered(int breakId, int event, const char* status);

private:
    static inline BrowserPlacementApi* _current = nullptr;
    StartListener _onStarted;
    EventListener _onEvent;
    int _nextBreak = 1;
};

}  // namespace Platform
