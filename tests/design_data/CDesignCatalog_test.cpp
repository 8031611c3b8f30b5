/*
 * Sorts made-up card and star gem rows into the catalogue's keyword lists and checks the lists,
 * the lookups, the text dump and the averages drawn from them. Rows go in through Build, which
 * fills the static tables, indexes them and then runs CDesignCatalog::Init on the result.
 * Membership is read backwards through ListsOf, so a test sees an unwanted list as well as a
 * lacking one. The tables, dict and the fixture's log are shared state, so the order of filling,
 * indexing and sorting matters.
 */
#include "design_data/CDesignCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DesignDataFixture.h"

namespace {

class CDesignCatalogTest : public DesignDataTest {
protected:
    // Builds the indexes and the catalogue from these sheets.
    void Build(const std::vector<Cells>& cards, const std::vector<Cells>& gems = {}) {
        FillTable<CCardDesignData>(cards);
        if (!gems.empty()) FillTable<CCardStarDesignData>(gems);
        CDataTable::Init();
        // Dropping what the table setup logged leaves the tests' log checks with the catalogue's
        // own messages.
        log.Clear();
        CDesignCatalog::Init();
    }

    // Every keyword whose list holds the id.
    static std::set<std::string> ListsOf(const std::string& id) {
        std::set<std::string> found;
        for (const auto& [keyword, ids] : CDesignCatalog::dict)
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) found.insert(keyword);
        return found;
    }
};

TEST_F(CDesignCatalogTest, KeywordsInTheirFixedOrder) {
    CDesignCatalog::Init();
    // The last block pairs colours with qualities 1 to 5. It starts at 71, so its fifth colour, 蓝,
    // ends at 71 + 24 = 95, and the seventh, 白, ends at 105, which closes the 106 entries.
    ASSERT_EQ(CDesignCatalog::dict.size(), 106u);
    std::vector<std::string> keys;
    for (const auto& entry : CDesignCatalog::dict) keys.push_back(entry.first);
    EXPECT_EQ(keys[0], "卡片");
    EXPECT_EQ(keys[12], "中高级魔法");
    EXPECT_EQ(keys[22], "中高级后排");
    EXPECT_EQ(keys[23], "坦克");
    EXPECT_EQ(keys[42], "低级辅助");
    EXPECT_EQ(keys[43], "伤害魔法");
    EXPECT_EQ(keys[50], "高级伤害魔法");
    EXPECT_EQ(keys[70], "低级蓄能魔法");
    EXPECT_EQ(keys[71], "红1");
    EXPECT_EQ(keys[95], "蓝5");
    EXPECT_EQ(keys[105], "白5");
    // With no rows the keywords still exist, each with an empty list. A null from GetList
    // therefore means an unknown keyword, not an empty one.
    for (const auto& entry : CDesignCatalog::dict) EXPECT_TRUE(entry.second.empty());
    EXPECT_TRUE(log.Contains("info: CDesignCatalog Init successed.\n"));
}

TEST_F(CDesignCatalogTest, MembershipFollowsTheKeywordRules) {
    Build({
        Card("1001", "盾卫", "1", "3", "抽卡", "坦克"),
        Card("3001", "治愈", "3", "1", "抽卡", "治疗魔法"),
        Card("2001", "射手", "2", "2", "抽卡", "游侠"),
        Card("1002", "禁卫", "1", "2", "抽卡", "战士", "关卡生成禁止"),
        Card("1003", "零", "1", "0", "抽卡", "战士"),
        Card("1004", "四", "1", "4", "抽卡", "战士"),
    });
    using Set = std::set<std::string>;
    // Type 1 gives 前排 and 英雄, and grade 3 adds the 高级 form of each list. 中高级 joins grades 2 and 3,
    // so 2001 with grade 2 gets 中高级后排, while 3001 with grade 1 gets no such list.
    EXPECT_EQ(ListsOf("1001"), (Set{"卡片", "高级卡片", "前排", "高级前排", "英雄", "高级英雄",
                                    "中高级前排", "坦克", "高级坦克"}));
    EXPECT_EQ(ListsOf("3001"),
              (Set{"卡片", "低级卡片", "魔法", "低级魔法", "治疗魔法", "低级治疗魔法"}));
    EXPECT_EQ(ListsOf("2001"), (Set{"卡片", "中级卡片", "后排", "中级后排", "英雄", "中级英雄",
                                    "中高级后排", "游侠", "中级游侠"}));
    // 1002 is barred by its 关卡生成禁止 option, and 1003 and 1004 carry grades 0 and 4, outside 1 to 3.
    // Such cards are kept even out of the general 卡片 list.
    EXPECT_TRUE(ListsOf("1002").empty());
    EXPECT_TRUE(ListsOf("1003").empty());
    EXPECT_TRUE(ListsOf("1004").empty());
    EXPECT_TRUE(CDesignCatalog::InCatalog("坦克", "1001"));
    EXPECT_FALSE(CDesignCatalog::InCatalog("中高级魔法", "3001"));
    // "100" is the front part of "1001"; ids have to match whole.
    EXPECT_FALSE(CDesignCatalog::InCatalog("坦克", "100"));
    EXPECT_FALSE(CDesignCatalog::InCatalog("不存在", "1001"));
    EXPECT_EQ(CDesignCatalog::GetList("不存在"), nullptr);
    ASSERT_NE(CDesignCatalog::GetList("英雄"), nullptr);
    EXPECT_EQ(*CDesignCatalog::GetList("英雄"), (std::vector<std::string>{"1001", "2001"}));
    EXPECT_FALSE(log.Contains("error"));
}

TEST_F(CDesignCatalogTest, KeywordsOutsideTheCatalogAreReported) {
    Build({
        Card("4001", "召唤师", "4", "2", "", "坦克"),
        Card("1001", "怪", "1", "1", "抽卡", "刺客"),
    });
    using Set = std::set<std::string>;
    EXPECT_EQ(ListsOf("4001"), (Set{"卡片", "中级卡片"}));
    EXPECT_EQ(ListsOf("1001"), (Set{"卡片", "低级卡片", "前排", "低级前排", "英雄", "低级英雄"}));
    const std::string m = "error: 目录分类：设计与运算不符 keyword:";
    // Type 4 yields no name, so the keywords built for 4001 are bare prefixes: nothing, 中级 and
    // 中高级. Each is reported in turn, and the card keeps its place under 卡片.
    EXPECT_TRUE(log.Contains(m + "\n" + m + "中级\n" + m + "中高级\n")) << log.Text();
    EXPECT_TRUE(log.Contains(m + "刺客\n" + m + "低级刺客\n")) << log.Text();
    // Push takes the id as given; no row 1009 was loaded.
    CDesignCatalog::Push("高级坦克", "1009");
    EXPECT_TRUE(CDesignCatalog::InCatalog("高级坦克", "1009"));
}

TEST_F(CDesignCatalogTest, StarGemsByColourAndQuality) {
    Build({}, {
                  Gem("10001", "白三", "5", "3"),
                  Gem("10002", "蓝二", "6", "2"),
                  Gem("10003", "八", "8", "1"),
                  Gem("10004", "禁红", "1", "1", "关卡生成禁止"),
                  Gem("10005", "紫六", "7", "6"),
                  Gem("10006", "红一", "1", "1"),
              });
    using Set = std::set<std::string>;
    EXPECT_EQ(ListsOf("10001"), Set{"白3"});
    EXPECT_EQ(ListsOf("10002"), Set{"蓝2"});
    EXPECT_TRUE(ListsOf("10003").empty());
    EXPECT_TRUE(ListsOf("10004").empty());
    EXPECT_TRUE(ListsOf("10005").empty());
    EXPECT_EQ(ListsOf("10006"), Set{"红1"});
    // Colour 7 with quality 6 builds the keyword 紫6, but the listed qualities end at 5, so the gem
    // lands in no list.
    EXPECT_TRUE(log.Contains("error: 目录分类：设计与运算不符 keyword:紫6\n"));
}

TEST_F(CDesignCatalogTest, DumpNamesCardsAndStarGems) {
    Build({Card("1001", "盾卫", "1", "3", "抽卡", "坦克"),
           Card("1002", "铁卫", "1", "3", "抽卡", "坦克")},
          {Gem("10001", "红宝石", "1", "1")});
    const std::string dump = CDesignCatalog::GetDumpString();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // starts-with test. A comma follows every name, the last included, and 中级卡片 is printed
    // although it is empty.
    EXPECT_EQ(
        dump.rfind("【ID目录分类】>>>> 点击查看详情\n【卡片】盾卫,铁卫,\n【高级卡片】盾卫,铁卫,\n"
                   "【中级卡片】\n",
                   0),
        0u)
        << dump;
    EXPECT_NE(dump.find("\n【坦克】盾卫,铁卫,\n"), std::string::npos);
    EXPECT_NE(dump.find("\n【红1】红宝石,\n"), std::string::npos);
    EXPECT_NE(dump.find("\n【白5】\n"), std::string::npos);
    EXPECT_TRUE(log.Contains("info: " + dump));
}

TEST_F(CDesignCatalogTest, ClassAverages) {
    Cells a = Card("1001", "盾卫", "1", "3", "抽卡", "坦克");
    a["AttrLv1:list"] = "30,5";
    Cells b = Card("1002", "铁卫", "1", "2", "抽卡", "坦克");
    b["AttrLv1:list"] = "20,4";
    Cells c = Card("2001", "弓手", "2", "1", "抽卡", "游侠");
    c["AttrLv1:list"] = "9,3";
    Build({a, b, c});
    float hp = -1, atk = -1;
    CDesignCatalog::CalcAvgHpAtk("坦克", hp, atk);
    // AttrLv1 holds HP first and ATK second: (30 + 20) / 2 = 25 and (5 + 4) / 2 = 4.5.
    EXPECT_FLOAT_EQ(hp, 25.0f);
    EXPECT_FLOAT_EQ(atk, 4.5f);
    CDesignCatalog::CalcAvgHpAtk("法师", hp, atk);
    // No card has this class, so there is nothing to divide by; the results are set to 0 instead
    // of keeping the 25 and 4.5 of the call before.
    EXPECT_EQ(hp, 0.0f);
    EXPECT_EQ(atk, 0.0f);
    CDesignCatalog::CalcAvgHpAtk("不存在", hp, atk);
    EXPECT_EQ(hp, 0.0f);

    log.Clear();
    CDesignCatalog::DebugAnalyse();
    // Both tanks are type 1, so 前排 averages the same two cards, and 25 / 4.5 is printed with the
    // digits of a float.
    EXPECT_TRUE(log.Contains("info: 前排 平均HP:25 平均ATK:4.5 血攻比:5.5555553\n")) << log.Text();
    EXPECT_TRUE(log.Contains("info: 游侠 平均HP:9 平均ATK:3 血攻比:3\n")) << log.Text();
}

TEST_F(CDesignCatalogTest, AttributeThatIsNoIntegerEndsTheAverages) {
    Cells a = Card("1001", "盾卫", "1", "3", "抽卡", "坦克");
    a["AttrLv1:list"] = "30,x";
    Build({a});
    float hp = 0, atk = 0;
    // Build accepts "30,x" because sorting does not parse the attributes. The text is converted
    // when an average is asked for, and the exception reaches the caller.
    EXPECT_THROW(CDesignCatalog::CalcAvgHpAtk("坦克", hp, atk), std::invalid_argument);
}

TEST_F(CDesignCatalogTest, InitStartsOver) {
    Build({Card("1001", "盾卫", "1", "3", "抽卡", "坦克")});
    CDesignCatalog::Init();
    EXPECT_EQ(CDesignCatalog::dict.size(), 106u);
    // If Init kept the old lists, 1001 would now appear twice.
    EXPECT_EQ(*CDesignCatalog::GetList("卡片"), std::vector<std::string>{"1001"});
}

}  // namespace
