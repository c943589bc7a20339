#include "platform/ads/BrowserPlacementApi.h"

#include <emscripten.h>

#include <utility>

namespace Platform {

namespace {

// The page keeps what only it can hold: the queue the network's script takes its calls from,
// and each rewarded break's showAdFn until the player accepts the offer. (The script is written
// without arrows and strict equality, whose tokens C++ would take apart, and outside the
// formatter, which does not know JavaScript.)
// clang-format off
EM_JS(void, PlacementStart, (const char* scriptUrl, bool testAds, bool soundOn), {
    window.adsbygoogle = window.adsbygoogle || [];
    Module.quilloraPlacement = {showAdFns : new Map()};
    function started(ready) { Module.ccall('quillora_ad_started', null, ['number'], [ready]); }
    var script = document.createElement('script');
    script.async = true;
    script.crossOrigin = 'anonymous';
    script.src = UTF8ToString(scriptUrl);
    if (testAds) script.setAttribute('data-adbreak-test', 'on');
    script.onerror = function() { started(0); };
    document.head.appendChild(script);
    window.adsbygoogle.push({
        preloadAdBreaks : 'on',
        sound : soundOn ? 'on' : 'off',
        onReady : function() { started(1); }
    });
});

EM_JS(void, PlacementSound, (bool on), { window.adsbygoogle.push({sound : on ? 'on' : 'off'}); });

// Event numbers follow PlacementApi::Event.
EM_JS(void, PlacementBreak, (int id, const char* type, const char* name), {
    var showAdFns = Module.quilloraPlacement.showAdFns;
    function report(event, status) {
        Module.ccall('quillora_ad_event', null, [ 'number', 'number', 'string' ], [ id, event, status || "" ]);
    }
    var placement = {
        type : UTF8ToString(type),
        name : UTF8ToString(name),
        beforeAd : function() { report(0); },
        afterAd : function() { report(1); },
        adBreakDone : function(info) {
            showAdFns.delete(id);
            report(5, String((info && info.breakStatus) || 'other'));
        }
    };
    if (placement.type == 'reward') {
        placement.beforeReward = function(showAdFn) {
            showAdFns.set(id, showAdFn);
            report(2);
        };
        placement.adDismissed = function() { report(3); };
        placement.adViewed = function() { report(4); };
    }
    window.adsbygoogle.push(placement);
});

EM_JS(void, PlacementShowReward, (int id), {
    var showAdFn = Module.quilloraPlacement.showAdFns.get(id);
    Module.quilloraPlacement.showAdFns.delete(id);
    if (showAdFn) showAdFn();
});

EM_JS(bool, PlacementOffersPrivacyMessage, (), {
    return !!(window.googlefc && typeof window.googlefc.showRevocationMessage == 'function');
});

EM_JS(void, PlacementShowPrivacyMessage, (), { window.googlefc.showRevocationMessage(); });
// clang-format on

}  // namespace

bool BrowserPlacementApi::Available() { return true; }

BrowserPlacementApi::BrowserPlacementApi() { _current = this; }

BrowserPlacementApi::~BrowserPlacementApi() {
    if (_current == this) _current = nullptr;
}

void BrowserPlacementApi::Start(const std::string& scriptUrl, bool testAds, StartListener onStarted,
                                EventListener onEvent) {
    _onStarted = std::move(onStarted);
    _onEvent = std::move(onEvent);
    PlacementStart(scriptUrl.c_str(), testAds, true);
}

void BrowserPlacementApi::SetSound(bool on) { PlacementSound(on); }

int BrowserPlacementApi::AdBreak(const std::string& type, const std::string& name) {
    const int id = _nextBreak++;
    PlacementBreak(id, type.c_str(), name.c_str());
    return id;
}

void BrowserPlacementApi::ShowReward(int breakId) { PlacementShowReward(breakId); }

bool BrowserPlacementApi::OffersPrivacyMessage() const { return PlacementOffersPrivacyMessage(); }

void BrowserPlacementApi::ShowPrivacyMessage() {
    if (OffersPrivacyMessage()) PlacementShowPrivacyMessage();
}

// The script may fail after it said it was ready, or answer twice: only the first word counts.
void BrowserPlacementApi::Started(bool ready) {
    if (!_current || !_current->_onStarted) return;
    const StartListener onStarted = std::exchange(_current->_onStarted, nullptr);
    onStarted(ready);
}

void BrowserPlacementApi::Delivered(int breakId, int event, const char* status) {
    const bool known = event >= int(Event::BeforeAd) && event <= int(Event::AdBreakDone);
    if (known && _current && _current->_onEvent) _current->_onEvent(breakId, static_cast<Event>(event), status);
}

}  // namespace Platform

extern "C" EMSCRIPTEN_KEEPALIVE void quillora_ad_started(int ready) {
    Platform::BrowserPlacementApi::Started(ready != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void quillora_ad_event(int breakId, int event, const char* status) {
    Platform::BrowserPlacementApi::Delivered(breakId, event, status);
}
