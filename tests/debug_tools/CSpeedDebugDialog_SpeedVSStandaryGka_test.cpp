/*
 * Checks the generator that draws lineups whose strength lies between standard stage N and stage N
 * + 1. The static helpers are called directly: the acceptance rule, the trimming and the expansion
 * of a category into a card name. The frame tests stage small tables, create the dialog and then
 * advance it by single Steps, because a frame makes at most one attempt. Cards are drawn at
 * random, so these tests compare shapes, sums and sets of permitted names instead of fixed
 * lineups.
 */
#include "debug_tools/CSpeedDebugDialog_SpeedVSStandaryGka.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "platform/ui/Image.h"
#include "tests/debug_tools/SpeedDebugTestScene.h"

namespace {

using Gen = CSpeedDebugDialog_SpeedVSStandaryGka;

// Collects the names a category can expand to. An unknown keyword gives a null list and so an
// empty set, which the expansion test rules out before its loop.
std::set<std::string> NamesOf(const std::string& keyword) {
    std::set<std::string> names;
    if (const auto* ids = CDesignCatalog::GetList(keyword))
        for (const std::string& id : *ids) names.insert(Gen::UtilGetCardName(id));
    return names;
}

}  // namespace

// Gives the frame tests a suite name of their own, since GoogleTest does not let TEST and TEST_F
// share one suite.
class StandaryGkaTest : public SpeedDebugTestScene {};

TEST(CSpeedDebugDialog_SpeedVSStandaryGka, AcceptsOnlyLineupsBetweenTheTwoStages) {
    struct Case {
        int againstN, againstNext;
        bool accepted;
    };
    // A count of 6 fails on either side: 7 and 5 pass, 6 and 5 are too weak against N, 7 and 6 too
    // strong against N + 1.
    const Case cases[] = {
        {7, 5, true}, {6, 5, false}, {7, 6, false}, {20, 0, true}, {0, 0, false}, {20, 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gen::IsBetween(c.againstN, c.againstNext), c.accepted)
            << c.againstN << " against N, " << c.againstNext << " against N + 1";
}

TEST(CSpeedDebugDialog_SpeedVSStandaryGka, TrimsOnlyTheGivenEnding) {
    struct Case {
        const char* text;
        const char* ending;
        const char* expected;
    };
    // Only the end of the text is cut, so the inner bar of the first case stays, and an empty
    // ending changes nothing.
    const Case cases[] = {
        {"a,1,1|b,2,2|", "|", "a,1,1|b,2,2"},
        {"a,1,1", "|", "a,1,1"},
        {"", "|", ""},
        {"|", "|", ""},
        {"星芒:红星芒1|", "|", "星芒:红星芒1"},
        {"abc", "", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gen::UtilTrimStringLastChar(c.text, c.ending), c.expected) << c.text;
}

TEST_F(StandaryGkaTest, ExpandsCatalogueItemsAndKeepsTheStarGems) {
    const std::set<std::string> front = NamesOf("前排"), magic = NamesOf("低级魔法");
    ASSERT_FALSE(front.empty());
    ASSERT_FALSE(magic.empty());
    // Every call draws again, so twenty rounds give a wrong draw more chances to show.
    for (int k = 0; k < 20; ++k) {
        const std::string out =
            Gen::RunUtilReplaceHeroAndMagicString("前排,2,3|低级魔法,1,1|星芒:红星芒1|黄星芒1,1");
        // The bar also separates cards, yet the gem part contains one itself. It must come through
        // whole and not be looked up as a category.
        const std::regex shape("([^,|]+),2,3\\|([^,|]+),1,1\\|星芒:红星芒1\\|黄星芒1,1");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(out, m, shape)) << out;
        EXPECT_TRUE(front.count(m[1].str())) << m[1].str();
        EXPECT_TRUE(magic.count(m[2].str())) << m[2].str();
        // The expanded line parses as a lineup with both cards.
        EXPECT_EQ(CDataTableHelper::GetGkaEnemyCardGroupByString(out).size(), 2u) << out;
    }
    // A single item must not leave a separator behind.
    const std::string plain = Gen::RunUtilReplaceHeroAndMagicString("后排,0,1");
    EXPECT_EQ(plain.find('|'), std::string::npos) << plain;
    EXPECT_TRUE(NamesOf("后排").count(plain.substr(0, plain.find(',')))) << plain;
}

TEST_F(StandaryGkaTest, ABadItemEmptiesTheWholeExpansion) {
    struct Case {
        const char* text;
        const char* error;
    };
    // An item needs three fields: 前排,2 has two and 后排,1,1,1 has four. In the third case the first
    // item is valid, yet no partial lineup comes back.
    const Case cases[] = {
        {"前排,2|后排,1,1", "无效字段 前排,2|后排,1,1"},
        {"前排,2,3|后排,1,1,1|星芒:红星芒1", "无效字段 前排,2,3|后排,1,1,1"},
        {"前排,1,1|没有这类,1,1", "无效目录分类 没有这类"},
        {"", "无效字段 "},
    };
    for (const Case& c : cases) {
        // A new capture per case keeps an earlier case's message from satisfying this check.
        CDebug::Capture log;
        EXPECT_EQ(Gen::RunUtilReplaceHeroAndMagicString(c.text), "") << c.text;
        EXPECT_TRUE(log.Contains(std::string("error: ") + c.error)) << c.text << "\n" << log.Text();
    }
}

TEST_F(StandaryGkaTest, RandomDidCoversTheListAndEmptyGivesNothing) {
    const std::vector<std::string> list{"1001", "1002", "1003"};
    std::set<std::string> seen;
    // With even draws, the chance that 200 picks miss one of three ids is about 3 * (2/3)^200,
    // which is negligible.
    for (int k = 0; k < 200; ++k) seen.insert(Gen::UtilRandomDidInList(list));
    EXPECT_EQ(seen, std::set<std::string>(list.begin(), list.end()));
    EXPECT_EQ(Gen::UtilRandomDidInList({}), "");
    EXPECT_EQ(Gen::UtilGetCardName("no such card"), "");
}

TEST_F(StandaryGkaTest, MissingTemplateLogsEveryFrameAndNeverFinishes) {
    UseStages({{"tsystem_gka", Standard({{"1", "x,0,1"}})}});
    auto* g = Make<Gen>(Gen::kTemplate);
    ASSERT_NE(g, nullptr);
    g->standaryGka = 5;
    Step();  // its start reloads the stage tables
    // Opened after the first Step, so the count covers exactly the three frames that follow.
    CDebug::Capture log;
    Frames(3);
    EXPECT_EQ(log.Count(), 3) << log.Text();
    EXPECT_TRUE(log.Contains("error: 配置不足,无法生成战力在5与6之间的关卡"));
    EXPECT_FALSE(g->isFinish);
    EXPECT_EQ(g->runCount, 0);
    EXPECT_EQ(g->InfoText(), "");
}

TEST_F(StandaryGkaTest, EachFrameMeasuresOneAttemptAndKeepsTheFittingOnes) {
    // Yardstick N is a lone weak card, N + 1 a strong side; the design row draws a mid one.
    std::vector<std::string> front;
    for (const auto& [id, row] : CCardDesignData::GetList())
        if (row->Type == "1") front.push_back(row->Name);
    ASSERT_GE(front.size(), 2u);
    const std::string strong = front[0] + ",5,5|" + front[1] + ",5,5|" + front[0] + ",5,5";
    UseStages({{"tsystem_gka", Standard({{"1", front[1] + ",0,1"}, {"2", strong}})},
               {"zsystem_gka_design", Design({{"1", "前排,2,2|前排,2,2"}})}});
    auto* g = Make<Gen>(Gen::kTemplate);
    ASSERT_NE(g, nullptr);
    g->standaryGka = 1;
    // The start and the first attempt share one Step, and runCount grows whether or not the
    // attempt fits.
    for (int f = 1; f <= 6; ++f) {
        Step();
        EXPECT_EQ(g->runCount, f);
    }
    // Integer division, so one kept lineup in six attempts shows as 16%.
    const int rate = g->bingoCount * 100 / g->runCount;
    std::string info = "同级PK主场/客场|跨级PK主场/客场\n符合率:" + std::to_string(rate) + "%\n";
    EXPECT_EQ(g->InfoText(), info);

    // Every kept line: home and away results against N and N + 1, then the lineup.
    std::istringstream lines(g->CopyText());
    const std::regex shape("(\\d+)/(\\d+)\\|(\\d+)/(\\d+)\\|(\\d+)/(\\d+)\\|(\\d+)/(\\d+)#(.+)");
    int kept = 0;
    for (std::string line; std::getline(lines, line); ++kept) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, shape)) << line;
        auto n = [&m](int k) { return std::stoi(m[k].str()); };
        // The odd groups are wins and the even ones losses, ten battles per pair. A line starting
        // 4/6|3/7 therefore has 7 wins against N.
        for (int k = 1; k <= 7; k += 2) EXPECT_EQ(n(k) + n(k + 1), 10) << line;
        EXPECT_TRUE(Gen::IsBetween(n(1) + n(3), n(5) + n(7))) << line;
        EXPECT_EQ(CDataTableHelper::GetGkaEnemyCardGroupByString(m[9].str()).size(), 2u) << line;
    }
    // If no attempt fitted, the copy text has no lines and both counts are 0.
    EXPECT_EQ(kept, g->bingoCount);
}

TEST_F(StandaryGkaTest, FinishesTheFrameAfterTheTwentiethAndAgainStartsOver) {
    UseStages({{"tsystem_gka", Standard({{"1", "x,0,1"}})}});
    auto* g = Make<Gen>(Gen::kTemplate);
    ASSERT_NE(g, nullptr);
    Step();
    // The counters are set by hand because one staged stage can never supply both N and N + 1, so
    // no frame changes them.
    g->bingoCount = Gen::kTargetCount;
    g->runCount = 40;
    g->UpdateInfo();
    EXPECT_EQ(g->InfoText(), "同级PK主场/客场|跨级PK主场/客场\n符合率:50%\n[完成]");
    Step();
    EXPECT_TRUE(g->isFinish);
    EXPECT_TRUE(g->isUpdateDisabled);

    ui_test::TapAt(ui_test::ScreenPointOf(g->againButton->object()));
    EXPECT_FALSE(g->isFinish);
    EXPECT_EQ(g->bingoCount, 0);
    EXPECT_EQ(g->CopyText(), "");

    // The handle reads null once the dialog is gone, whereas g would dangle.
    platform::Handle<Gen> handle(g);
    ui_test::TapAt(ui_test::ScreenPointOf(g->returnButton->object()));
    Step();
    EXPECT_FALSE(handle.Get());
}
