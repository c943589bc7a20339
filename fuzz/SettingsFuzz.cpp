#include "platform/AppSettings.h"
#include "platform/SettingsError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes either parse into settings or are refused with a SettingsError; nothing else may
// escape, crash or leak.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Platform::AppSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Platform::SettingsError&) {
    }
    return 0;
}
