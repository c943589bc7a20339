#pragma once

#include <string>
#include <vector>

namespace Platform {

// Hands an address to the system's handler: the browser, the store app, the mail app. A run
// without a visible window has nobody to show it to, so there the address is only recorded
// and printed on standard output ("open URL …").
class UrlOpener {
public:
    static void Open(const std::string& url);
    // Whether the system opens app-store addresses (market://). Neither the desktop nor the
    // browser does; an Android build answers true.
    static constexpr bool HasAppStore() { return false; }

    // The addresses recorded instead of opened, oldest first.
    static const std::vector<std::string>& Recorded() { return _recorded; }
    static void ClearRecorded() { _recorded.clear(); }

private:
    static bool CanShow();

    static inline std::vector<std::string> _recorded;
};

}  // namespace Platform
