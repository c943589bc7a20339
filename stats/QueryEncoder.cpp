#include "stats/QueryEncoder.h"

#include <array>

namespace StatsClient {

namespace {
// Printable bytes that the server expects escaped, besides everything outside 0x21..0x7E.
constexpr std::string_view escapedPrintables = "@&;:<>=?/\\!#%+$,{}|^[]\"'`";

constexpr std::array<bool, 256> EscapeTable() {
    std::array<bool, 256> escape{};
    for (int byte = 0; byte < 256; ++byte) escape[byte] = byte < 0x21 || byte > 0x7E;
    for (char c : escapedPrintables) escape[static_cast<unsigned char>(c)] = true;
    return escape;
}

constexpr std::array<bool, 256> mustEscape = EscapeTable();
constexpr std::string_view hexDigits = "0123456789abcdef";
}  // namespace

std::string QueryEncoder::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!mustEscape[byte]) {
            escaped += c;
            continue;
        }
        escaped += '%';
        escaped += hexDigits[byte >> 4];
        escaped += hexDigits[byte & 0x0F];
    }
    return escaped;
}

std::string QueryEncoder::Query(const StatsParameters& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters) {
        if (!query.empty()) query += '&';
        query += Escape(key) + '=' + Escape(value);
    }
    return query;
}

}  // namespace StatsClient
