// Numbers that people type: the whole text is the number, in every locale, and a
// value that does not fit is refused rather than cut or wrapped.
#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// An empty `value` means the text must be refused, which keeps a refusal apart from a parsed 0.
struct IntCase {
    std::string text;
    std::optional<int> value;
};

TEST(NumberTextTest, WholeNumbers) {
    // The limits stand in pairs: 2147483647 parses and 2147483648 does not, and likewise at the
    // negative end. The lowest int is written as -2147483647 - 1 because 2147483648 alone does not
    // fit an int, so negating that literal would start from a wider type.
    const IntCase cases[] = {
        {"12", 12},
        {"-3", -3},
        {"+3", 3},
        {"0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1x", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"+-3", std::nullopt},
        {"++3", std::nullopt},
        {"--3", std::nullopt},
    };
    // The quotes in the message make an empty text, or a blank at either end, visible when a case
    // fails.
    for (const IntCase& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << "\"" << c.text << "\"";
}

struct UnsignedCase {
    std::string text;
    std::optional<uint32_t> value;
};

TEST(NumberTextTest, UnsignedNumbersTakeNoSign) {
    // 4294967295 is 2^32 - 1, the most a uint32_t holds; the next number must be refused, not
    // wrapped to 0.
    const UnsignedCase cases[] = {
        {"7", 7u},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"+7", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"7 ", std::nullopt},
    };
    for (const UnsignedCase& c : cases) EXPECT_EQ(ParseUnsigned(c.text), c.value) << "\"" << c.text << "\"";
}

struct Unsigned64Case {
    std::string text;
    std::optional<uint64_t> value;
};

TEST(NumberTextTest, LongCountsTakeNoSignAndFitSixtyFourBits) {
    // The first row is one past the 32-bit limit, so a parser that went through uint32_t would
    // fail on it. The rows ending in 615 and 616 stand on either side of the 64-bit limit.
    const Unsigned64Case cases[] = {
        {"4294967296", 4294967296ull},
        {"1766500000123456789", 1766500000123456789ull},
        {"18446744073709551615", 18446744073709551615ull},
        {"18446744073709551616", std::nullopt},
        {"+7", std::nullopt},
        {"-1", std::nullopt},
        {"1.5", std::nullopt},
        {"1e18", std::nullopt},
        {"", std::nullopt},
        {"7 ", std::nullopt},
    };
    for (const Unsigned64Case& c : cases) EXPECT_EQ(ParseUnsigned64(c.text), c.value) << "\"" << c.text << "\"";
}

struct FloatCase {
    std::string text;
    std::optional<float> value;
};

// Values are compared exactly, with no tolerance. 3.4e38 lies just under the largest float, about
// 3.4028e38, while 1e400 is past even a double and must come back empty instead of as infinity.
const FloatCase kFloatCases[] = {
    {"0.25", 0.25f},
    {"-1.5", -1.5f},
    {"+2.5", 2.5f},
    {"3", 3.0f},
    {".5", 0.5f},
    {"5.", 5.0f},
    {"1e3", 1000.0f},
    {"2.5E-1", 0.25f},
    {"41.5", 41.5f},
    {"3.4e38", 3.4e38f},
    {"1e400", std::nullopt},
    {"-1e400", std::nullopt},
    {"nan", std::nullopt},
    {"NaN", std::nullopt},
    {"inf", std::nullopt},
    {"-inf", std::nullopt},
    {"infinity", std::nullopt},
    {"", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
    {",5", std::nullopt},
    {"0,5", std::nullopt},
    {"1x", std::nullopt},
    {"0x1p3", std::nullopt},
    {"e3", std::nullopt},
    {".", std::nullopt},
    {"+-1", std::nullopt},
};

TEST(NumberTextTest, RealNumbers) {
    for (const FloatCase& c : kFloatCases) EXPECT_EQ(ParseFloat(c.text), c.value) << "\"" << c.text << "\"";
}

}  // namespace
