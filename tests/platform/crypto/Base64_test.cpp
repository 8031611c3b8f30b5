/*
 * Checks Base64 encoding and strict decoding: known vectors, a long round trip, and malformed text
 * that must give no result. Whitespace is accepted around the text but not inside it.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

std::string Str(const std::vector<std::uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

TEST(Base64, Rfc4648Vectors) {
    struct Case {
        std::string_view plain, encoded;
    };
    for (Case c :
         {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(c.plain.data()),
                                         c.plain.size())),
                  c.encoded);
        auto dec = Base64Decode(c.encoded);
        ASSERT_TRUE(dec) << c.encoded;
        EXPECT_EQ(Str(*dec), c.plain);
    }
}

TEST(Base64, AllByteValuesRoundTripOnOneLine) {
    std::vector<std::uint8_t> bytes;
    // 256 leaves remainder 1 when divided by 3, so each round starts one place further in the
    // three-byte groups and every value meets every position. The 10240 bytes encode to 13656
    // characters.
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    }
    std::string text = Base64Encode(bytes);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    auto dec = Base64Decode(text);
    ASSERT_TRUE(dec);
    EXPECT_EQ(*dec, bytes);
}

TEST(Base64, SurroundingLineBreaksAreIgnored) {
    auto dec = Base64Decode("  Zm9vYg==\r\n");
    ASSERT_TRUE(dec);
    EXPECT_EQ(Str(*dec), "foob");
}

TEST(Base64, MalformedTextIsRefused) {
    // These cover missing or surplus padding, data after padding, inner whitespace, and characters
    // outside the alphabet. The last entry is four bytes long, so its length alone does not give
    // it away.
    for (std::string_view bad : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm 9v",
                                 "Zm9v\nYmFy", "Zm9*", "Zg=a", "Zm9vYmFy=", "\xe4\xb8\xad\xe6"}) {
        EXPECT_FALSE(Base64Decode(bad)) << bad;
    }
}

}  // namespace
}  // namespace platform
