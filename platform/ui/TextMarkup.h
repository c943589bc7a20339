#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The tags a label understands: <link="id">…</link> marks a clickable stretch of text.
// Anything else that looks like a tag is shown as it stands.
class TextMarkup {
public:
    struct Span {
        std::string text;
        std::optional<std::string> link;
        bool operator==(const Span&) const = default;
    };

    static std::vector<Span> Parse(std::string_view markup);
    // The text as the player reads it.
    static std::string PlainText(std::string_view markup);
};

}  // namespace Platform
