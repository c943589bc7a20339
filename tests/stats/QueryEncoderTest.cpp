/*
 * Checks percent-encoding byte by byte, on sample texts and on joined parameters, since the
 * statistics server is sent exactly this spelling.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "stats/QueryEncoder.h"

namespace {

using StatsClient::QueryEncoder;

// Stated the other way round from the encoder: the bytes that pass unchanged.
bool PassesUnchanged(int byte) {
    // In the default "C" locale isalnum accepts only ASCII letters and digits, so bytes from 128
    // up must be escaped.
    return std::isalnum(byte) || std::string_view("()*-._~").find(static_cast<char>(byte)) != std::string_view::npos;
}

TEST(QueryEncoder, EveryByteEncodesAsTheServerExpects) {
    for (int byte = 0; byte < 256; ++byte) {
        // Room for "%", two hex digits and the ending null. The digits are lower case: byte 47
        // gives "%2f".
        char expected[4];
        std::snprintf(expected, sizeof(expected), "%%%02x", byte);
        const std::string escaped = QueryEncoder::Escape(std::string(1, static_cast<char>(byte)));
        EXPECT_EQ(escaped, PassesUnchanged(byte) ? std::string(1, static_cast<char>(byte)) : std::string(expected))
            << "byte " << byte;
    }
}

TEST(QueryEncoder, EscapesTextsOfTheGame) {
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"levelpack1 / 007", "levelpack1%20%2f%20007"},
        {"a&b=c?d", "a%26b%3dc%3fd"},
        {"Grüße", "Gr%c3%bc%c3%9fe"},
        {"0.1.0", "0.1.0"},
        {"~(*_*)-", "~(*_*)-"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(QueryEncoder::Escape(c.text), c.escaped) << c.text;
}

TEST(QueryEncoder, JoinsParametersInTheirOrder) {
    EXPECT_EQ(QueryEncoder::Query({{"sk", "abc123"}, {"n", "rate ask"}, {"p1", "answer"}, {"pv1", "yes"}}),
              "sk=abc123&n=rate%20ask&p1=answer&pv1=yes");
    // "z" stays before "a": parameters are not sorted.
    EXPECT_EQ(QueryEncoder::Query({{"z", "1"}, {"a", "2"}}), "z=1&a=2");
    EXPECT_EQ(QueryEncoder::Query({}), "");
}

}  // namespace
