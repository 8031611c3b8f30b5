/*
 * Holds the number parsers of several modules to one grammar, the one CDesignNumber reads by. A
 * table gives each text its expected integer and decimal, and one loop passes every row to all the
 * parsers, which may differ only in what they do with empty or unreadable text. A second test
 * compares CDesignNumber::Float bit by bit with std::from_chars on fixed and generated decimals.
 */
#include "core/CDesignNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattleAI.h"
#include "core/CUtil.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTable.h"
#include "design_data/CTextNumber.h"

namespace {

struct Case {
    const char* text;
    // No value means the text is malformed or does not fit an int: "2147483648" is one above the
    // largest int, so it has a decimal reading but no integer one.
    std::optional<int> integer;
    // Wider than the integer grammar: it takes a fraction, a bare leading or trailing point and an
    // exponent. A result out of range, as in "1e999", is a failure, not infinity.
    std::optional<double> decimal;
};

// The grammar, and every named parser's rule for the empty text and a failure.
const Case kCases[] = {
    {"0", 0, 0.0},
    {"7", 7, 7.0},
    {"007", 7, 7.0},
    {"+7", 7, 7.0},
    {"-7", -7, -7.0},
    {"-0", 0, -0.0},
    {"2147483647", 2147483647, 2147483647.0},
    {"-2147483648", -2147483647 - 1, -2147483648.0},
    {"2147483648", std::nullopt, 2147483648.0},
    {"0.5", std::nullopt, 0.5},
    {"-.5", std::nullopt, -0.5},
    {"5.", std::nullopt, 5.0},
    {"+1.25", std::nullopt, 1.25},
    {"1e3", std::nullopt, 1000.0},
    {"", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {".", std::nullopt, std::nullopt},
    {"+-1", std::nullopt, std::nullopt},
    {"--1", std::nullopt, std::nullopt},
    {"++1", std::nullopt, std::nullopt},
    {" 1", std::nullopt, std::nullopt},
    {"1 ", std::nullopt, std::nullopt},
    {"1-2", std::nullopt, std::nullopt},
    {"1,5", std::nullopt, std::nullopt},
    {"1.2.3", std::nullopt, std::nullopt},
    {"abc", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"-inf", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"1e999", std::nullopt, std::nullopt},
    {"一", std::nullopt, std::nullopt},
};

TEST(CDesignNumber, EveryNamedParserReadsByTheOneGrammarAndStatesItsRule) {
    // Occurs nowhere in the table as a value, so getting it back proves that the fallback was
    // used.
    constexpr int kFallback = -99;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("[") + c.text + "]");
        const bool empty = *c.text == '\0';
        EXPECT_EQ(CDesignNumber::Int(c.text), c.integer);
        const auto asFloat = CDesignNumber::Float(c.text);
        const auto asDouble = CDesignNumber::Double(c.text);
        // Asserted, not just expected, because both optionals are dereferenced below whenever the
        // row has a decimal.
        ASSERT_EQ(asFloat.has_value(), c.decimal.has_value());
        ASSERT_EQ(asDouble.has_value(), c.decimal.has_value());
        if (c.decimal) {
            EXPECT_EQ(*asFloat, static_cast<float>(*c.decimal));
            EXPECT_EQ(*asDouble, *c.decimal);
        }

        // Integers: the empty text is 0 (StrToInt, the battle's reader), the fallback
        // (SafeIntPaste) or a failure (the design tables, the player state).
        if (c.integer) {
            EXPECT_EQ(CUtil::StrToInt(c.text), *c.integer);
            EXPECT_EQ(CUtil::SafeIntPaste(c.text, kFallback), *c.integer);
            EXPECT_EQ(CDataTableHelper::ParseInt(c.text), *c.integer);
            EXPECT_EQ(CTextNumber::ToInt(c.text), *c.integer);
            EXPECT_EQ(CBattleText::ParseInt(c.text), *c.integer);
        } else {
            if (empty) {
                EXPECT_EQ(CUtil::StrToInt(c.text), 0);
                EXPECT_EQ(CBattleText::ParseInt(c.text), 0);
            } else {
                EXPECT_THROW(CUtil::StrToInt(c.text), std::invalid_argument);
                EXPECT_THROW(CBattleText::ParseInt(c.text), std::invalid_argument);
            }
            // SafeIntPaste does not throw: empty, malformed and too large texts all give the
            // caller's fallback.
            EXPECT_EQ(CUtil::SafeIntPaste(c.text, kFallback), kFallback);
            EXPECT_THROW(CDataTableHelper::ParseInt(c.text), std::invalid_argument);
            EXPECT_THROW(CTextNumber::ToInt(c.text), std::invalid_argument);
        }
        // Empty text is no value here, while ParseInt of the same class turns it into 0.
        EXPECT_EQ(CBattleText::TryParseInt(c.text), c.integer);
        // Being made of digits is not enough: "2147483648" is refused because it does not fit an
        // int.
        EXPECT_EQ(CDesignTableBase::IsWholeNumber(c.text), c.integer.has_value());
        // A failed TryInt must leave its output alone. The preset 12345 is in no row, so any write
        // on failure, even of 0, shows up below.
        int out = 12345;
        EXPECT_EQ(CTextNumber::TryInt(c.text, out), c.integer.has_value());
        EXPECT_EQ(out, c.integer.value_or(12345));

        // Decimals: none for the computer player, a failure for the tables and the player.
        EXPECT_EQ(CCardBattleAI::ParseDecimal(c.text), asFloat);
        if (c.decimal) {
            EXPECT_EQ(CDataTableHelper::ParseFloat(c.text), *asFloat);
            EXPECT_EQ(CTextNumber::ToDecimal(c.text), *c.decimal);
        } else {
            EXPECT_THROW(CDataTableHelper::ParseFloat(c.text), std::invalid_argument);
            EXPECT_THROW(CTextNumber::ToDecimal(c.text), std::invalid_argument);
        }
    }
}

// Short plain decimals take a quicker path, which must agree with from_chars to the bit.
TEST(CDesignNumber, ShortDecimalsReadAsFromCharsReadsThem) {
    // Picked around the limits of float precision: 16777217 is 2^24 + 1, the first whole number a
    // float cannot hold, and "123456789012" has far more digits than a float keeps.
    std::vector<std::string> texts = {"0.1",       "0.3",        "33.33",
                                      "9999999",   "16777217",   "0.0000001",
                                      "1.2345678", "0.30000001", "123456789012"};
    // The fixed seed gives the same texts in each run, so a failing one can be reproduced.
    std::mt19937 gen(7);
    for (int digits = 1; digits <= 9; ++digits) {
        // A point of 0 or equal to digits yields a whole number, since the point is only written
        // before a later digit. With digits 3 and point 1 a text looks like "4.27".
        for (int point = 0; point <= digits; ++point) {
            for (int sample = 0; sample < 300; ++sample) {
                // Every third text is negative. No "+" is generated because std::from_chars, the
                // reference here, does not accept one.
                std::string text = sample % 3 == 0 ? "-" : "";
                for (int d = 0; d < digits; ++d) {
                    if (d == point && point > 0) text += '.';
                    text += static_cast<char>('0' + gen() % 10);
                }
                texts.push_back(text);
            }
        }
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        float want = 0.0f;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), want);
        ASSERT_EQ(error, std::errc());
        // The whole text must be consumed, otherwise the reference value would belong to a mere
        // prefix of it.
        ASSERT_EQ(stop, text.data() + text.size());
        const auto got = CDesignNumber::Float(text);
        ASSERT_TRUE(got.has_value());
        // Comparing bits also catches a lost sign on zero: -0.0f == 0.0f holds, but their bits
        // differ.
        EXPECT_EQ(std::bit_cast<uint32_t>(*got), std::bit_cast<uint32_t>(want));
    }
}

}  // namespace
