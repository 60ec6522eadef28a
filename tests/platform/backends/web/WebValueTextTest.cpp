// How a preference value is written in localStorage and read back: what the
// store writes comes back as the same value, and a text that is not wholly a
// value of its type (hand-edited, cut short, a NUL inside) is no value at all.
#include "platform/backends/web/WebValueText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(WebValueTextTest, WhatTheStoreWritesReadsBackAsTheSameValue) {
    const std::vector<PrefValue> values = {
        0,
        std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max(),
        0.0f,
        0.1f,
        -61.25f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::string(),
        "42"s,
        "int:5"s,
        "a\0b"s,
        "crème brûlée 🍰"s,
    };
    for (const PrefValue& value : values) {
        const std::string text = WebValueText::Format(value);
        EXPECT_EQ(WebValueText::Parse(text), std::optional<PrefValue>(value)) << text;
    }
}

TEST(WebValueTextTest, ANumberIsReadOnlyWhenItIsTheWholeRestOfTheText) {
    const std::vector<std::pair<std::string, std::optional<PrefValue>>> cases = {
        {"int:2147483647", 2147483647},
        {"int:-2147483648", std::numeric_limits<int>::min()},
        {"int:+7", 7},
        {"float:3.40282347e+38", std::numeric_limits<float>::max()},
        {"float:.5", 0.5f},
        {"int:1\0 2"s, std::nullopt},
        {"int:1\0"s, std::nullopt},
        {"int:2147483648", std::nullopt},
        {"int:-2147483649", std::nullopt},
        {"int: 5", std::nullopt},
        {"int:5 ", std::nullopt},
        {"int:", std::nullopt},
        {"int:0x10", std::nullopt},
        {"int:1.5", std::nullopt},
        {"int:lots", std::nullopt},
        {"float:2.5\0"s, std::nullopt},
        {"float: 1", std::nullopt},
        {"float:1,5", std::nullopt},
        {"float:0x1p3", std::nullopt},
        {"float:3.5e38", std::nullopt},
        {"float:nan", std::nullopt},
        {"float:inf", std::nullopt},
        {"float:", std::nullopt},
        {"INT:1", std::nullopt},
        {"bool:1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(WebValueText::Parse(text), expected) << ::testing::PrintToString(text);
}

}  // namespace
