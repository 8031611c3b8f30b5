/*
 * Tests the step between trees and CBOR bytes, and the UTF-8 check on text. Good trees must come
 * back with the same values and member order, and malformed bytes must be refused with a message.
 * The limits are tested on both sides, with input that just fits and input that goes just beyond.
 */
#include "platform/serial/Tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::serial {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Cbor, RoundTripKeepsMemberOrderAndKinds) {
    Tree t = Tree::object();
    t["zeta"] = 1;
    t["alpha"] = -5;
    t["text"] = "卡牌";
    t["f"] = 1.5f;
    // The number 3000000000 does not fit in a signed 32-bit integer, so it must be read back in a
    // wider type.
    t["list"] = Tree::array({nullptr, true, 3000000000LL});
    Bytes cbor = ToCbor(t);
    std::string error;
    auto back = FromCbor(cbor, {}, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, t);
    std::vector<std::string> keys;
    for (auto& [k, v] : back->items()) keys.push_back(k);
    // Sorted members would start with "alpha".
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "text", "f", "list"}));
    // A single-precision value goes on the wire as a four-byte float, exactly.
    Bytes single = ToCbor(Tree(static_cast<double>(0.1f)));
    // One head byte and four bytes of value; a double would take nine.
    ASSERT_EQ(single.size(), 5u);
    EXPECT_EQ(single[0], 0xfa);
    EXPECT_EQ(FromCbor(single)->get<double>(), static_cast<double>(0.1f));
}

TEST(Cbor, RefusesMalformedAndUnexpectedInput) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Each entry breaks one rule. The two huge ones declare far more content than the bytes that
    // follow, so a declared size must not be believed before it is checked.
    const Case cases[] = {
        {"empty", {}},
        {"truncated text", {0x63, 'a', 'b'}},
        {"truncated map", {0xa1, 0x61, 'a'}},
        {"trailing bytes", {0x01, 0x02}},
        {"byte string", {0x42, 0x01, 0x02}},
        {"tag", {0xc1, 0x01}},
        {"duplicate key", {0xa2, 0x61, 'a', 0x01, 0x61, 'a', 0x02}},
        {"not UTF-8", {0x62, 0xc3, 0x28}},
        {"surrogate", {0x63, 0xed, 0xa0, 0x80}},
        {"overlong", {0x62, 0xc0, 0xaf}},
        {"non-text key", {0xa1, 0x01, 0x02}},
        {"huge declared list", {0x9b, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"huge declared text", {0x7b, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(FromCbor(c.bytes, {}, &error)) << c.what;
        // A refusal without a reason would be of no use to the caller, so the message must be
        // filled in each time.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(Cbor, EnforcesLimits) {
    // Small enough that short inputs can reach each limit.
    Limits limits;
    limits.maxDepth = 4;
    limits.maxElements = 3;
    limits.maxMembers = 2;
    limits.maxStringBytes = 4;
    limits.maxValues = 10;
    limits.maxBytes = 64;

    // With a depth limit of 4, four lists around a number pass and five do not, so the number
    // itself counts as no level. Five lists make just 6 values, below the limit of 10, so it is
    // the depth that refuses them.
    auto nested = [](int depth) {
        Bytes b(depth, 0x81);  // a list holding one item, repeated
        b.push_back(0x00);
        return b;
    };
    EXPECT_TRUE(FromCbor(nested(4), limits));
    EXPECT_FALSE(FromCbor(nested(5), limits));
    // A very deep input is refused without recursing through all of it.
    Limits roomy;
    EXPECT_FALSE(FromCbor(nested(100000), roomy));

    EXPECT_TRUE(FromCbor(ToCbor(Tree::array({1, 2, 3})), limits));
    EXPECT_FALSE(FromCbor(ToCbor(Tree::array({1, 2, 3, 4})), limits));
    // Indefinite-length list: counted as items arrive.
    EXPECT_FALSE(FromCbor(Bytes{0x9f, 1, 2, 3, 4, 0xff}, limits));
    EXPECT_TRUE(FromCbor(ToCbor(Tree{{"a", 1}, {"b", 2}}), limits));
    EXPECT_FALSE(FromCbor(ToCbor(Tree{{"a", 1}, {"b", 2}, {"c", 3}}), limits));
    EXPECT_TRUE(FromCbor(ToCbor(Tree("abcd")), limits));
    EXPECT_FALSE(FromCbor(ToCbor(Tree("abcde")), limits));
    // The limit on text covers member names too: "abcde" has five bytes where four are allowed.
    EXPECT_FALSE(FromCbor(ToCbor(Tree{{"abcde", 1}}), limits));
    // Ten values in all: the outer list plus nine.
    Limits values = roomy;
    values.maxValues = 10;
    EXPECT_TRUE(FromCbor(ToCbor(Tree::array({1, 2, 3, 4, 5, 6, 7, 8, 9})), values));
    // Ten items and the list around them make 11 values, one too many.
    EXPECT_FALSE(FromCbor(ToCbor(Tree::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})), values));
    // The size is checked before anything is parsed.
    Bytes big(65, 0x00);
    std::string error;
    EXPECT_FALSE(FromCbor(big, limits, &error));
    EXPECT_NE(error.find("65 bytes"), std::string::npos) << error;
}

// Text counts as valid only as a whole: in "a\xffz" one bad byte between two good letters is
// enough to refuse it.
TEST(Utf8, AcceptsWellFormedAndRefusesTheRest) {
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8("中文 \xf0\x9f\x83\x8f \xf4\x8f\xbf\xbf"));
    for (std::string_view bad :
         {"\x80", "\xc3", "\xe4\xb8", "\xf4\x90\x80\x80", "\xf8\x88\x80\x80\x80", "\xe0\x80\x80",
          "\xed\xbf\xbf", "a\xffz"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    }
}

}  // namespace
}  // namespace platform::serial
