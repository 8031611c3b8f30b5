/*
 * Checks the text parsers, stage lookups and weighted draws of CDataTableHelper, plus the chapter
 * and item-kind lookups of CUtil. Many tests loop over a case table and compare results, and often
 * the log text as well. Sheets, indexes and log are shared state, so a fixture fills the sheets
 * first and runs CDataTable::Init where names must resolve. ScriptedRandom makes draws repeatable:
 * it hands out prepared integers and floats and records the requested ranges, which also shows
 * when a draw was skipped.
 */
#include "design_data/CDataTableHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "DesignDataFixture.h"
#include "design_data/CDataTable.h"
#include "design_data/CUtilVocabulary.h"
#include "player/CRewardManager.h"

namespace {

using Cards = std::vector<CCardElement>;
using Gems = std::vector<CXMangElement>;

// The parsers turn names into ids through the name indexes added here. In the cases below A, B, X
// and Y resolve to 1001, 1002, 10001 and 10002.
class StageStringTest : public DesignDataTest {
protected:
    void SetUp() override {
        DesignDataTest::SetUp();
        AddNameIndexes();
    }
};

// A deck entry is name,star,count or name,star,extra,count, with both star fields added: B,1,2,1
// gives star 3, count 1. Behind "|星芒:" come star gems as name or name,count, where a missing count
// means 1. A "Boss#" prefix is dropped before the name lookup.
TEST_F(StageStringTest, GrammarOfCardAndStarParts) {
    struct Case {
        const char* text;
        Cards cards;
        Gems gems;
        std::vector<std::string> errors;  // every error line, in order
    };
    // 拥有B in the deck part is skipped without a log line, but behind the marker it is looked up as
    // a gem name and reported. Stars 0 and 5 pass and 6 does not; 31 cards pass and 32 do not; 6
    // gems pass and 7 do not.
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
        // Counts and star levels past what a battle holds refuse their entry.
        {"A,5,31|B,2,3,1|B,6,1|A,1,32|B,3,3,1|A,-1,1|B,1,-1",
         {{"1001", 5, 31}, {"1002", 5, 1}},
         {},
         {"stage string entry \"B,6,1\" refused: star level out of range",
          "stage string entry \"A,1,32\" refused: card count out of range",
          "stage string entry \"B,3,3,1\" refused: star level out of range",
          "stage string entry \"A,-1,1\" refused: star level out of range",
          "stage string entry \"B,1,-1\" refused: card count out of range"}},
        // Two star fields that would overflow when added.
        {"B,2147483647,2147483647,1",
         {},
         {},
         {"stage string entry \"B,2147483647,2147483647,1\" refused: star level out of range"}},
        {"A,1,1|星芒:X,6|Y,7|X,10000000|Y,-1",
         {{"1001", 1, 1}},
         {{"10001", 6}},
         {"stage string entry \"Y,7\" refused: star-gem count out of range",
          "stage string entry \"X,10000000\" refused: star-gem count out of range",
          "stage string entry \"Y,-1\" refused: star-gem count out of range"}},
    };
    for (const Case& c : cases) {
        // Both parsers read the same text and their errors are compared as one string, so the deck
        // call has to come first. The match also shows that the gem parser does not report deck
        // entries a second time.
        log.Clear();
        EXPECT_EQ(CDataTableHelper::GetGkaEnemyCardGroupByString(c.text), c.cards) << c.text;
        EXPECT_EQ(CDataTableHelper::GetGkaXMangEquipedNyString(c.text), c.gems) << c.text;
        std::string expected;
        for (const std::string& e : c.errors) expected += "error: " + e + "\n";
        EXPECT_EQ(log.Text(), expected) << c.text;
    }
}

// An unknown name drops one entry, but a malformed number throws and the entries already read are
// lost. In B,1,1|A,1,,1 the first entry is valid, yet the empty third field of the second ends the
// call.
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

// Without the marker, X,2 counts as deck text, so the gem parser returns an empty list and logs
// nothing.
TEST_F(StageStringTest, WithoutMarkerThereIsNoStarPart) {
    EXPECT_TRUE(CDataTableHelper::GetGkaXMangEquipedNyString("A,1,1|X,2").empty());
    EXPECT_TRUE(CDataTableHelper::StringToXMangStringList("").empty());
    EXPECT_EQ(log.Count(), 0);
}

// Cards and star gems have separate name indexes: X is unknown as a card and A as a gem. A miss
// returns nullopt and logs one error line.
TEST_F(StageStringTest, NameResolution) {
    EXPECT_EQ(CDataTableHelper::CardNameToCardDid("A"), "1001");
    EXPECT_EQ(CDataTableHelper::CardNameToCardDid("X"), std::nullopt);
    EXPECT_EQ(CDataTableHelper::XMangNameToXMangDid("X"), "10001");
    EXPECT_EQ(CDataTableHelper::XMangNameToXMangDid("A"), std::nullopt);
    EXPECT_EQ(log.Text(), "error: 卡片名称: X 不存在\nerror: 星芒名称: A 不存在\n");
}

// Exactly five fields are required, in the order hp, energy, recover, attack, defence. Inside them
// a field that is no strict integer becomes level 1 instead of throwing, as with x, the empty
// field and "4 " with its trailing blank. Signs are read, so -2 stays -2.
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

// The last indexes are set by hand, so no stage sheets are needed. Systems 5, 7, 88 and 89 answer
// 1 whatever these values are.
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

// The draw rates 0.84, 0.12 and 0.04 add up to borders at 84, 96 and 100: roll 83 is still quality
// 1 and roll 84 is quality 2. The cases sit on both sides of the borders, where a rounding slip in
// the sums would show first.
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
        // The quality 1 pool holds three cards and position 1 picks 1002; the single-card pools
        // need position 0.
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

// No pools are filled here. Roll 10 picks quality 1, the pool lookup finds nothing, and an empty
// id comes back without a position being drawn. The direct call for quality 0 draws nothing
// either, so one integer call is on record.
TEST_F(DesignDataTest, CardDrawFromAnEmptyPoolIsEmpty) {
    ScriptedRandom rng;
    rng.ints = {10};
    EXPECT_EQ(CDataTableHelper::RandomDrawCard(), "");
    EXPECT_EQ(CDataTableHelper::RandomOneCardDid(0), "");
    EXPECT_EQ(rng.intCalls.size(), 1u);
}

// The amount is price * multiplier * rate, with a rate of 1 for diamonds, 10 for gold, 4 for vit
// stones and 3 for soul stones. In the first case roll 10 picks gold and 0.4 picks multiplier 0.8,
// so 300*0.8*10 = 2400.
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
        // The upper bound is the total of the multiplier weights, compared with float tolerance.
        EXPECT_FLOAT_EQ(rng.floatCalls[0].second, 1.0f);
    }
}

// Amounts are divided by their rate one by one before adding: 25 gold / 10 = 2, 7 vit stones / 4 =
// 1, 8 soul stones / 3 = 2. Rounding once at the end would give 13 instead of 12. blackHole and
// masterExp count for nothing.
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

// An optional sign and digits are accepted, so blanks and trailing letters are refused. A value
// too large for int also gives invalid_argument, where std::stoi would throw out_of_range.
TEST(CDataTableHelperText, StrictNumbersAndSplit) {
    EXPECT_EQ(CDataTableHelper::ParseInt("12"), 12);
    EXPECT_EQ(CDataTableHelper::ParseInt("-3"), -3);
    EXPECT_EQ(CDataTableHelper::ParseInt("+4"), 4);
    for (const char* bad : {"", "1a", " 1", "1.0", "+", "99999999999"})
        EXPECT_THROW(CDataTableHelper::ParseInt(bad), std::invalid_argument) << bad;
    EXPECT_FLOAT_EQ(CDataTableHelper::ParseFloat("1.5"), 1.5f);
    EXPECT_THROW(CDataTableHelper::ParseFloat("x"), std::invalid_argument);
    // Empty fields are kept, and an empty text yields one empty field instead of none.
    EXPECT_EQ(CDataTableHelper::Split("", '|'), std::vector<std::string>{""});
    EXPECT_EQ(CDataTableHelper::Split("a||b|", '|'), (std::vector<std::string>{"a", "", "b", ""}));
}

// ---- stages and draws on fixture sheets ----

class StageLookupTest : public DesignDataTest {
protected:
    // The main line rows cover the edge cases: stage 2 has no star part, stage 3 no enemies, stage
    // 4 a three-part label. The tests reach these sheets by system number: 1 CZSystemGka, 2
    // CQSystemGka, 3 CJSystemGka, 4 CXSystemGka, 6 CZSystem4v4Gka, 88 CTSystemGka, 89
    // CZSystemGkaDesign.
    void SetUp() override {
        DesignDataTest::SetUp();
        FillTable<CCardDesignData>({Card("1001", "A", "1", "1"), Card("1002", "B", "2", "2")});
        FillTable<CCardStarDesignData>({Gem("10001", "X", "1", "1"), Gem("10002", "Y", "6", "2")});
        FillTable<CZSystemGka>({Stage(1, "1-1", "Boss#A,3,2|B,1,1|星芒:X"),
                                Stage(2, "3-7", "B,0,1"), Stage(3, "12", ""),
                                Stage(4, "1-2-3", "A,1,1")});
        FillTable<CQSystemGka>({Stage(1, "Q1", "B,1,2")});
        FillTable<CJSystemGka>({Stage(1, "J1", "A,2,2")});
        FillTable<CXSystemGka>({Stage(1, "X1", "A,4,1|星芒:Y,2")});
        FillTable<CZSystem4v4Gka>({Stage(1, "2-5", "B,5,1")});
        FillTable<CTSystemGka>({{{"gkaIndex", "1"}, {"cardElements", "A,0,3"}, {"tips", "t"}}});
        FillTable<CZSystemGkaDesign>({{{"gkaIndex", "1"}, {"cardElements", "B,0,4"}}});
        FillTable<CZSystem4v4GkaMaster>({{{"gkaIndex", "1"},
                                          {"masterHpLevel", "3"},
                                          {"masterEngryLevel", "2"},
                                          {"masterEngryRecoverLevel", "1"},
                                          {"masterAtkLevel", "4"},
                                          {"masterDefLevel", "5"}},
                                         {{"gkaIndex", "2"},
                                          {"masterHpLevel", "3"},
                                          {"masterEngryLevel", "x"},
                                          {"masterEngryRecoverLevel", "1"},
                                          {"masterAtkLevel", "4"},
                                          {"masterDefLevel", "5"}}});
        // Init builds the name indexes from the sheets, so it has to run after they are filled. It
        // also logs its own reports, which are cleared so that a test can demand an empty log.
        CDataTable::Init();
        log.Clear();
    }
};

// Systems 5 and 7 give nullopt, as does an index without a row; the deck built from such an answer
// is empty.
TEST_F(StageLookupTest, CardElementsBySystem) {
    const std::pair<int, std::optional<std::string>> cases[] = {
        {1, "Boss#A,3,2|B,1,1|星芒:X"},
        {2, "B,1,2"},
        {3, "A,2,2"},
        {4, "A,4,1|星芒:Y,2"},
        {5, std::nullopt},
        {6, "B,5,1"},
        {7, std::nullopt},
        {88, "A,0,3"},
        {89, "B,0,4"},
    };
    for (const auto& [system, text] : cases)
        EXPECT_EQ(CDataTableHelper::GetXMLCardElemets(system, 1), text) << system;
    EXPECT_EQ(CDataTableHelper::GetXMLCardElemets(1, 9), std::nullopt);

    EXPECT_EQ(CDataTableHelper::GetGkaEnemyCardGroup(1, 1),
              (std::vector<CCardElement>{{"1001", 3, 2}, {"1002", 1, 1}}));
    EXPECT_EQ(CDataTableHelper::GetGkaXMangEquiped(1, 1),
              (std::vector<CXMangElement>{{"10001", 1}}));
    EXPECT_EQ(CDataTableHelper::GetGkaXMangEquiped(4, 1),
              (std::vector<CXMangElement>{{"10002", 2}}));
    EXPECT_TRUE(CDataTableHelper::GetGkaEnemyCardGroup(7, 1).empty());
    // The boss is the first card of the deck, with or without the "Boss#" prefix: B,5,1 gives
    // 1002. An empty deck and a missing row both answer "0", without an error line.
    EXPECT_EQ(CDataTableHelper::GetGkaEnemyBossDid(1, 1), "1001");
    EXPECT_EQ(CDataTableHelper::GetGkaEnemyBossDid(6, 1), "1002");
    EXPECT_EQ(CDataTableHelper::GetGkaEnemyBossDid(1, 3), "0");
    EXPECT_EQ(CDataTableHelper::GetGkaEnemyBossDid(1, 99), "0");
    EXPECT_EQ(log.Count(), 0) << log.Text();
}

// System 6 has a summoner sheet and system 1 gives no summoner. Here a row with energy level x is
// absent as a whole, while in the one-string form such a field becomes level 1.
TEST_F(StageLookupTest, EnemySummonerOfTheFourByFourLine) {
    const auto m = CDataTableHelper::GetGkaEnemyMaster(6, 1);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->hpLv, 3);
    EXPECT_EQ(m->engryLv, 2);
    EXPECT_EQ(m->engryRecoverLv, 1);
    EXPECT_EQ(m->atkLv, 4);
    EXPECT_EQ(m->defLv, 5);
    EXPECT_EQ(CDataTableHelper::GetGkaEnemyMaster(1, 1), std::nullopt);
    EXPECT_EQ(CDataTableHelper::GetGkaEnemyMaster(6, 3), std::nullopt);
    // A row whose level is not a whole number was left out when the sheet was read.
    EXPECT_EQ(CDataTableHelper::GetGkaEnemyMaster(6, 2), std::nullopt);
}

TEST_F(StageLookupTest, DisplayNumbersAndChapters) {
    EXPECT_EQ(CDataTableHelper::GetGkaIndexString(1, 2), "3-7");
    EXPECT_EQ(CDataTableHelper::GetGkaIndexString(2, 1), "Q1");
    EXPECT_EQ(CDataTableHelper::GetGkaIndexString(7, 3), "3");
    EXPECT_EQ(CDataTableHelper::GetGkaIndexString(88, 1), "1");
    // A stage without a row answers its index (the stage after the last one).
    EXPECT_EQ(CDataTableHelper::GetGkaIndexString(1, 5), "5");
    EXPECT_EQ(CDataTableHelper::GetGkaIndexString(6, 2), "2");

    // The chapter is the number before the dash in a label of exactly two parts: 3-7 gives 3. The
    // labels 12 and 1-2-3 give 0, and so does a stage without a row.
    const std::pair<int, int> chapters[] = {{1, 1}, {2, 3}, {3, 0}, {4, 0}, {5, 0}};
    for (auto [stage, chapter] : chapters)
        EXPECT_EQ(CUtil::GetZSystemChapter(stage), chapter) << stage;
    EXPECT_EQ(CUtil::GetDZSystemChapter(1), 2);
    EXPECT_EQ(CUtil::GetDZSystemChapter(2), 0);
}

// Without an argument the chapter is that of the stage after the last rewarded one. Last index 1
// leads to stage 2, label 3-7, so 3; last index 4 leads to stage 5, which has no row, so 0. The
// 4v4 line has no progress entry and starts at stage 1, label 2-5.
TEST_F(StageLookupTest, ChapterOfTheNextStage) {
    CRewardManager progress;
    CRewardManager* saved = CMain::rewardMgr;
    // The global pointer now refers to a local object, so the old value must be put back before
    // the test returns, or later tests would read a dead object.
    CMain::rewardMgr = &progress;
    EXPECT_EQ(CUtil::GetZSystemChapter(), 1);  // nothing rewarded: stage 1
    progress.mgrData.lastGkaIndexs[1] = 1;
    EXPECT_EQ(CUtil::GetZSystemChapter(), 3);
    progress.mgrData.lastGkaIndexs[1] = 4;  // past the last stage
    EXPECT_EQ(CUtil::GetZSystemChapter(), 0);
    EXPECT_EQ(CUtil::GetDZSystemChapter(), 2);
    CMain::rewardMgr = saved;
}

// A two-part label with a letter as chapter throws, while a label with the wrong number of parts
// gives 0.
TEST_F(StageLookupTest, ChapterPartThatIsNoIntegerEnds) {
    CDesignData::ClearAllTables();
    FillTable<CZSystemGka>({Stage(1, "a-1", "A,1,1")});
    EXPECT_THROW(CUtil::GetZSystemChapter(1), std::invalid_argument);
}

TEST_F(StageLookupTest, ItemKinds) {
    EXPECT_TRUE(CUtil::IsCardItem("1001"));
    EXPECT_FALSE(CUtil::IsCardItem("10001"));
    EXPECT_TRUE(CUtil::IsCardStarItem("10001"));
    EXPECT_FALSE(CUtil::IsCardStarItem("1001"));
    EXPECT_FALSE(CUtil::IsCardItem(""));
}

// Quality 1 holds three gems, of which 10002 is barred by the tag 关卡生成禁止; quality 2 holds just the
// barred 10004, quality 5 holds 10005, and qualities 3 and 4 are empty. The draw tests depend on
// this layout and on the row order.
class XMangDrawTest : public DesignDataTest {
protected:
    void SetUp() override {
        DesignDataTest::SetUp();
        FillTable<CCardStarDesignData>({
            Gem("10001", "红1", "1", "1"),
            Gem("10002", "红1b", "1", "1", "关卡生成禁止"),
            Gem("10003", "黄1", "2", "1"),
            Gem("10004", "禁", "3", "2", "关卡生成禁止"),
            Gem("10005", "紫5", "7", "5"),
        });
    }
};

// The weights add up to borders at 10, 30, 60, 90 and 100. A roll belongs to the first border
// above it, so 9 is quality 1 and 10 is quality 2.
TEST_F(XMangDrawTest, QualityByWeights) {
    FillXMangWeights({"10", "20", "30", "30", "10"});
    const std::pair<int, const char*> rolls[] = {{0, "1"},  {9, "1"},  {10, "2"}, {29, "2"},
                                                 {30, "3"}, {89, "4"}, {99, "5"}};
    for (auto [roll, quality] : rolls) {
        ScriptedRandom rng;
        rng.ints = {roll};
        EXPECT_EQ(CDataTableHelper::RandomOneXMangQuality(), quality) << roll;
        EXPECT_EQ(rng.intCalls.front(), std::make_pair(0, 100));
    }
    EXPECT_EQ(log.Count(), 0);
}

// These weights sum to 95, so roll 96 lies past the last border. That gives quality 0 and an error
// line, and quality 0 has no gem to offer.
TEST_F(XMangDrawTest, WeightsBelowHundredAreReported) {
    FillXMangWeights({"10", "20", "30", "30", "5"});
    ScriptedRandom rng;
    rng.ints = {96};
    EXPECT_EQ(CDataTableHelper::RandomOneXMangQuality(), "0");
    EXPECT_EQ(log.Text(), "error: 几率相加不是100,请检查配置\n");
    EXPECT_EQ(CDataTableHelper::RandomOneDidByXMangQuality(0), "");
}

// The four weights already sum to 100, yet the absent fifth row throws. The empty call list shows
// that the weights are read before the roll.
TEST_F(XMangDrawTest, MissingWeightRowEndsTheDraw) {
    FillXMangWeights({"10", "20", "30", "40"});
    ScriptedRandom rng;
    EXPECT_THROW(CDataTableHelper::RandomOneXMangQuality(), std::invalid_argument);
    EXPECT_TRUE(rng.intCalls.empty());
}

// Barred gems are removed before the position is drawn: quality 1 leaves 10001 and 10003, so the
// range is 0 to 2 and position 1 is 10003. Qualities 2 and 3 leave nothing, and no number is
// drawn.
TEST_F(XMangDrawTest, GemOfAQualitySkipsBarredOnes) {
    ScriptedRandom rng;
    rng.ints = {1};
    EXPECT_EQ(CDataTableHelper::RandomOneDidByXMangQuality(1), "10003");
    EXPECT_EQ(rng.intCalls.back(), std::make_pair(0, 2));
    EXPECT_EQ(CDataTableHelper::RandomOneDidByXMangQuality(2), "");
    EXPECT_EQ(CDataTableHelper::RandomOneDidByXMangQuality(3), "");
    EXPECT_EQ(rng.intCalls.size(), 1u);
}

// A drop needs r1 strictly below v / 3000. With 1500 coins the border is 0.5, so 0.49 passes and
// 0.5 does not; a roll of exactly 1 fails at 3000 and passes at 3001.
TEST_F(XMangDrawTest, DropChanceGrowsWithStarCoins) {
    struct Case {
        int v;
        float r1;
        bool passes;
    };
    const Case cases[] = {
        {0, 0.0f, false},     {1500, 0.49f, true}, {1500, 0.5f, false},
        {3000, 0.999f, true}, {3000, 1.0f, false}, {3001, 1.0f, true},
    };
    for (const Case& c : cases) {
        ScriptedRandom rng;
        rng.floats = {c.r1, 0.99f};  // chance, then quality 1
        rng.ints = {0};
        const auto did = CDataTableHelper::RandomDropXMangWithXMangDiam(c.v);
        EXPECT_EQ(did.has_value(), c.passes) << c.v << " " << c.r1;
        if (did) {
            EXPECT_EQ(*did, "10001");
        }
    }
}

// The second float picks the quality from the rare end: below 0.05 it is 5. This path keeps barred
// gems in the list, so position 1 of quality 1 is 10002, where the filtered list would give 10003.
TEST_F(XMangDrawTest, DropQualityAndBarredGems) {
    struct Case {
        float r2;
        int index;
        std::optional<std::string> did;
    };
    const Case cases[] = {
        {0.0f, 0, "10005"},                                  // quality 5
        {0.049f, 0, "10005"},     {0.05f, 0, std::nullopt},  // quality 4 has no star gem
        {0.2f, 0, std::nullopt},                             // quality 3 neither
        {0.4f, 0, "10004"},        // quality 2: a barred gem may still drop
        {0.99f, 1, "10002"},       // quality 1, barred as well
        {-1.0f, 0, std::nullopt},  // exactly 1: no position
    };
    for (const Case& c : cases) {
        ScriptedRandom rng;
        rng.floats = {0.0f, c.r2};
        rng.ints = {c.index};
        EXPECT_EQ(CDataTableHelper::RandomDropXMangWithXMangDiam(3000), c.did) << c.r2;
    }
}

// The first float chooses between a star gem (below 0.1) and a currency exchange at the given
// price. The weights put the quality borders at 50, 60, 70, 80 and 100.
TEST_F(XMangDrawTest, ShopDraw) {
    FillXMangWeights({"50", "10", "10", "10", "20"});
    {
        // r below 0.1: a star gem of the drawn quality.
        ScriptedRandom rng;
        rng.floats = {0.05f};
        rng.ints = {0, 1};  // quality roll 0 -> quality 1, then the second allowed gem
        const CSheep s = CDataTableHelper::PlayerDrawXMang(300);
        ASSERT_TRUE(s.xmangs.has_value());
        EXPECT_EQ(*s.xmangs, (std::vector<CXMangElement>{{"10003", 1}}));
        EXPECT_EQ(CDataTableHelper::SheepDiamondValue(s), 0);
        EXPECT_EQ(s.ToRewardData(), CCardRewardData(CCardRewardType::CardStar, "10003", 1, 0, 0));
    }
    {
        // Quality 2 has only a barred gem: the draw pays currencies instead.
        ScriptedRandom rng;
        rng.floats = {0.0f, 0.4f};
        // Roll 55 gives quality 2, whose filtered list is empty. No position is drawn, so the next
        // integer goes to the currency choice, and the second float 0.4 gives 300*0.8*10 = 2400.
        rng.ints = {55, 10};  // quality 2, then gold
        const CSheep s = CDataTableHelper::PlayerDrawXMang(300);
        EXPECT_FALSE(s.xmangs.has_value());
        EXPECT_EQ(s.gold, 2400);
    }
    {
        ScriptedRandom rng;
        // Exactly 0.1 is already an exchange; the single integer call shows that no quality was
        // rolled.
        rng.floats = {0.1f, 0.95f};
        rng.ints = {2};
        const CSheep s = CDataTableHelper::PlayerDrawXMang(300);
        EXPECT_FALSE(s.xmangs.has_value());
        EXPECT_EQ(s.diamond, 600);
        EXPECT_EQ(rng.intCalls.size(), 1u);
    }
}

class RowBundleTest : public DesignDataTest {};

TEST_F(RowBundleTest, CostsGainsAndStageRows) {
    auto coins = [](const char* key, const char* d, const char* g, const char* v, const char* s,
                    const char* x) {
        return Cells{{"qualityIndex", key}, {"diamond", d},   {"gold", g},
                     {"vitStone", v},       {"soulStone", s}, {"xmangDiam", x}};
    };
    FillTable<CQSystemSpend>(
        {coins("1", "0", "100", "5", "0", "0"), coins("2", "1", "200", "9", "2", "3")});
    FillTable<CJSystemSpend>({coins("1", "0", "500", "0", "7", "0")});
    FillTable<CDecomposeCard>({coins("3", "2", "30", "1", "1", "4")});
    FillXMangWeights({"20", "20", "20", "20", "20"});
    // DumpString leaves out zero amounts, so an empty bundle prints as a lone bar.
    EXPECT_EQ(CDataTableHelper::GetStrengthenSpendSheep(2).DumpString(),
              "|钻:1|金币:200|活力石:9|灵魂石:2|星芒币:3|");
    EXPECT_EQ(CDataTableHelper::GetAdvanceSpendSheep(1).DumpString(), "|金币:500|灵魂石:7|");
    EXPECT_EQ(CDataTableHelper::DecomposeCard(3).DumpString(),
              "|钻:2|金币:30|活力石:1|灵魂石:1|星芒币:4|");
    EXPECT_EQ(CDataTableHelper::DecomposeXMang(2).DumpString(), "|");
    EXPECT_EQ(CDataTableHelper::XMangDiamondValue(4), 400);
    // Absent rows give empty bundles and values.
    EXPECT_EQ(CDataTableHelper::GetStrengthenSpendSheep(6).DumpString(), "|");
    EXPECT_EQ(CDataTableHelper::DecomposeCard(1).DumpString(), "|");
    EXPECT_EQ(CDataTableHelper::XMangDiamondValue(6), 0);

    FillTable<CCardDesignData>({Card("1001", "A", "1", "1")});
    // The card name index must exist before otherRewards can turn A into 1001. The conversion
    // takes just the deck part of that column; the gem behind the marker is left out.
    CDataTable::Init();
    Cells main = Stage(1, "1-1", "A,1,1");
    main["gold"] = "40";
    main["otherRewards"] = "A,2,3|星芒:X";
    FillTable<CZSystemGka>({main});
    const CSheep s = CDataTableHelper::XmlRowToSheep(*CZSystemGka::GetData("1"));
    EXPECT_EQ(s.gold, 40);
    ASSERT_TRUE(s.cards.has_value());
    EXPECT_EQ(*s.cards, (std::vector<CCardElement>{{"1001", 2, 3}}));
    EXPECT_FALSE(s.xmangs.has_value());

    Cells bad = Stage(1, "1", "A,1,1");
    // The row is still stored with 1.5 in it. The strict number check fails later, when the row is
    // converted to a bundle.
    bad["soulStone"] = "1.5";
    FillTable<CQSystemGka>({bad});
    EXPECT_THROW(CDataTableHelper::XmlRowToSheep(*CQSystemGka::GetData("1")),
                 std::invalid_argument);
}

// The stage's 1500 star coins give a chance of 1500 / 3000 = 0.5, so 0.4 drops a gem and 0.6 does
// not. dropRate 0 does not prevent the drop, and a stage without a row gives an empty list.
TEST_F(RowBundleTest, StarCoinDropOfABigBattleStage) {
    FillTable<CCardStarDesignData>({Gem("10001", "X", "1", "1")});
    Cells stage = Stage(1, "1", "A,1,1");
    stage["xmangDiam"] = "1500";
    stage["dropRate"] = "0";
    FillTable<CXSystemGka>({stage});
    {
        ScriptedRandom rng;
        rng.floats = {0.4f, 0.99f};
        rng.ints = {0};
        EXPECT_EQ(CDataTableHelper::RandomDropXMangStone(1), std::vector<std::string>{"10001"});
    }
    {
        ScriptedRandom rng;
        rng.floats = {0.6f};
        EXPECT_TRUE(CDataTableHelper::RandomDropXMangStone(1).empty());
    }
    EXPECT_TRUE(CDataTableHelper::RandomDropXMangStone(2).empty());
}

// Nothing is converted: the amounts come back unchanged, the cards are left behind and an error is
// logged.
TEST_F(RowBundleTest, DeprecatedConversionCopiesAmounts) {
    CSheep s(1, 2, 3, 4, 5, 6);
    s.cards = std::vector<CCardElement>{{"1", 0, 1}};
    const CSheep c = CDataTableHelper::XMangDiamToDiamond(s);
    EXPECT_EQ(c.DumpString(), s.DumpString());
    EXPECT_FALSE(c.cards.has_value());
    EXPECT_EQ(log.Text(), "error: 被废弃的 XMangDiamToDiamond\n");
}

}  // namespace
