#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string_view>

#include "platform/NumberText.h"

using Platform::NumberText;

namespace {

struct FloatCase {
    std::string_view word;
    std::optional<double> value;
};

// Floating-point words are read as std::from_chars reads them, whatever does the reading.
class NumberTextFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(NumberTextFloat, ReadsOnlyWholePlainNumbers) {
    const auto parsed = NumberText::Parse<double>(GetParam().word);
    ASSERT_EQ(parsed.has_value(), GetParam().value.has_value()) << GetParam().word;
    if (parsed) {
        EXPECT_DOUBLE_EQ(*parsed, *GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(Words, NumberTextFloat,
                         ::testing::Values(FloatCase{"0.5", 0.5}, FloatCase{"-2.25", -2.25}, FloatCase{"3", 3.0},
                                           FloatCase{"1e2", 100.0}, FloatCase{".5", 0.5}, FloatCase{"", std::nullopt},
                                           FloatCase{"-", std::nullopt}, FloatCase{"+1", std::nullopt},
                                           FloatCase{" 1", std::nullopt}, FloatCase{"1 ", std::nullopt},
                                           FloatCase{"1.5s", std::nullopt}, FloatCase{"0x10", std::nullopt},
                                           FloatCase{"-0x1p3", std::nullopt}, FloatCase{"1e", std::nullopt},
                                           FloatCase{"1e999", std::nullopt}, FloatCase{"--1", std::nullopt}));

TEST(NumberText, FloatOutOfItsRangeIsNoNumber) {
    EXPECT_FALSE(NumberText::Parse<float>("1e39"));
    EXPECT_EQ(NumberText::Parse<float>("3.5e38"), std::nullopt);
    EXPECT_FLOAT_EQ(*NumberText::Parse<float>("3e38"), 3e38f);
}

TEST(NumberText, IntegersRejectFractionsSignsAndOverflow) {
    EXPECT_EQ(NumberText::Parse<int>("42"), 42);
    EXPECT_EQ(NumberText::Parse<int>("-7"), -7);
    EXPECT_FALSE(NumberText::Parse<int>("4.2"));
    EXPECT_FALSE(NumberText::Parse<int>("+4"));
    EXPECT_FALSE(NumberText::Parse<int>("99999999999"));
    EXPECT_FALSE(NumberText::Parse<int>(""));
}

}  // namespace
