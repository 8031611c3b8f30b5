/*
 * Pins how CBattleText reads an int from a text. TryParseInt answers a refused text with nullopt,
 * ParseInt with std::invalid_argument. The two part ways on the empty text, which ParseInt reads
 * as 0.
 */
#include "battle_rules/CBattleText.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

TEST(CBattleText, ReadsIntegersAndRefusesOtherTexts) {
    // The lowest int is written as -2147483647 - 1, because 2147483648 alone does not fit an int.
    // Long texts are fine while their value fits, as leading zeros show.
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"7", 7},
        {"0042", 42},
        {"123456789", 123456789},
        {"999999999", 999999999},
        {"1000000000", 1000000000},
        {"0000000000012", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"+15", 15},
        {"-15", -15},
        {"-0", 0},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"1a", std::nullopt},
        {"a1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.5", std::nullopt},
        {"12345678x", std::nullopt},
        {"1234567890x", std::nullopt},
        {"--1", std::nullopt},
        {"/", std::nullopt},
        {":", std::nullopt},
        {"一", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CBattleText::TryParseInt(c.text), c.value) << "[" << c.text << "]";
        if (c.value) {
            EXPECT_EQ(CBattleText::ParseInt(c.text), *c.value) << "[" << c.text << "]";
        } else if (*c.text != '\0') {
            EXPECT_THROW(CBattleText::ParseInt(c.text), std::invalid_argument)
                << "[" << c.text << "]";
        }
    }
    EXPECT_EQ(CBattleText::ParseInt(""), 0);
}

TEST(CBattleText, ReadsOnlyTheViewNotTheBytesAfterIt) {
    const std::string text = "12x34";
    // The views end or start inside "12x34": the first stops before the x and gives 12, the last
    // includes it and is refused.
    EXPECT_EQ(CBattleText::TryParseInt(std::string_view(text).substr(0, 2)), 12);
    EXPECT_EQ(CBattleText::ParseInt(std::string_view(text).substr(3)), 34);
    EXPECT_EQ(CBattleText::TryParseInt(std::string_view(text).substr(0, 3)), std::nullopt);
}

TEST(CBattleText, ErrorNamesTheText) {
    try {
        CBattleText::ParseInt("12a");
        // Reached only when ParseInt returns, since its exception would jump to the handler.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "not an integer: '12a'");
    }
}

}  // namespace
