#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Puts outside text into an error message: in double quotes, control bytes written as \xNN so
// the message stays on one line, and long texts shortened.
class QuotedText {
public:
    static std::string Quote(std::string_view text);
    // The text as it is but for its control bytes, written as \xNN.
    static std::string EscapeControls(std::string_view text);
};

}  // namespace Platform
