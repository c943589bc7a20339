#pragma once

#include <functional>
#include <string>

namespace Platform {

// The browser's ad placement API, as far as the placement network uses it: the network's
// script, its configuration call and its ad breaks. Calls and events all come on the page's one
// thread; each event names the break it belongs to.
class PlacementApi {
public:
    enum class Event { BeforeAd, AfterAd, BeforeReward, AdDismissed, AdViewed, AdBreakDone };
    // `status` is adBreakDone's breakStatus ("viewed", "frequencyCapped", ...), empty otherwise.
    using EventListener = std::function<void(int breakId, Event event, const std::string& status)>;
    // The script is ready for breaks (true), or failed to load (false).
    using StartListener = std::function<void(bool ready)>;

    virtual ~PlacementApi() = default;

    // Adds the network's script at `scriptUrl` to the page and asks for preloaded ads.
    virtual void Start(const std::string& scriptUrl, bool testAds, StartListener onStarted, EventListener onEvent) = 0;
    // The game's sound, so the network picks ads that suit it.
    virtual void SetSound(bool on) = 0;
    // Asks for an ad break of `type` ("next", "reward"); its events name the id returned.
    virtual int AdBreak(const std::string& type, const std::string& name) = 0;
    // Calls the showAdFn that break `breakId`'s beforeReward handed over.
    virtual void ShowReward(int breakId) = 0;
    // The network's own privacy message, where the page has one to show again.
    virtual bool OffersPrivacyMessage() const = 0;
    virtual void ShowPrivacyMessage() = 0;
};

}  // namespace Platform
