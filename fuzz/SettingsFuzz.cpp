#include <cstddef>
#include <cstdint>
#include <string_view>

#include "MessageChecks.h"
#include "platform/SettingsError.h"
#include "settings/AppSettings.h"

// Any bytes either parse into settings or are refused with a SettingsError whose message is
// one printable line naming the source. Settings that parse can be used as they are: every ad
// pattern has an outcome to repeat, and the same text always reads the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::AppSettings;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const AppSettings settings = AppSettings::Parse(text, "fuzz.json");
        if (settings.adTest.interstitialLoadPattern.empty() || settings.adTest.rewardedLoadPattern.empty() ||
            settings.adTest.interstitialShowPattern.empty() || settings.adTest.rewardedShowPattern.empty())
            __builtin_trap();
        if (!(AppSettings::Parse(text, "again.json") == settings)) __builtin_trap();
        // The publisher id goes into a script address: nothing but "ca-pub-" and digits passes.
        const std::string& id = settings.placement.publisherId;
        if (!id.empty() && (id.rfind("ca-pub-", 0) != 0 || id.size() == 7 ||
                            id.find_first_not_of("0123456789", 7) != std::string::npos))
            __builtin_trap();
    } catch (const Platform::SettingsError& error) {
        const std::string_view message = error.what();
        if (!IsOnePrintableLine(message) || message.rfind("fuzz.json: ", 0) != 0) __builtin_trap();
    }
    return 0;
}
