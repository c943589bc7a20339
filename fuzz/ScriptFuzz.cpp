#include "platform/ScriptError.h"
#include "platform/ScriptParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes either parse into commands or are refused with a ScriptError; nothing else may
// escape, crash or leak.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Platform::ScriptParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Platform::ScriptError&) {
    }
    return 0;
}
