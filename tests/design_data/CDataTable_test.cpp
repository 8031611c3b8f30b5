/*
 * Checks the static tables of CDataTable and the indexes that its Init derives from the design
 * sheets. The Init tests fill sheets, call Init, then compare the maps, the last stage indexes and
 * the reports in the log. Since the sheets and indexes are static state, filling must come before
 * Init, and ResetForTests puts the indexes back. The last test runs the same steps on the sample
 * data set and demands a log without errors.
 */
#include "design_data/CDataTable.h"

#include <gtest/gtest.h>

#include "design_data/CDataTableHelper.h"
#include "design_data/CDataTable_DrawCardRate.h"
#include "design_data/CDataTable_ExchangeTable.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/log/Log.h"

namespace {

// The star level is split so that hp + atk equals it, and the types differ at star 4: type 1 gives
// 3 and 1, type 2 gives 2 and 2. Another type, or a star outside 1 to 5, gives 0 and 0.
TEST(CDataTable, SplitStar) {
    struct Case {
        const char* type;
        int star, hp, atk;
    };
    const Case cases[] = {
        {"1", 1, 1, 0}, {"1", 2, 1, 1}, {"1", 3, 2, 1}, {"1", 4, 3, 1}, {"1", 5, 3, 2},
        {"2", 1, 1, 0}, {"2", 2, 1, 1}, {"2", 3, 2, 1}, {"2", 4, 2, 2}, {"2", 5, 3, 2},
        {"3", 4, 0, 0}, {"1", 0, 0, 0}, {"2", 6, 0, 0}, {"", 3, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 proves that the zeros are written by the call and not left over.
        int hp = -1, atk = -1;
        CDataTable::SplitStar(c.type, c.star, hp, atk);
        EXPECT_EQ(hp, c.hp) << c.type << " " << c.star;
        EXPECT_EQ(atk, c.atk) << c.type << " " << c.star;
    }
}

// Position 0 of both tables is a zero filler, so a quality or currency number can be used as the
// position directly: quality 2 has rate 0.12.
TEST(CDataTable, ConstantsAndRates) {
    EXPECT_EQ(CDataTable::ZSYSTEMINDEX, 1);
    EXPECT_EQ(CDataTable::DZSYSTEMINDEX, 6);
    EXPECT_EQ(CDataTable::DZMBSYSTEMINDEX, 7);
    EXPECT_EQ(CDataTable::TSYSTEMINDEX, 88);
    EXPECT_EQ(CDataTable::DSYSTEMINDEX, 89);
    EXPECT_EQ(CDataTable::version, "1.0.0");
    EXPECT_EQ(CDataTable_DrawCardRate::dat, (std::vector<float>{0.0f, 0.84f, 0.12f, 0.04f}));
    EXPECT_EQ(CDataTable_ExchangeTable::dat,
              (std::vector<float>{0.0f, 1.0f, 10.0f, 4.0f, 3.0f, 1.0f, 1.0f}));
}

// The values set here differ from the defaults, so the checks fail if the reset skips one of them.
// An index goes back to 1, not to 0.
TEST(CDataTable, ResetPutsIndexesBack) {
    CDataTable::cardCnToCardDid.insert_or_assign("A", "1");
    CDataTable::ZMAXGKA_INDEX = 30;
    CDataTable::DZMINGKA_INDEX = 0;
    CDataTable::ResetForTests();
    EXPECT_TRUE(CDataTable::cardCnToCardDid.empty());
    EXPECT_EQ(CDataTable::ZMAXGKA_INDEX, 1);
    EXPECT_EQ(CDataTable::DZMINGKA_INDEX, 1);
}

}  // namespace

#include "DesignDataFixture.h"

namespace {

class CDataTableInit : public DesignDataTest {};

// Quality lists keep the sheet order. The draw lists leave out cards whose source is 商店 or starts
// with 进阶, so quality 2 shrinks to 1004 and quality 3 gets no list at all. The text after 进阶 names
// the base card, which is resolved by name even when it stands further down the sheet.
TEST_F(CDataTableInit, CardIndexesAndEvolutions) {
    FillTable<CCardDesignData>({
        Card("3001", "火球", "3", "1", "抽卡"),
        // Evolves from a card further down the sheet.
        Card("3003", "大冰锥", "3", "2", "进阶冰锥"),
        Card("1003", "哥布林", "1", "1"),
        Card("3002", "冰锥", "3", "1", "抽卡"),
        Card("2003", "弓手", "2", "3", "商店"),
        // A second evolution of the same base keeps the first.
        Card("3004", "巨冰锥", "3", "3", "进阶冰锥"),
        Card("3005", "无根", "3", "2", "进阶谁也不是"),
        // A repeated name keeps the first id.
        Card("1004", "哥布林", "1", "2"),
    });
    CDataTable::Init();

    EXPECT_EQ(CDataTable::cardCnToCardDid.at("冰锥"), "3002");
    EXPECT_EQ(CDataTable::cardCnToCardDid.at("哥布林"), "1003");
    EXPECT_EQ(CDataTable::cardQualityDict.at("2003"), 3);
    EXPECT_EQ(CDataTable::cardQualityDict.at("1004"), 2);
    EXPECT_EQ(CDataTable::cardQualityList.at(1),
              (std::vector<std::string>{"3001", "1003", "3002"}));
    EXPECT_EQ(CDataTable::cardQualityList.at(2),
              (std::vector<std::string>{"3003", "3005", "1004"}));
    EXPECT_EQ(CDataTable::cardQualityListForDrawCard.at(1),
              (std::vector<std::string>{"3001", "1003", "3002"}));
    EXPECT_EQ(CDataTable::cardQualityListForDrawCard.at(2), (std::vector<std::string>{"1004"}));
    EXPECT_FALSE(CDataTable::cardQualityListForDrawCard.contains(3));
    // The map holds one evolution per base, the first in the sheet, so 3002 leads to 3003. The log
    // report below still lists 3004 as well.
    EXPECT_EQ(CDataTable::cardEvoDict.size(), 1u);
    EXPECT_EQ(CDataTable::cardEvoDict.at("3002"), "3003");
    EXPECT_EQ(CDataTableHelper::GetCardEvoCardDid("3001"), std::nullopt);

    EXPECT_TRUE(log.Contains("error: 无法找到卡片Name为谁也不是的卡片did\n")) << log.Text();
    EXPECT_TRUE(
        log.Contains("info: 【魔法卡进阶表】>>>> 点击查看详细\n冰锥 可以进阶至=> 大冰锥\n"
                     "冰锥 可以进阶至=> 巨冰锥\n"))
        << log.Text();
    EXPECT_TRUE(log.Contains("info: CDataTable Init successed.\n"));
    EXPECT_EQ(CDataTable::GetCardName("3002"), "冰锥");
    EXPECT_EQ(CDataTable::GetCardName("9999"), std::nullopt);
}

// Three rows give two names, because a repeated name keeps its first id. The lookup by id answers
// nullopt for an unknown gem.
TEST_F(CDataTableInit, StarGemNames) {
    FillTable<CCardStarDesignData>({Gem("10001", "红宝石", "1", "1"),
                                    Gem("10002", "蓝宝石", "6", "2"),
                                    Gem("10003", "红宝石", "1", "3")});
    CDataTable::Init();
    EXPECT_EQ(CDataTable::xmangCnToXMangDid.size(), 2u);
    EXPECT_EQ(CDataTable::xmangCnToXMangDid.at("红宝石"), "10001");
    EXPECT_EQ(CDataTable::GetXMangName("10002"), "蓝宝石");
    EXPECT_EQ(CDataTable::GetXMangName("10009"), std::nullopt);
}

// The count stops at the first stage with an empty deck: stage 25 is empty, so the main line ends
// at 24 although stages 26 to 30 have enemies. A line without rows, or with an empty first stage,
// ends at 0.
TEST_F(CDataTableInit, LastIndexEndsBeforeTheFirstStageWithoutEnemies) {
    std::vector<Cells> main;
    for (int i = 1; i <= 30; ++i)
        main.push_back(Stage(i, "1-" + std::to_string(i), i == 25 ? "" : "Boss#A,1,1"));
    FillTable<CZSystemGka>(main);
    // The first row has no enemies: the line offers nothing.
    FillTable<CQSystemGka>({Stage(1, "1", ""), Stage(2, "2", "A,1,1")});
    // jsystem_gka has no rows at all.
    FillTable<CXSystemGka>(
        {Stage(1, "1", "A,1,1"), Stage(2, "2", "A,1,1"), Stage(3, "3", "A,1,1")});
    FillTable<CZSystem4v4Gka>({Stage(1, "1-1", "A,1,1"), Stage(2, "1-2", "")});
    CDataTable::Init();

    EXPECT_EQ(CDataTable::ZMAXGKA_INDEX, 24);
    EXPECT_EQ(CDataTable::QMAXGKA_INDEX, 0);
    EXPECT_EQ(CDataTable::JMAXGKA_INDEX, 0);
    EXPECT_EQ(CDataTable::XMAXGKA_INDEX, 3);
    EXPECT_EQ(CDataTable::DZMAXGKA_INDEX, 1);
    // The first index stays 1 even for an empty line, so a last index below the first means that
    // there is nothing to play.
    for (int32_t first :
         {CDataTable::ZMINGKA_INDEX, CDataTable::QMINGKA_INDEX, CDataTable::JMINGKA_INDEX,
          CDataTable::XMINGKA_INDEX, CDataTable::DZMINGKA_INDEX})
        EXPECT_EQ(first, 1);
    EXPECT_EQ(CDataTableHelper::GetGkaMaxIndex(CDataTable::QSYSTEMINDEX), 0);
    EXPECT_TRUE(
        log.Contains("info: 【关卡最大索引】>>>> 点击查看详细\n主线:24关\n强化:0关\n"
                     "进阶:0关\n星芒:3关\n大秘境:1关\n"))
        << log.Text();
}

// Each currency is summed, converted to diamonds and divided by the number of stages that give it.
// Gold is 100 + 50 = 150, worth 15 diamonds, over two stages 7.5; stage 3 gives none and is not
// counted. Star coins come from no stage and print 0 instead of a division by zero.
TEST_F(CDataTableInit, CoinBalanceDividesPerGivingStage) {
    auto stage = [](int i, const char* d, const char* g, const char* v, const char* s,
                    const char* x) {
        Cells c = Stage(i, std::to_string(i), "A,1,1");
        c["diamond"] = d;
        c["gold"] = g;
        c["vitStone"] = v;
        c["soulStone"] = s;
        c["xmangDiam"] = x;
        return c;
    };
    FillTable<CZSystemGka>({stage(1, "10", "100", "0", "0", "0"),
                            stage(2, "0", "50", "0", "0", "0"), stage(3, "5", "0", "0", "0", "0")});
    FillTable<CQSystemGka>({stage(1, "0", "0", "6", "0", "0")});
    FillTable<CJSystemGka>({stage(1, "0", "0", "0", "3", "0"), stage(2, "0", "0", "0", "7", "0")});
    CDataTable::Init();
    const std::string expected =
        "info: 【检查】5种资源产出配置是否正常>>>> 点击查看详细\n"
        "钻钻钻: 15 战掉值:7.5\n"
        "金金币: 15 战掉值:7.5 (按钻价值兑换了)\n"
        "活力石: 1.5 战掉值:1.5 (按钻价值兑换了)\n"
        "灵魂石: 3.3333333 战掉值:1.6666666 (按钻价值兑换了)\n"
        "星芒币: 0 战掉值:0 (与钻同价值)\n";
    EXPECT_TRUE(log.Contains(expected)) << log.Text();
}

// 火球 has a row, but only at level 2, and is reported as missing for this card. 分身 counts as used
// because 重击 names it in BehaverParam1. 多余 is reported once per row, while the 专属 and 星芒 skills
// are exempt although no card names them.
TEST_F(CDataTableInit, SkillReport) {
    Cells hero = Card("1001", "A", "1", "1");
    hero["SkillConf1:list"] = "重击,火球";
    hero["SkillConf2:list"] = "重击";
    hero["PassiveSkillConf:list"] = "坚韧";
    FillTable<CCardDesignData>({hero});
    auto skill = [](const char* index, const char* name, const char* level,
                    const char* param1 = "") {
        return Cells{{"Index", index},
                     {"SkillName", name},
                     {"SkillLevel", level},
                     {"BehaverParam1", param1}};
    };
    FillTable<CCardHeroSkillDesignData>({
        skill("1", "重击", "1", "分身"),
        skill("2", "火球", "2"),
        skill("3", "分身", "1"),
        skill("4", "多余", "1"),
        skill("5", "多余", "2"),
        skill("6", "专属:王", "1"),
        skill("7", "星芒之力", "1"),
    });
    CDataTable::Init();
    EXPECT_TRUE(log.Contains("info: 【检查】卡片表和卡片技能表,检测是否有漏掉的配置\n"));
    EXPECT_TRUE(
        log.Contains("error: 缺少技能[火球]的配置\nerror: 缺少技能[坚韧]的配置\n"
                     "error: 多余的技能配置[多余]\nerror: 多余的技能配置[多余]\n"))
        << log.Text();
    EXPECT_FALSE(log.Contains("[重击]"));
    EXPECT_FALSE(log.Contains("[分身]"));
    EXPECT_FALSE(log.Contains("专属"));
    EXPECT_FALSE(log.Contains("星芒之力"));
}

// A card whose quality is no whole number is left out when the sheet is read, so the
// indexes are built from the rest.
TEST_F(CDataTableInit, QualityThatIsNoIntegerLeavesItsRowOut) {
    // The capture has to exist before FillTable, since the message is written while the sheet is
    // read. It goes to the platform log, not to the fixture's log.
    platform::LogCapture platformLog;
    FillTable<CCardDesignData>({Card("1001", "A", "1", "1"), Card("1002", "B", "1", "高")});
    EXPECT_TRUE(platformLog.Contains("design sheet card: row 1002 left out: column Quality"));
    EXPECT_NO_THROW(CDataTable::Init());
    EXPECT_EQ(CDataTable::cardQualityDict.size(), 1u);
    EXPECT_EQ(CCardDesignData::GetData("1002"), nullptr);
}

}  // namespace

namespace {

// The sample data set builds its indexes and catalogue without a single error.
TEST_F(DesignDataTest, SampleDataBuildsCleanly) {
    const std::string savedRoot = CDesignData::GetDataRoot();
    CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
    CDesignData::LoadDesignData();
    // The data root is global, so it is put back as soon as the sheets are loaded. The log is
    // cleared next, which limits the error check to the index and catalogue steps.
    CDesignData::SetDataRoot(savedRoot);
    log.Clear();
    CDataTable::Init();
    CDesignCatalog::Init();
    CDesignCatalog::DebugAnalyse();
    EXPECT_FALSE(log.Contains("error:")) << log.Text();

    for (int system : {1, 2, 3, 4, 6})
        EXPECT_GE(CDataTableHelper::GetGkaMaxIndex(system), 1) << system;
    for (int q = 1; q <= 3; ++q) {
        const auto* pool = CDataTable::cardQualityListForDrawCard.get(q);
        // A missing pool would make a card draw of that quality return an empty id. The assert
        // also guards the dereference below.
        ASSERT_NE(pool, nullptr) << q;
        EXPECT_FALSE(pool->empty()) << q;
    }
    for (const char* keyword : {"中高级前排", "中高级后排", "中高级魔法"})
        EXPECT_FALSE(CDesignCatalog::GetList(keyword)->empty()) << keyword;
    // Every stage of every line has an enemy deck and a label.
    for (int system : {1, 2, 3, 4, 6}) {
        for (int i = 1; i <= CDataTableHelper::GetGkaMaxIndex(system); ++i) {
            // "0" is the answer for a deck without a usable first card.
            EXPECT_NE(CDataTableHelper::GetGkaEnemyBossDid(system, i), "0") << system << " " << i;
            EXPECT_FALSE(CDataTableHelper::GetGkaIndexString(system, i).empty());
        }
    }
    EXPECT_EQ(CUtil::GetZSystemChapter(1), 1);
    // Checked again because the boss lookups above parse the deck texts, and an unknown card name
    // would be logged there.
    EXPECT_FALSE(log.Contains("error:")) << log.Text();
}

}  // namespace
