#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace Platform {

// A whole word read as a number, the way std::from_chars reads it: no blanks, no '+', no
// hexadecimal; anything left over makes it no number.
class NumberText {
public:
    template <typename Number>
    static std::optional<Number> Parse(std::string_view word) {
        if constexpr (std::is_floating_point_v<Number>) {
            return ParseFloating<Number>(word);
        } else {
            Number value{};
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
            if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
            return value;
        }
    }

private:
    // The web build's C++ library has no floating-point from_chars: strtod does the reading,
    // of the forms from_chars accepts, and a value out of the type's range is no number.
    template <typename Number>
    static std::optional<Number> ParseFloating(std::string_view word) {
        const std::string_view digits = word.substr(word.starts_with('-') ? 1 : 0);
        if (digits.empty() || std::isspace(static_cast<unsigned char>(digits.front())) || digits.front() == '+' ||
            digits.starts_with("0x") || digits.starts_with("0X"))
            return std::nullopt;
        const std::string text(word);
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
        const auto number = static_cast<Number>(value);
        if (std::isfinite(value) && !std::isfinite(number)) return std::nullopt;
        return number;
    }
};

}  // namespace Platform
