#include "design_data/CDataTableHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "DesignDataFixture.h"
#include "design_data/CDataTable.h"

namespace {

using Cards = std::vector<CCardElement>;
using Gems = std::vector<CXMangElement>;

class StageStringTest : public DesignDataTest {
protected:
    void SetUp() override {
        DesignDataTest::SetUp();
        AddNameIndexes();
    }
};

TEST_F(StageStringTest, GrammarOfCardAndStarParts) {
    struct Case {
        const char* text;
        Cards cards;
        Gems gems;
        std::vector<std::string> errors;  // every error line, in order
    };
    const Case cases[] = {
        {"Boss#A,3,2|B,1,2,1|星芒:X", {{"1001", 3, 2}, {"1002", 3, 1}}, {{"10001", 1}}, {}},
        {"A,3,2|星芒:X,2|Y", {{"1001", 3, 2}}, {{"10001", 2}, {"10002", 1}}, {}},
        {"A,3,2|拥有B,1,1|星芒:X", {{"1001", 3, 2}}, {{"10001", 1}}, {}},
        {"A,3,2|星芒:X|拥有B",
         {{"1001", 3, 2}},
         {{"10001", 1}},
         {"星芒名称: 拥有B 不存在", "|星芒: 配置错误 \"拥有B\""}},
        // Wrong field counts are skipped silently, empty entries too.
        {"A,3|A,1,1,1,1||B,0,1", {{"1002", 0, 1}}, {}, {}},
        // A trailing "|" in the star part is an empty name.
        {"A,1,1|星芒:X|",
         {{"1001", 1, 1}},
         {{"10001", 1}},
         {"星芒名称:  不存在", "|星芒: 配置错误 \"\""}},
        // Unknown names drop their entry and are logged; a blank makes another name.
        {"C,1,1| A,1,1|A,2,1|星芒:Z,2|X",
         {{"1001", 2, 1}},
         {{"10001", 1}},
         {"卡片名称: C 不存在", "卡片名称:  A 不存在", "星芒名称: Z 不存在"}},
        {"Boss#哥布林,1,2|弓手,0,1,1|拥有说明|星芒:红宝石,2|蓝宝石",
         {{"1003", 1, 2}, {"2003", 1, 1}},
         {{"10003", 2}, {"10004", 1}},
         {}},
        {"", {}, {}, {}},
        {"A,1,1|星芒:", {{"1001", 1, 1}}, {}, {}},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(CDataTableHelper::GetGkaEnemyCardGroupByString(c.text), c.cards) << c.text;
        EXPECT_EQ(CDataTableHelper::GetGkaXMangEquipedNyString(c.text), c.gems) << c.text;
        std::string expected;
        for (const std::string& e : c.errors) expected += "error: " + e + "\n";
        EXPECT_EQ(log.Text(), expected) << c.text;
    }
}

TEST_F(StageStringTest, NumbersThatAreNoIntegersEndTheParse) {
    // No "|" before the marker: one four-field entry whose count is "星芒:X".
    EXPECT_THROW(CDataTableHelper::GetGkaEnemyCardGroupByString("A,3,2,星芒:X"),
                 std::invalid_argument);
    EXPECT_THROW(CDataTableHelper::GetGkaEnemyCardGroupByString("A,x,1"), std::invalid_argument);
    EXPECT_THROW(CDataTableHelper::GetGkaEnemyCardGroupByString("B,1,1|A,1,,1"),
                 std::invalid_argument);
    EXPECT_THROW(CDataTableHelper::GetGkaXMangEquipedNyString("A,1,1|星芒:X,two"),
                 std::invalid_argument);
}

TEST_F(StageStringTest, WithoutMarkerThereIsNoStarPart) {
    EXPECT_TRUE(CDataTableHelper::GetGkaXMangEquipedNyString("A,1,1|X,2").empty());
    EXPECT_TRUE(CDataTableHelper::StringToXMangStringList("").empty());
    EXPECT_EQ(log.Count(), 0);
}

TEST_F(StageStringTest, NameResolution) {
    EXPECT_EQ(CDataTableHelper::CardNameToCardDid("A"), "1001");
    EXPECT_EQ(CDataTableHelper::CardNameToCardDid("X"), std::nullopt);
    EXPECT_EQ(CDataTableHelper::XMangNameToXMangDid("X"), "10001");
    EXPECT_EQ(CDataTableHelper::XMangNameToXMangDid("A"), std::nullopt);
    EXPECT_EQ(log.Text(), "error: 卡片名称: X 不存在\nerror: 星芒名称: A 不存在\n");
}

TEST_F(DesignDataTest, EnemySummonerString) {
    struct Case {
        const char* text;
        bool present;
        int hp, energy, recover, atk, def;
    };
    const Case cases[] = {
        {"3|2|1|4|5", true, 3, 2, 1, 4, 5},    {"3|2|x|4|5", true, 3, 2, 1, 4, 5},
        {"|+7|-2|4 |9", true, 1, 7, -2, 1, 9}, {"3|2|1|4", false, 0, 0, 0, 0, 0},
        {"3|2|1|4|5|6", false, 0, 0, 0, 0, 0}, {"", false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto m = CDataTableHelper::GetGkaEnemyMasterByString(c.text);
        ASSERT_EQ(m.has_value(), c.present) << c.text;
        if (!m) continue;
        EXPECT_EQ(m->hpLv, c.hp) << c.text;
        EXPECT_EQ(m->engryLv, c.energy) << c.text;
        EXPECT_EQ(m->engryRecoverLv, c.recover) << c.text;
        EXPECT_EQ(m->atkLv, c.atk) << c.text;
        EXPECT_EQ(m->defLv, c.def) << c.text;
    }
}

TEST_F(DesignDataTest, IndexLookups) {
    CDataTable::ZMAXGKA_INDEX = 24;
    CDataTable::QMAXGKA_INDEX = 5;
    CDataTable::JMAXGKA_INDEX = 6;
    CDataTable::XMAXGKA_INDEX = 7;
    CDataTable::DZMAXGKA_INDEX = 8;
    const std::pair<int, int> maxima[] = {{1, 24}, {2, 5}, {3, 6},  {4, 7}, {5, 1},
                                          {6, 8},  {7, 1}, {88, 1}, {89, 1}};
    for (auto [system, expected] : maxima)
        EXPECT_EQ(CDataTableHelper::GetGkaMaxIndex(system), expected) << system;

    CDataTable::cardQualityDict.insert_or_assign("1001", 2);
    CDataTable::cardEvoDict.insert_or_assign("3001", "3002");
    EXPECT_EQ(CDataTableHelper::GetCardQualityIndex("1001"), 2);
    EXPECT_EQ(CDataTableHelper::GetCardQualityIndex("9999"), 0);
    EXPECT_EQ(CDataTableHelper::GetCardEvoCardDid("3001"), "3002");
    EXPECT_EQ(CDataTableHelper::GetCardEvoCardDid("3002"), std::nullopt);
}

TEST_F(DesignDataTest, CardDrawQualityBoundaries) {
    AddDrawPools();
    struct Case {
        int roll;
        int quality;
        const char* card;
    };
    const Case cases[] = {{0, 1, "1002"},  {83, 1, "1002"}, {84, 2, "2001"},
                          {95, 2, "2001"}, {96, 3, "3001"}, {99, 3, "3001"}};
    for (const Case& c : cases) {
        const int poolSize = c.quality == 1 ? 3 : 1;
        ScriptedRandom rng;
        rng.ints = {c.roll, poolSize - 2 > 0 ? 1 : 0};  // the roll, then the pool position
        log.Clear();
        EXPECT_EQ(CDataTableHelper::RandomDrawCard(), c.card) << c.roll;
        EXPECT_TRUE(log.Contains(fmt::format("抽卡,随机值是{0} 品质{1}", c.roll, c.quality)))
            << log.Text();
        ASSERT_EQ(rng.intCalls.size(), 2u);
        EXPECT_EQ(rng.intCalls[0], std::make_pair(0, 100));
        EXPECT_EQ(rng.intCalls[1], std::make_pair(0, poolSize));
    }
}

TEST_F(DesignDataTest, CardDrawFromAnEmptyPoolIsEmpty) {
    ScriptedRandom rng;
    rng.ints = {10};
    EXPECT_EQ(CDataTableHelper::RandomDrawCard(), "");
    EXPECT_EQ(CDataTableHelper::RandomOneCardDid(0), "");
    EXPECT_EQ(rng.intCalls.size(), 1u);
}

TEST_F(DesignDataTest, ExchangeAmountsAtTheShopPrice) {
    struct Case {
        int currencyRoll;      // in [0, 100): 0..3 diamond, 4..36 gold, 37..68 vit, 69..99 soul
        float multiplierRoll;  // in [0, 1]; negative means exactly the total weight
        int diamond, gold, vitStone, soulStone;
        const char* report;
    };
    const Case cases[] = {
        {10, 0.4f, 0, 2400, 0, 0, "300*0.8*10==2400"},
        {80, 0.6f, 0, 0, 0, 1080, "300*1.2*3==1080"},
        {0, 0.95f, 600, 0, 0, 0, "300*2*1==600"},
        {3, 0.0f, 120, 0, 0, 0, "300*0.4*1==120"},
        {36, 0.95f, 0, 6000, 0, 0, "300*2*10==6000"},
        {37, 0.7f, 0, 0, 1440, 0, "300*1.2*4==1440"},
        {99, 0.8f, 0, 0, 0, 1440, "300*1.6*3==1440"},
        // A roll equal to the whole weight belongs to the last multiplier.
        {50, -1.0f, 0, 0, 2400, 0, "300*2*4==2400"},
    };
    for (const Case& c : cases) {
        ScriptedRandom rng;
        rng.ints = {c.currencyRoll};
        rng.floats = {c.multiplierRoll};
        log.Clear();
        const CSheep s = CDataTableHelper::RandomExchangeXMangDiamToOther(300);
        EXPECT_EQ(s.diamond, c.diamond) << c.report;
        EXPECT_EQ(s.gold, c.gold) << c.report;
        EXPECT_EQ(s.vitStone, c.vitStone) << c.report;
        EXPECT_EQ(s.soulStone, c.soulStone) << c.report;
        EXPECT_EQ(s.xmangDiam + s.masterExp + s.blackHole, 0) << c.report;
        EXPECT_FALSE(s.cards.has_value());
        EXPECT_TRUE(log.Contains(c.report)) << log.Text();
        ASSERT_EQ(rng.intCalls.size(), 1u);
        EXPECT_EQ(rng.intCalls[0], std::make_pair(0, 100));
        ASSERT_EQ(rng.floatCalls.size(), 1u);
        EXPECT_FLOAT_EQ(rng.floatCalls[0].second, 1.0f);
    }
}

TEST(CDataTableHelperValue, SheepDiamondValue) {
    CSheep s(5, 25, 7, 8, 2);
    EXPECT_EQ(CDataTableHelper::SheepDiamondValue(s), 5 + 2 + 1 + 2 + 2);
    s.blackHole = 100;
    s.masterExp = 100;
    EXPECT_EQ(CDataTableHelper::SheepDiamondValue(s), 12);
    // Truncated toward zero, also below zero.
    EXPECT_EQ(CDataTableHelper::SheepDiamondValue(CSheep(0, -19, -7, -5, 0)), -1 - 1 - 1);
    EXPECT_EQ(CDataTableHelper::SheepDiamondValue(CSheep()), 0);
}

TEST(CDataTableHelperText, StrictNumbersAndSplit) {
    EXPECT_EQ(CDataTableHelper::ParseInt("12"), 12);
    EXPECT_EQ(CDataTableHelper::ParseInt("-3"), -3);
    EXPECT_EQ(CDataTableHelper::ParseInt("+4"), 4);
    for (const char* bad : {"", "1a", " 1", "1.0", "+", "99999999999"})
        EXPECT_THROW(CDataTableHelper::ParseInt(bad), std::invalid_argument) << bad;
    EXPECT_FLOAT_EQ(CDataTableHelper::ParseFloat("1.5"), 1.5f);
    EXPECT_THROW(CDataTableHelper::ParseFloat("x"), std::invalid_argument);
    EXPECT_EQ(CDataTableHelper::Split("", '|'), std::vector<std::string>{""});
    EXPECT_EQ(CDataTableHelper::Split("a||b|", '|'), (std::vector<std::string>{"a", "", "b", ""}));
}

}  // namespace
