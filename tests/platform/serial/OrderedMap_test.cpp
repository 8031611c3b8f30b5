/*
 * Pins down what callers may rely on in OrderedMap: iteration in insertion order, values that stay
 * in place while other entries come and go, and copies with entries of their own. The tests read
 * the order through the Keys helper and compare it with a literal list.
 */
#include "platform/serial/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Copies the keys in iteration order, without sorting, so the result shows the map's own order.
template <typename M>
std::vector<typename M::key_type> Keys(const M& map) {
    std::vector<typename M::key_type> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return keys;
}

TEST(OrderedMap, IteratesInInsertionOrderWithAppendOnReinsert) {
    OrderedMap<std::string, int> m;
    m["1003_0"] = 1;
    m["2003_0"] = 2;
    m["1001_1"] = 3;
    m.insert_or_assign("2003_0", 20);  // assignment keeps the place
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"1003_0", "2003_0", "1001_1"}));
    EXPECT_EQ(m.at("2003_0"), 20);

    EXPECT_EQ(m.erase("1003_0"), 1u);
    EXPECT_EQ(m.erase("1003_0"), 0u);
    m["1003_0"] = 5;  // erased then inserted again: goes to the end
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"2003_0", "1001_1", "1003_0"}));
    EXPECT_EQ(m.size(), 3u);

    // The key is present, so 99 is dropped and the iterator leads to the existing 20.
    auto [it, added] = m.try_emplace("2003_0", 99);
    EXPECT_FALSE(added);
    EXPECT_EQ(it->second, 20);
    EXPECT_TRUE(m.contains("1001_1"));
    EXPECT_FALSE(m.contains("x"));
    // For a missing key get returns null, while at throws.
    EXPECT_EQ(m.get("x"), nullptr);
    EXPECT_THROW(m.at("x"), std::out_of_range);
}

TEST(OrderedMap, ReferencesSurviveInsertionsAndOtherErasures) {
    OrderedMap<int, std::string> m;
    std::string& kept = m[5];
    kept = "five";
    for (int i = 0; i < 1000; ++i) m[100 + i] = "x";
    m.erase(100);
    m.erase(m.find(101));
    EXPECT_EQ(&kept, m.get(5));
    EXPECT_EQ(kept, "five");
    // One entry plus 1000 added, less the two erased, leaves 999.
    EXPECT_EQ(m.size(), 999u);
}

TEST(OrderedMap, CopiesAreIndependentAndCompareByOrder) {
    OrderedMap<int, int> a{{3, 30}, {1, 10}, {2, 20}};
    OrderedMap<int, int> b = a;
    EXPECT_EQ(a, b);
    // Key 1 exists, so only its value changes and the order stays 3, 1, 2.
    b[1] = 11;
    EXPECT_EQ(a.at(1), 10);
    EXPECT_NE(a, b);
    // Same entries in another order are not equal: order is part of the value.
    OrderedMap<int, int> c{{1, 10}, {3, 30}, {2, 20}};
    EXPECT_NE(a, c);
    // The copy's index points into its own entries.
    b.erase(3);
    EXPECT_TRUE(a.contains(3));
    EXPECT_EQ(Keys(b), (std::vector<int>{1, 2}));
    OrderedMap<int, int> moved = std::move(b);
    EXPECT_EQ(moved.at(2), 20);
    moved.clear();
    EXPECT_TRUE(moved.empty());
    EXPECT_FALSE(moved.contains(2));
}

}  // namespace
}  // namespace platform
