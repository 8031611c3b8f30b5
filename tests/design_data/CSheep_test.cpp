/*
 * Checks CSheep, a bundle of seven amounts plus optional lists of cards and star gems, from
 * construction through arithmetic to conversion into reward data. Amounts flattens a bundle into a
 * fixed order that the expected vectors rely on. The two lists follow rules of their own: copying
 * and adding leave them behind, moving carries them along, and the reward conversions read them.
 * The conversions into one reward use the fixture for its log, since mixed bundles report an
 * error.
 */
#include "design_data/CSheep.h"

#include <gtest/gtest.h>

#include "DesignDataFixture.h"
#include "platform/log/Log.h"

namespace {

using T = CCardRewardType;

// blackHole is sixth and masterExp seventh, so the sixth constructor argument shows up in the last
// place.
std::vector<int32_t> Amounts(const CSheep& s) {
    return {s.diamond, s.gold, s.vitStone, s.soulStone, s.xmangDiam, s.blackHole, s.masterExp};
}

TEST(CSheep, ConstructionFromReals) {
    struct Case {
        std::vector<float> reals;
        std::vector<int32_t> amounts;
    };
    // Fewer than five reals give a bundle of zeros, a sixth fills masterExp, and later ones are
    // ignored. Fractions are cut towards zero, so -1.9 becomes -1 and -0.5 becomes 0.
    const Case cases[] = {
        {{1.9f, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 0}},
        {{1, 2, 3, 4, 5, 6.7f}, {1, 2, 3, 4, 5, 0, 6}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 0, 6}},
        {{1, 2, 3, 4}, {0, 0, 0, 0, 0, 0, 0}},
        {{-1.9f, -0.5f, 0, 0, 0}, {-1, 0, 0, 0, 0, 0, 0}},
        {{}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const CSheep s(c.reals);
        EXPECT_EQ(Amounts(s), c.amounts) << c.reals.size();
        EXPECT_FALSE(s.cards.has_value());
        EXPECT_FALSE(s.xmangs.has_value());
    }
    EXPECT_EQ(Amounts(CSheep(1, 2, 3, 4, 5)), (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 0}));
    EXPECT_EQ(Amounts(CSheep(1, 2, 3, 4, 5, 6)), (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 6}));
    EXPECT_EQ(Amounts(CSheep()), (std::vector<int32_t>(7, 0)));
}

TEST(CSheep, ConstructionFromTextLogsToThePlatform) {
    platform::LogCapture capture;
    // The text is index,amount pairs parted by bars: 2 is gold, cut from 30.9 to 30, 1 is diamond
    // and 5 is xmangDiam. Index 6 is accepted, but its 9 ends up in no amount.
    const CSheep s("2,30.9|1,5|5,7|6,9");
    EXPECT_EQ(Amounts(s), (std::vector<int32_t>{5, 30, 0, 0, 7, 0, 0}));
    EXPECT_TRUE(capture.Contains("未有任何使用者")) << capture.Text();
    // Index 7 throws here, although Add takes it as masterExp.
    EXPECT_THROW(CSheep("7,1"), std::out_of_range);
    EXPECT_THROW(CSheep("1"), std::invalid_argument);
    EXPECT_THROW(CSheep("x,1"), std::invalid_argument);
}

TEST(CSheep, CopyKeepsAmountsOnlyMoveKeepsLists) {
    CSheep s(1, 2, 3, 4, 5, 6);
    s.blackHole = 7;
    s.cards = std::vector<CCardElement>{{"1003", 1, 2}};
    s.xmangs = std::vector<CXMangElement>{{"10001", 1}};
    const CSheep copy(s);
    EXPECT_EQ(Amounts(copy), Amounts(s));
    EXPECT_FALSE(copy.cards.has_value());
    EXPECT_FALSE(copy.xmangs.has_value());
    CSheep assigned;
    // The target starts with a list of its own, so the check below shows that assignment clears it
    // and does not merely skip it.
    assigned.cards.emplace();
    assigned = s;
    EXPECT_EQ(Amounts(assigned), Amounts(s));
    EXPECT_FALSE(assigned.cards.has_value());
    // The move comes last because s may have lost its lists afterwards.
    const CSheep moved(std::move(s));
    ASSERT_TRUE(moved.cards.has_value());
    EXPECT_EQ(moved.cards->size(), 1u);
}

TEST(CSheep, AddByIndexAndBundle) {
    CSheep s;
    for (int i = 0; i <= 8; ++i) s.Add(i, 10 * i);
    // Indexes 1 to 5 and 7 have an effect; 0, 6 and 8 are ignored without an exception. The card
    // index below changes no amount either.
    EXPECT_EQ(Amounts(s), (std::vector<int32_t>{10, 20, 30, 40, 50, 0, 70}));
    s.Add(CSheep::SHEEP_CARDS, 5);
    EXPECT_EQ(Amounts(s), (std::vector<int32_t>{10, 20, 30, 40, 50, 0, 70}));

    CSheep other(1, 1, 1, 1, 1, 1);
    other.blackHole = 3;
    other.cards = std::vector<CCardElement>{{"1003", 0, 1}};
    s.Add(other);
    // Adding a bundle does carry blackHole, 0 + 3 = 3, which adding by index cannot reach. The
    // cards stay behind.
    EXPECT_EQ(Amounts(s), (std::vector<int32_t>{11, 21, 31, 41, 51, 3, 71}));
    EXPECT_FALSE(s.cards.has_value());

    // Sums stay in range instead of wrapping.
    CSheep big(2147483600, -2147483600, 0, 0, 0);
    big.Add(CSheep(100, -100, 0, 0, 0));
    // 2147483600 + 100 would pass the largest 32-bit value, so the sum stops there, and gold stops
    // at the smallest in the same way.
    EXPECT_EQ(big.diamond, 2147483647);
    EXPECT_EQ(big.gold, -2147483647 - 1);
}

TEST(CSheep, PowFloorsEveryAmount) {
    CSheep s(3, -3, 7, 1, 0, 9);
    s.blackHole = 5;
    s.Pow(0.5f);
    // Pow multiplies by the factor and raises nothing to a power. It rounds down, not towards
    // zero: -3 * 0.5 = -1.5 becomes -2, where the constructor would give -1.
    EXPECT_EQ(Amounts(s), (std::vector<int32_t>{1, -2, 3, 0, 0, 2, 4}));
    CSheep t(100, 0, 0, 0, 0);
    t.Pow(1.2f);
    EXPECT_EQ(t.diamond, 120);
}

TEST(CSheep, DeltaAndDump) {
    CSheep a(5, 10, 0, 3, 2, 1);
    a.blackHole = 4;
    const CSheep d = a.GetDeltaSheep(CSheep(7, 4, 0, 3, 0, 0));
    EXPECT_EQ(Amounts(d), (std::vector<int32_t>{-2, 6, 0, 0, 2, 4, 1}));
    // Amounts that are not above zero are left out, so the diamond difference of 5 - 7 = -2 does
    // not appear.
    EXPECT_EQ(d.DumpString(), "|金币:6|星芒币:2|黑币:4|召唤师经验:1|");
    EXPECT_EQ(a.DumpString(), "|钻:5|金币:10|灵魂石:3|星芒币:2|黑币:4|召唤师经验:1|");
    EXPECT_EQ(CSheep().DumpString(), "|");
}

class CSheepReward : public DesignDataTest {};

TEST_F(CSheepReward, OneKindConvertsWithoutError) {
    struct Case {
        CSheep sheep;
        CCardRewardData expected;
    };
    CSheep card;
    card.cards = std::vector<CCardElement>{{"1003", 2, 3}};
    CSheep gem;
    gem.xmangs = std::vector<CXMangElement>{{"10001", 1}};
    std::vector<Case> cases;
    cases.push_back({CSheep(120, 0, 0, 0, 0), {T::Diamond, "103", 120, 0, 0}});
    cases.push_back({CSheep(0, 2400, 0, 0, 0), {T::Gold, "100", 2400, 0, 0}});
    cases.push_back({CSheep(0, 0, 9, 0, 0), {T::VitStone, "104", 9, 0, 0}});
    cases.push_back({CSheep(0, 0, 0, 8, 0), {T::SoulStone, "105", 8, 0, 0}});
    cases.push_back({CSheep(0, 0, 0, 0, 0, 6), {T::MasterExp, "107", 6, 0, 0}});
    // The bundle has to be moved in, because a copy would arrive without its cards. Of the
    // element's numbers, 2 is the quality and 3 the count, and the reward holds the count first.
    cases.push_back({std::move(card), {T::Card, "1003", 3, 2, 0}});
    cases.push_back({std::move(gem), {T::CardStar, "10001", 1, 0, 0}});
    // Star coins alone carry nothing over.
    cases.push_back({CSheep(0, 0, 0, 0, 50), CCardRewardData()});
    cases.push_back({CSheep(), CCardRewardData()});
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(c.sheep.ToRewardData(), c.expected) << c.sheep.DumpString();
        EXPECT_EQ(log.Count(), 0) << log.Text();
    }
}

TEST_F(CSheepReward, MixedBundleLogsAndKeepsTheLastKind) {
    CSheep s(0, 50, 0, 0, 0);
    s.xmangs = std::vector<CXMangElement>{{"10001", 1}};
    EXPECT_EQ(s.ToRewardData(), CCardRewardData(T::CardStar, "10001", 1, 0, 0));
    EXPECT_EQ(log.Text(), "error: 将CSheep转换为CCardRewardData不对,CSheep包含了超过一种财富\n");

    // A card's quality stays when a later star gem overwrites the rest.
    CSheep t(3, 0, 0, 0, 0);
    t.cards = std::vector<CCardElement>{{"1003", 4, 2}};
    t.xmangs = std::vector<CXMangElement>{{"10002", 5}};
    // The gem replaces type, id and count but does not touch the quality field, so the 4 comes
    // from the card.
    EXPECT_EQ(t.ToRewardData(), CCardRewardData(T::CardStar, "10002", 5, 4, 0));
}

TEST(CSheep, RewardDataListMultiplies) {
    CSheep s(1, 2, 3, 4, 5, 6);
    s.blackHole = 7;
    s.cards = std::vector<CCardElement>{{"1003", 2, 1}};
    s.xmangs = std::vector<CXMangElement>{{"10001", 3}};
    // The factor 2 applies to counts, not to quality: one card of quality 2 becomes two of quality
    // 2. The order is fixed, with gold after the stones, and star coins and black coins have no
    // entry.
    const std::vector<CCardRewardData> expected = {
        {T::Diamond, "103", 2, 0, 0},    {T::VitStone, "104", 6, 0, 0},
        {T::SoulStone, "105", 8, 0, 0},  {T::Gold, "100", 4, 0, 0},
        {T::MasterExp, "107", 12, 0, 0}, {T::Card, "1003", 2, 2, 0},
        {T::CardStar, "10001", 6, 0, 0},
    };
    EXPECT_EQ(s.ToRewardDataList(2), expected);
    EXPECT_TRUE(CSheep(0, 0, 0, 0, 9).ToRewardDataList(1).empty());
}

}  // namespace
