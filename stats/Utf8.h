#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace StatsClient {

// Server answers are read as UTF-8 text and measured in characters, not bytes.
class Utf8 {
public:
    // Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code
    // points past U+10FFFF.
    static bool IsValid(std::string_view text);
    // Byte offset of every character of well-formed text.
    static std::vector<std::size_t> CharacterStarts(std::string_view text);
};

}  // namespace StatsClient
