/*
 * Pins the XML form of a Tree from both ends: what ToXml writes, FromXml must read back as an
 * equal tree, and text outside that form must give an empty result plus an error message. The
 * Limits argument bounds nesting, container sizes, string length and total input. The tests share
 * no state.
 */
#include "platform/serial/XmlTree.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace platform::serial {
namespace {

TEST(XmlTree, RoundTripsEveryKind) {
    Tree t = Tree::object();
    t["$type"] = "CCharData";
    t["n"] = nullptr;
    t["yes"] = true;
    t["no"] = false;
    // No single 64-bit type holds both this minimum and the maximum below, so signed and unsigned
    // values must both survive.
    t["neg"] = std::numeric_limits<std::int64_t>::min();
    t["big"] = std::numeric_limits<std::uint64_t>::max();
    t["f"] = static_cast<double>(0.1f);
    t["third"] = 1.0 / 3.0;
    t["inf"] = std::numeric_limits<double>::infinity();
    t["space"] = "  ";
    t["empty"] = "";
    t["marks"] = "<a & \"b\">'c'";
    t["lines"] = "one\ntwo\tthree";
    t["中文"] = "卡牌";
    t["list"] = Tree::array({1, Tree::array(), Tree::object(), "x"});
    std::string xml = ToXml(t);
    std::string error;
    auto back = FromXml(xml, {}, &error);
    ASSERT_TRUE(back) << error << "\n" << xml;
    EXPECT_EQ(*back, t) << xml;
    // Member order is checked separately: the first key inserted must come out first and the last
    // one last.
    std::vector<std::string> keys;
    for (const auto& [k, v] : back->items()) keys.push_back(k);
    EXPECT_EQ(keys.front(), "$type");
    EXPECT_EQ(keys.back(), "list");
}

TEST(XmlTree, RefusesWhatIsNotTheForm) {
    struct Case {
        const char* what;
        const char* xml;
    };
    // The two range cases miss by one: 18446744073709551616 is 2^64, and -9223372036854775809 is
    // one below the signed minimum.
    const Case cases[] = {
        {"not XML", "<object>"},
        {"empty", ""},
        {"unknown element", "<record/>"},
        {"bad int", "<int>12a</int>"},
        {"empty int", "<int></int>"},
        {"int too big", "<int>18446744073709551616</int>"},
        {"negative too small", "<int>-9223372036854775809</int>"},
        {"bad float", "<float>1.5x</float>"},
        {"bad bool", "<bool>yes</bool>"},
        {"member without name", "<object><int>1</int></object>"},
        {"duplicate member", "<object><int name=\"a\">1</int><int name=\"a\">2</int></object>"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(FromXml(c.xml, {}, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(XmlTree, EnforcesLimits) {
    Limits limits;
    limits.maxDepth = 3;
    limits.maxElements = 2;
    limits.maxMembers = 1;
    limits.maxStringBytes = 3;
    // Three nested lists exactly meet maxDepth 3, so the outermost counts as a level; a fourth is
    // refused.
    EXPECT_TRUE(FromXml("<list><list><list/></list></list>", limits));
    EXPECT_FALSE(FromXml("<list><list><list><list/></list></list></list>", limits));
    EXPECT_FALSE(FromXml("<list><int>1</int><int>2</int><int>3</int></list>", limits));
    EXPECT_FALSE(
        FromXml("<object><int name=\"a\">1</int><int name=\"b\">2</int></object>", limits));
    EXPECT_FALSE(FromXml("<text>abcd</text>", limits));
    // The text holds 3 bytes, within maxStringBytes, but the whole input is 16 bytes, so maxBytes
    // alone refuses it.
    limits.maxBytes = 10;
    EXPECT_FALSE(FromXml("<text>abc</text>", limits));

    // Under the default limits, extreme nesting must end in a refusal, not in an exhausted stack.
    std::string deep;
    for (int i = 0; i < 50000; ++i) deep += "<list>";
    for (int i = 0; i < 50000; ++i) deep += "</list>";
    EXPECT_FALSE(FromXml(deep));
}

}  // namespace
}  // namespace platform::serial
