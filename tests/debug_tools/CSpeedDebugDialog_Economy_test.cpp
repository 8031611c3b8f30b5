// The console's economy report on small fixture tables: the cost tables and
// their missing or zero costs, the stage sums (a material stage's diamonds
// once), the report's lines, the reference counts, the star rule, the hero,
// magic-card and star-gem picks, and the icons of layout "B" with the magic
// card chosen by a tap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/CMain.h"
#include "core/CResources.h"
#include "debug_tools/CSpeedDebugDialog.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTable_DrawCardRate.h"
#include "design_data/CDesignData.h"
#include "platform/assets/Assets.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/design_data/DesignDataFixture.h"
#include "ui/CImageClicker.h"

namespace {

using platform::Object;
using platform::Scene;

// Keeps empty pieces: "a|" gives "a" and "", and an empty text gives one empty piece, so the
// result has at least one entry. The separator must not be empty, since the search would then stay
// at the same place forever.
std::vector<std::string> Split(const std::string& text, const std::string& sep) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(sep, at)) != std::string::npos; at = next + sep.size())
        out.push_back(text.substr(at, next - at));
    out.push_back(text.substr(at));
    return out;
}

// The copy field also goes to a file in the user folder: a scratch folder per test.
class ScratchUserFolder {
public:
    // Remembers the current folder before switching to the scratch one. The process id in the name
    // keeps test processes running side by side out of each other's files.
    ScratchUserFolder()
        : saved_(platform::DataFolder::Root()),
          root_(std::filesystem::path(::testing::TempDir()) /
                ("economy_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_);
        platform::DataFolder::SetRoot(root_);
    }
    // Puts the old folder back before deleting the scratch one, so the data root doesn't point at
    // a removed folder. The error code overload keeps a failed delete from throwing out of the
    // destructor.
    ~ScratchUserFolder() {
        platform::DataFolder::SetRoot(saved_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would restore the root and delete the folder a second time.
    ScratchUserFolder(const ScratchUserFolder&) = delete;
    ScratchUserFolder& operator=(const ScratchUserFolder&) = delete;

private:
    std::filesystem::path saved_;
    std::filesystem::path root_;
};

// Sets up a console on hand-made tables small enough to work out every expected sum on paper. The
// tests call the console's members directly, so it gets a report text and a copy field but no
// command line.
class EconomyTest : public DesignDataTest {
protected:
    void SetUp() override {
        DesignDataTest::SetUp();
        Scene::ResetForTests();
        // A fixed seed makes the random picks repeat from run to run.
        platform::Random::Seed(11);
        FillCards();
        FillGems();
        FillSpends();
        Object* o = Scene::Current().CreateObject("CSpeedDebugDialog");
        console = o->AddComponent<CSpeedDebugDialog>();
        console->text = Scene::Current().CreateObject("text", o)->AddComponent<platform::Text>();
        console->inputField2 =
            Scene::Current().CreateObject("copy", o)->AddComponent<platform::InputField>();
        // Layout "A" shows no icons, so these tests need no panel or sprites.
        console->mode = "A";
    }
    // The scene goes first, so the console is gone before the base fixture takes the tables down.
    void TearDown() override {
        Scene::ResetForTests();
        DesignDataTest::TearDown();
    }

    // Heroes and magic cards of three qualities; magic card 1101 evolves into
    // 1201.
    static void FillCards() {
        // Type "1" marks the melee heroes, "2" the ranged ones and "3" the magic cards. The
        // evolved card 1201 is left out of the quality lists below, so it can be reached by
        // evolving 1101 but not by a draw.
        FillTable<CCardDesignData>({
            Card("3001", "高盾", "1", "3"),
            Card("3002", "高弓", "2", "3"),
            Card("2001", "中盾", "1", "2"),
            Card("2002", "中弓", "2", "2"),
            Card("2101", "中法", "3", "2"),
            Card("1001", "低盾", "1", "1"),
            Card("1002", "低弓", "2", "1"),
            Card("1101", "低法", "3", "1"),
            Card("1201", "低法+", "3", "1", "进化"),
        });
        // Quality 3 has no magic card here, so magic draws come from the middle and low lists.
        CDataTable::cardQualityList.insert_or_assign(3, std::vector<std::string>{"3001", "3002"});
        CDataTable::cardQualityList.insert_or_assign(
            2, std::vector<std::string>{"2001", "2002", "2101"});
        CDataTable::cardQualityList.insert_or_assign(
            1, std::vector<std::string>{"1001", "1002", "1101"});
        // The single evolution target in the fixture: 2101 has none, which lets a test check that
        // such a card costs nothing.
        CDataTable::cardEvoDict.insert_or_assign("1101", "1201");
    }
    // Star gems of every quality, two of type 甲, one of type "5" and the barred
    // 19999.
    static void FillGems() {
        // Without type "5" and 19999 there are seven types left, more than the five gems a draw
        // may hold. Type 甲 has two gems, so a draw that ignored types could pick both.
        FillTable<CCardStarDesignData>({
            Gem("10001", "甲一", "甲", "1"),
            Gem("10002", "甲二", "甲", "2"),
            Gem("10003", "乙", "乙", "3"),
            Gem("10004", "丙", "丙", "4"),
            Gem("10005", "五", "5", "5"),
            Gem("19999", "禁", "丁", "1"),
            Gem("10006", "戊", "戊", "2"),
            Gem("10007", "己", "己", "3"),
            Gem("10008", "庚", "庚", "4"),
            Gem("10009", "辛", "辛", "5"),
        });
    }
    // Builds a spend row for one level with just the vitality and soul costs open. The values are
    // text because table cells are text.
    static Cells Spend(int level, const std::string& vit, const std::string& soul) {
        return {{"qualityIndex", std::to_string(level)},
                {"diamond", "0"},
                {"gold", "0"},
                {"vitStone", vit},
                {"soulStone", soul},
                {"xmangDiam", "0"}};
    }
    // Upgrades 10, 20, 30, 40, 50 vitality stones; evolutions 20, 40, 60 soul
    // stones (no rows 4 and 5); gems worth 100 x quality.
    static void FillSpends() {
        std::vector<Cells> q, j;
        for (int k = 1; k <= 5; ++k) q.push_back(Spend(k, std::to_string(10 * k), "0"));
        // Stops at level 3 on purpose: the gap at 4 and 5 is what the test of missing costs relies
        // on.
        for (int k = 1; k <= 3; ++k) j.push_back(Spend(k, "0", std::to_string(20 * k)));
        FillTable<CQSystemSpend>(q);
        FillTable<CJSystemSpend>(j);
        FillXMangWeights({"1", "1", "1", "1", "1"});
    }
    // Main-line stages 1..n each paying the same bundle.
    static void FillMainLine(int n, int diamond, int gold, int vit, int soul, int xmang) {
        // Because all stages pay the same, the main-line sum up to stage n is n times the bundle,
        // which keeps the expected totals easy to derive.
        std::vector<Cells> rows;
        for (int k = 1; k <= n; ++k) {
            Cells c = Stage(k, std::to_string(k), "");
            c["diamond"] = std::to_string(diamond);
            c["gold"] = std::to_string(gold);
            c["vitStone"] = std::to_string(vit);
            c["soulStone"] = std::to_string(soul);
            c["xmangDiam"] = std::to_string(xmang);
            rows.push_back(c);
        }
        FillTable<CZSystemGka>(rows);
    }
    // Works from the rows present at the time of the call, so it has to run after the tables are
    // filled and again after one of them changes.
    void PreCalc() {
        console->PreCalcQSystemCostTable();
        console->PreCalcJSystemCostTable();
        console->PreCalcXSystemCostTable();
    }
    CSpeedDebugDialog* console = nullptr;
    // As a member it takes effect before SetUp and lasts until after TearDown, so all writes to
    // the copy file during a test land in the scratch folder.
    ScratchUserFolder userFolder;
};

TEST_F(EconomyTest, NumbersArePaddedToEightAndJoinedByBars) {
    struct Case {
        int value;
        const char* text;
    };
    // Eight is the least width, not a limit: 123456789 keeps its nine digits, so large values push
    // the columns apart but are not cut. The minus sign counts as one of the eight characters.
    for (const Case& c : std::vector<Case>{
             {0, "0       "}, {12345678, "12345678"}, {123456789, "123456789"}, {-5, "-5      "}})
        EXPECT_EQ(CSpeedDebugDialog::Str8(c.value), c.text) << c.value;
    EXPECT_EQ(CSpeedDebugDialog::SheepStringLine(CSheep(1, 22, 333, 4444, 55555)),
              "1       |22      |333     |4444    |55555   \n");
}

TEST_F(EconomyTest, CostTablesSumUpgradesAndEvolutionsAndAMissingCostCountsZeroWithAnError) {
    PreCalc();
    // Entries are running sums over the levels: 10, 10 + 20 = 30, 30 + 30 = 60, then 100 and 150.
    // Index 0 is a filler, so that the index equals the level.
    EXPECT_EQ(console->qSystemCostTable, (std::vector<int>{0, 10, 30, 60, 100, 150}));
    // Rows 4 and 5 of the evolution costs are missing: no cost is known for those
    // steps.
    EXPECT_EQ(console->jSystemCostTable, (std::vector<int>{0, 20, 60, 120, 0, 0}));
    // Gem values are not summed over the levels: each entry is the value of that one quality.
    EXPECT_EQ(console->xSystemCostTable, (std::vector<int>{0, 100, 200, 300, 400, 500}));
    EXPECT_TRUE(log.Contains("error: jsystem_spend第4行"));

    // A zero gem value: that reference count is 0, the others are computed.
    CDecomposeXMang::Reset();
    FillTable<CDecomposeXMang>({{{"qualityIndex", "1"}, {"calcValue1", "100"}},
                                {{"qualityIndex", "2"}, {"calcValue1", "0"}}});
    PreCalc();
    // Quality 2 has the value 0, and 3 to 5 have no row; both end as cost 0.
    EXPECT_EQ(console->xSystemCostTable, (std::vector<int>{0, 100, 0, 0, 0, 0}));
    // 300 vitality stones, 240 soul stones and 1000 for star gems; diamonds and gold play no part
    // in the reference counts.
    console->totalSheep = CSheep(0, 0, 300, 240, 1000);
    console->CalcQJXEnhance();
    // Whole divisions of 300 by the summed costs: 300 / 10 = 30, 300 / 30 = 10, 300 / 60 = 5, 300
    // / 100 = 3, 300 / 150 = 2.
    EXPECT_EQ(console->qSystemEnhanceTable, (std::vector<int>{0, 30, 10, 5, 3, 2}));
    // 240 / 20 = 12, 240 / 60 = 4 and 240 / 120 = 2. The unknown costs of levels 4 and 5 give 0
    // instead of a division by zero.
    EXPECT_EQ(console->jSystemEnhanceTable, (std::vector<int>{0, 12, 4, 2, 0, 0}));
    EXPECT_EQ(console->xSystemEnhanceTable, (std::vector<int>{0, 10, 0, 0, 0, 0}));
    const std::string text = console->ReportText();
    // The report prints levels 1 to 5 and leaves out the filler at index 0.
    EXPECT_NE(text.find("\n[AI强化星级参考] 30 10 5 3 2"), std::string::npos) << text;
    EXPECT_NE(text.find("\n[AI进阶次数参考] 12 4 2 0 0"), std::string::npos) << text;
    EXPECT_NE(text.find("\n[AI星芒拥有参考] 10 0 0 0 0"), std::string::npos) << text;
    EXPECT_TRUE(log.Contains("error: [AI星芒拥有参考]第2级消耗为0"));
}

TEST_F(EconomyTest, AMaterialStagesDiamondsCountOnceAndTheRestScalesWithTheStage) {
    // Upgrade-material stages 1..3: main-line 1..9 map to 1, 10..19 to 2, 20..25
    // to 3.
    std::vector<Cells> rows;
    for (int s = 1; s <= 3; ++s) {
        Cells c = Stage(s, std::to_string(s), "");
        c["diamond"] = std::to_string(100 * s);
        c["gold"] = std::to_string(10 * s);
        c["vitStone"] = std::to_string(s);
        rows.push_back(c);
    }
    FillTable<CQSystemGka>(rows);
    // Receives the material stage that a main-line stage maps to; the row's payout is the return
    // value.
    int stage = 0;
    EXPECT_EQ(CSpeedDebugDialog::ZGkaIndexToQGkaIndex(9, stage).diamond, 100);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(CSpeedDebugDialog::ZGkaIndexToQGkaIndex(10, stage).diamond, 200);
    EXPECT_EQ(stage, 2);
    CSpeedDebugDialog::ZGkaIndexToJGkaIndex(29, stage);
    EXPECT_EQ(stage, 2);
    CSpeedDebugDialog::ZGkaIndexToXGkaIndex(12, stage);
    EXPECT_EQ(stage, 3);

    // The mapping function is the argument that selects the material system, and the summing is
    // the same code for all of them.
    const CSheep q = console->CalcOtherSystemProduce(25, &CSpeedDebugDialog::ZGkaIndexToQGkaIndex);
    // Stages 1, 2 and 3 are each reached by several main-line stages, yet their diamonds are added
    // a single time: 600 and not 9 x 100 + 10 x 200 + 6 x 300 = 4700.
    EXPECT_EQ(q.diamond, 100 + 200 + 300);
    // Gold 9 x 10 + 10 x 20 + 6 x 30 = 470, then x 0.25, cut: 117.
    EXPECT_EQ(q.gold, 117);
    // Vitality 9 + 20 + 18 = 47 x 0.25: 11.
    EXPECT_EQ(q.vitStone, 11);
    // Beyond the table's rows nothing more is added (stage 4 is missing).
    const CSheep far =
        console->CalcOtherSystemProduce(35, &CSpeedDebugDialog::ZGkaIndexToQGkaIndex);
    EXPECT_EQ(far.diamond, 600);
    const CSheep none =
        console->CalcOtherSystemProduce(0, &CSpeedDebugDialog::ZGkaIndexToQGkaIndex);
    EXPECT_EQ(none.diamond + none.gold + none.vitStone, 0);
}

TEST_F(EconomyTest, TheReportListsEachOutputAndTheTotalAndStopsAtStage299) {
    // 310 rows reach past stage 299, so the limit in the report and not the end of the table is
    // what stops the sum.
    FillMainLine(310, 1000, 100, 10, 5, 0);
    PreCalc();
    console->GoGoGo_MakeCanKao(3);
    const std::string text = console->ReportText();
    const std::vector<std::string> lines = Split(text, "\n");
    ASSERT_GE(lines.size(), 7u) << text;
    EXPECT_EQ(lines[0], "钻 金 活力 灵魂 星芒");
    // Three stages of 1000, 100, 10 and 5, padded to eight characters. The last cell is padded
    // too, so the line ends in spaces.
    EXPECT_EQ(lines[1], "[主线产出]3000    |300     |30      |15      |0       ");
    EXPECT_EQ(lines[2].rfind("[强化产出]", 0), 0u);
    EXPECT_EQ(lines[3].rfind("[进阶产出]", 0), 0u);
    EXPECT_EQ(lines[4].rfind("[星芒产出]", 0), 0u);
    EXPECT_EQ(lines[5], "[总产出]3000    |300     |30      |15      |0       ");
    // 3000 diamonds: 10 draws split by the draw rates.
    const std::vector<float>& r = CDataTable_DrawCardRate::dat;
    // Index 1 is low, 2 middle and 3 high. The casts cut the fractions, so the three counts may
    // add up to less than the 10 draws.
    const int low = static_cast<int>(r[1] * 10), mid = static_cast<int>(r[2] * 10),
              high = static_cast<int>(r[3] * 10);
    EXPECT_EQ(console->cardCountLimit, (std::vector<int>{0, low, mid, high}));
    EXPECT_NE(text.find("[卡片]总数:10  高:" + std::to_string(high) +
                        "  中:" + std::to_string(mid) + "  低:" + std::to_string(low) + "\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(console->totalSheep.diamond, 3000);

    // Stage 1000 reports stages 1..299, as 299 does.
    console->GoGoGo_MakeCanKao(299);
    const std::string at299 = console->ReportText();
    console->GoGoGo_MakeCanKao(1000);
    EXPECT_EQ(console->ReportText(), at299);
    // 299 x 1000 diamonds. Had the sum run on over all the rows, it would be 310000.
    EXPECT_EQ(console->totalSheep.diamond, 299000);
}

TEST_F(EconomyTest, StageZeroGivesZeroLinesAndAnEmptyLineup) {
    // The rows pay plenty, including 9000 for star gems, so the zeros and the empty lineup come
    // from stage 0 and not from poor tables.
    FillMainLine(5, 1000, 100, 10, 5, 9000);
    PreCalc();
    console->GoGoGo_MakeCanKao(0);
    const std::string zero = "0       |0       |0       |0       |0       ";
    const std::vector<std::string> lines = Split(console->ReportText(), "\n");
    ASSERT_GE(lines.size(), 6u);
    for (std::size_t i = 1; i <= 5; ++i) EXPECT_NE(lines[i].find(zero), std::string::npos) << i;
    EXPECT_EQ(console->outputString1, "");
    EXPECT_EQ(console->outputString2, "");
    EXPECT_EQ(console->outputString3, "");
    EXPECT_TRUE(console->cacheMagicCardList.empty());
}

TEST_F(EconomyTest, StarsComeFromTheHighestLevelAboveSevenOrTwoLevelOnesAPiece) {
    struct Case {
        std::vector<int> enhance;
        int starsEach;     // every hero's stars when a level qualifies, else -1
        int onesExpected;  // positions with one star when none qualifies
    };
    // The highest level that can be paid more than 7 times sets the stars for all four places. In
    // the first case level 5 has 8, so 5 stars; in the second, levels 4 and 5 have 7, which isn't
    // enough, and level 3 with 8 decides. With 7 at level 1 no level qualifies, and 7 / 2 gives
    // three places one star; a count of 1 gives none.
    const std::vector<Case> cases = {
        {{0, 100, 50, 20, 9, 8}, 5, 0}, {{0, 100, 50, 8, 7, 7}, 3, 0},
        {{0, 8, 7, 7, 7, 7}, 1, 0},     {{0, 7, 7, 7, 7, 7}, -1, 3},  // 7 stones: 3 stars at 2 each
        {{0, 1, 0, 0, 0, 0}, -1, 0},    {{0, 0, 0, 0, 0, 0}, -1, 0},
    };
    for (const Case& c : cases) {
        console->qSystemEnhanceTable = c.enhance;
        const std::vector<int> stars = console->RunUtilAvgUpStar();
        ASSERT_EQ(stars.size(), 4u);
        if (c.starsEach >= 0) {
            // Which places get the single star isn't fixed, so the test counts them.
            EXPECT_EQ(stars, std::vector<int>(4, c.starsEach)) << c.enhance[1];
        } else {
            int ones = 0;
            for (int s : stars) {
                EXPECT_TRUE(s == 0 || s == 1);
                ones += s;
            }
            EXPECT_EQ(ones, c.onesExpected) << c.enhance[1];
        }
    }
}

TEST_F(EconomyTest, StarsSplitIntoHpAndAttackByCoinFlips) {
    for (int star : {0, 1, 3, 5}) {
        for (int round = 0; round < 10; ++round) {
            // Starting at -1 shows that both results are written, even for a hero with no stars.
            int hp = -1, atk = -1;
            CSpeedDebugDialog::RunUtilSplitStar(star, hp, atk);
            EXPECT_EQ(hp + atk, star);
            EXPECT_GE(hp, 0);
            EXPECT_GE(atk, 0);
        }
    }
    ScriptedRandom script;
    // One number is used up per star: 0 adds to hit points and 1 to attack, so 0, 1, 0 splits 3
    // stars into 2 and 1.
    script.ints = {0, 1, 0};
    int hp = 0, atk = 0;
    CSpeedDebugDialog::RunUtilSplitStar(3, hp, atk);
    EXPECT_EQ(hp, 2);
    EXPECT_EQ(atk, 1);
}

// A hero uses two copies. Eight low cards fill all four places and a ninth is left over. Six give
// three heroes, two melee and one ranged, since the places are handed out in turn starting with
// melee, and a single card makes no hero.
TEST_F(EconomyTest, WithoutHighOrMiddleCardsLowHeroesTakeTheMeleeAndRangedPlacesInTurn) {
    struct Case {
        int low;
        int melees;
        int ranges;
        int lowLeft;
    };
    for (const Case& c : std::vector<Case>{
             {8, 2, 2, 0}, {9, 2, 2, 1}, {2, 1, 0, 0}, {4, 1, 1, 0}, {6, 2, 1, 0}, {1, 0, 0, 1}}) {
        // The order is filler, low, middle, high. One middle card is too few for a hero, so it has
        // to come back untouched as the middle remainder.
        console->cardCountLimit = {0, c.low, 1, 0};
        console->qSystemEnhanceTable = {0, 0, 0, 0, 0, 0};
        int mid = -1, low = -1;
        console->RunRandomHeroCards(mid, low);
        EXPECT_EQ(mid, 1) << c.low;
        EXPECT_EQ(low, c.lowLeft) << c.low;
        const std::string& out = console->outputString1;
        std::size_t m = 0, r = 0, pos = 0;
        // Advancing by one after a match lets the search go on; otherwise it would find the same
        // place again.
        for (; (pos = out.find("低盾,0,0,2|", pos)) != std::string::npos; ++pos) ++m;
        for (pos = 0; (pos = out.find("低弓,0,0,2|", pos)) != std::string::npos; ++pos) ++r;
        EXPECT_EQ(m, static_cast<std::size_t>(c.melees)) << c.low << " " << out;
        EXPECT_EQ(r, static_cast<std::size_t>(c.ranges)) << c.low << " " << out;
        // Melee heroes come first.
        if (c.melees && c.ranges) {
            EXPECT_LT(out.find("低盾"), out.find("低弓"));
        }
    }
}

TEST_F(EconomyTest, HighAndMiddleHeroesFillTwoPlacesEachWithStarsThatAddUp) {
    console->cardCountLimit = {0, 0, 10, 10};
    // Level 3 can be paid 9 times, more than 7, and levels 4 and 5 not at all, so each hero has 3
    // stars.
    console->qSystemEnhanceTable = {0, 100, 100, 9, 0, 0};
    int mid = 0, low = 0;
    console->RunRandomHeroCards(mid, low);
    // Unused high cards count towards the middle remainder: 10 high and 10 middle cards, less four
    // heroes of two copies each, leave 12.
    EXPECT_EQ(mid, 20 - 8);
    EXPECT_EQ(low, 0);
    const std::vector<std::string> entries = Split(console->outputString1, "|");
    ASSERT_EQ(entries.size(), 5u) << console->outputString1;  // four heroes and the tail
    EXPECT_EQ(entries[4], "");
    for (std::size_t i = 0; i < 4; ++i) {
        const std::vector<std::string> f = Split(entries[i], ",");
        ASSERT_EQ(f.size(), 4u) << entries[i];
        const std::set<std::string> melee = {"高盾", "中盾"}, ranged = {"高弓", "中弓"};
        // The first two entries are melee and the last two ranged, whichever of the two qualities
        // filled the place.
        EXPECT_TRUE(i < 2 ? melee.count(f[0]) : ranged.count(f[0])) << entries[i];
        EXPECT_EQ(std::stoi(f[1]) + std::stoi(f[2]), 3) << entries[i];
        EXPECT_EQ(f[3], "2");
    }
}

TEST_F(EconomyTest, MagicCardsEvolveWhileTheSoulStonesLast) {
    PreCalc();
    std::vector<std::string> magics = {"1101", "2101", "1101"};
    // 20 soul stones pay one first step: the first card evolves, the card without
    // a target costs nothing, the third waits.
    console->RunUtilAvgEvo(magics, 20);
    EXPECT_EQ(magics, (std::vector<std::string>{"1201", "2101", "1101"}));
    magics = {"1101", "1101"};
    // Both cards take their first step at 20 stones each, which uses up the 40 exactly.
    console->RunUtilAvgEvo(magics, 40);
    EXPECT_EQ(magics, (std::vector<std::string>{"1201", "1201"}));
    magics = {"1101"};
    // One stone short of the first step, so the card stays as it is.
    console->RunUtilAvgEvo(magics, 19);
    EXPECT_EQ(magics, (std::vector<std::string>{"1101"}));
}

TEST_F(EconomyTest, AtMostFiveMagicCardsAreDrawnWithinTheirLimits) {
    for (int round = 0; round < 20; ++round) {
        // The limits are passed by reference and go down with the draws, so what remains of 2 + 2
        // tells how many cards were taken.
        int mid = 2, low = 2;
        const std::vector<std::string> magics = console->RunUtilDrawMagicCard(mid, low);
        EXPECT_LE(magics.size(), 5u);
        EXPECT_GE(mid, 0);
        EXPECT_GE(low, 0);
        EXPECT_EQ(static_cast<int>(magics.size()), 4 - mid - low);
        // Checks that the evolved 1201 isn't drawn directly.
        for (const std::string& id : magics) EXPECT_TRUE(id == "2101" || id == "1101") << id;
    }
    // With no cards left of either quality the list comes back empty.
    int mid = 0, low = 0;
    EXPECT_TRUE(console->RunUtilDrawMagicCard(mid, low).empty());
}

TEST_F(EconomyTest, StarGemsAreOfDistinctAllowedTypesAndCostThreeThousandEach) {
    struct Case {
        int coins;
        std::size_t most;
    };
    // 14999 pays four gems at 3000 and the rest is lost, 2999 pays none, and 100000 would pay 33
    // but the lineup stops at five.
    for (const Case& c : std::vector<Case>{{14999, 4}, {2999, 0}, {100000, 5}}) {
        for (int round = 0; round < 20; ++round) {
            const std::vector<std::string> gems = console->RunUtilDropXMangStonesAI(c.coins);
            EXPECT_LE(gems.size(), c.most) << c.coins;
            std::set<std::string> types;
            for (const std::string& id : gems) {
                auto row = CCardStarDesignData::GetData(id);
                ASSERT_TRUE(row) << id;
                EXPECT_NE(id, "19999");
                EXPECT_NE(row->Type, "5");
                // insert reports false in second when the type is already in the set, which is how
                // a repeated type shows up.
                EXPECT_TRUE(types.insert(row->Type).second) << "two of type " << row->Type;
            }
            // The ids come back in ascending order, not in the order they were drawn.
            EXPECT_TRUE(std::is_sorted(gems.begin(), gems.end()));
        }
    }
    // Enough coins always fill the five types the fixture allows.
    EXPECT_EQ(console->RunUtilDropXMangStonesAI(100000).size(), 5u);
    // 6000 pays for two gems, so two entries follow the prefix, and the last one ends in its count
    // of 1.
    console->totalSheep = CSheep(0, 0, 0, 0, 6000);
    console->RunRandomXMangStones();
    const std::string& out = console->outputString3;
    ASSERT_EQ(out.rfind("|星芒:", 0), 0u) << out;
    EXPECT_EQ(Split(out.substr(std::string("|星芒:").size()), "|").size(), 2u) << out;
    EXPECT_EQ(out.substr(out.size() - 2), ",1");
}

// Layout "B": a panel of 20 slots under "Dialog/IconPanel".
class EconomyIconsTest : public EconomyTest {
protected:
    // The base builds the console first, because the panel is hung below it.
    void SetUp() override {
        EconomyTest::SetUp();
        // The sprites and the label template come from the sample resources.
        platform::Assets::SetDataRoot(CARDGAME_TEST_DATA);
        cache = Scene::Current().CreateObject("CResources")->AddComponent<CResources>();
        // A clock that stands still keeps anything the cache does by time the same from run to
        // run.
        cache->realtime = [] { return 0.0; };
        CMain::resources = cache;
        cache->SetCallback(nullptr, nullptr);
        cache->PreloadAll();
        for (int i = 0; i < 5; ++i) cache->LoadSlice();
        console->mode = "B";
        // The two names have to match the path "Dialog/IconPanel".
        Object* dialog = &platform::RectTransform::Create("Dialog", &console->object()).object();
        Object* panel = &platform::RectTransform::Create("IconPanel", dialog).object();
        // Melee heroes use the slots from 0, ranged heroes those from 5 and magic cards those from
        // 10.
        for (int i = 0; i < 20; ++i) {
            platform::RectTransform& slot =
                platform::RectTransform::Create("slot" + std::to_string(i), panel);
            slot.SetSizeDelta({100, 100});
            slots.push_back(&slot.object());
        }
    }
    // The shared pointer is cleared before the scene is reset, since the cache it points to
    // belongs to a scene object.
    void TearDown() override {
        CMain::resources = nullptr;
        EconomyTest::TearDown();
        platform::Assets::ResetForTests();
    }
    // Gives null for a slot without an icon, which tests use to check that a slot stayed empty.
    Object* Icon(int slot) const {
        return slots[static_cast<std::size_t>(slot)]->FindChild("icon");
    }
    std::vector<Object*> slots;
    CResources* cache = nullptr;
};

TEST_F(EconomyIconsTest, HeroesShowTheirStarsMagicCardsTheirNamesAndATapChoosesOne) {
    // Four high and four middle cards at two copies per hero are just enough for the four places.
    console->cardCountLimit = {0, 0, 4, 4};
    console->qSystemEnhanceTable = {0, 100, 100, 0, 0, 0};  // two stars each
    int mid = 0, low = 0;
    console->RunRandomHeroCards(mid, low);
    // The lineup's entries in order: melee 1, melee 2, ranged 1, ranged 2.
    const std::vector<std::string> entries = Split(console->outputString1, "|");
    ASSERT_EQ(entries.size(), 5u) << console->outputString1;
    // Maps the order of the lineup text to the panel: entries 0 and 1 are melee, while 2 and 3 are
    // ranged and start at slot 5.
    const std::vector<int> slotOfEntry = {0, 1, 5, 6};
    for (std::size_t e = 0; e < 4; ++e) {
        const int s = slotOfEntry[e];
        // The hit points in the text decide how many of the hero's stars must be red.
        const int hp = std::stoi(Split(entries[e], ",")[1]);
        Object* icon = Icon(s);
        ASSERT_NE(icon, nullptr) << s;
        ASSERT_NE(icon->GetComponent<CImageClicker>(), nullptr);
        EXPECT_FLOAT_EQ(icon->GetComponent<CImageClicker>()->scale, 0.95f);
        int stars = 0, red = 0;
        for (std::size_t i = 0; i < icon->childCount(); ++i) {
            Object* star = icon->child(i);
            // An icon may have other children, so the stars are picked out by name.
            if (star->name() != "star") continue;
            auto* img = star->GetComponent<platform::Image>();
            ASSERT_NE(img, nullptr);
            // Stars stand in a row 20 apart: the first at -40, the second at -20.
            EXPECT_EQ(star->transform().localPosition(),
                      glm::vec3(-40.0f + 20.0f * static_cast<float>(stars), -40.0f, 0.0f));
            red += img->sprite && img->sprite->name == "ui2_star_red";
            ++stars;
        }
        EXPECT_EQ(stars, 2) << s;
        EXPECT_EQ(red, hp) << s;
        // The red ones come first.
        for (int i = 0; i < stars; ++i) {
            // Reads children 0 and 1 directly, so the stars must also be the icon's first
            // children.
            auto* img = icon->child(static_cast<std::size_t>(i))->GetComponent<platform::Image>();
            EXPECT_EQ(img->sprite->name, i < hp ? "ui2_star_red" : "ui2_star") << s << " " << i;
        }
    }
    // With two melee heroes the third melee slot must stay without an icon.
    EXPECT_EQ(Icon(2), nullptr);

    PreCalc();
    console->cacheMagicCardList = {"2101", "1101"};
    console->UIShowMagics(console->cacheMagicCardList);
    // Position 0 in the magic list is shown in slot 10 and position 1 in slot 11.
    for (int s : {10, 11}) {
        ASSERT_NE(Icon(s), nullptr) << s;
        Object* label = Icon(s)->FindChild("text");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<platform::Text>()->text, s == 10 ? "中法" : "低法");
        EXPECT_EQ(label->GetComponent<platform::Text>()->alignment,
                  platform::TextAnchor::LowerCenter);
    }
    // The argument is a position in the magic list, not a slot number.
    console->UIChooseMagicCard(0);
    ASSERT_NE(Icon(10)->FindChild("gou"), nullptr);
    EXPECT_EQ(Icon(10)->FindChild("gou")->GetComponent<platform::Image>()->sprite->name,
              "ui2_littleicon_gou_preload");
    // A magic card is written with no stars and two copies.
    EXPECT_EQ(console->outputString2, "中法,0,0,2");
    // A tap on the second magic card moves the check mark and rewrites the copy
    // field.
    Icon(11)->GetComponent<CImageClicker>()->CallCallback(0);
    EXPECT_EQ(console->chooseMagicIndex, 1);
    // The mark must leave the old icon, so that one card at a time shows as chosen.
    EXPECT_EQ(Icon(10)->FindChild("gou"), nullptr);
    EXPECT_NE(Icon(11)->FindChild("gou"), nullptr);
    EXPECT_EQ(console->outputString2, "低法,0,0,2");
    EXPECT_EQ(console->CopyText(),
              console->outputString1 + console->outputString2 + console->outputString3);
}

TEST_F(EconomyIconsTest, LayoutAShowsNoIconsAndChoosesNoMagicCard) {
    console->mode = "A";
    // 60 stages at 3000 diamonds give 180000, enough for 600 cards at 300 each. The magic part
    // therefore stays empty because of the layout and not for lack of cards.
    FillMainLine(60, 3000, 1000, 100, 100, 500);
    PreCalc();
    for (int round = 0; round < 5; ++round) {
        console->GoGoGo_MakeCanKao(60);
        EXPECT_EQ(console->outputString2, "");
        // -1 stands for no magic card chosen.
        EXPECT_EQ(console->chooseMagicIndex, -1);
        for (Object* slot : slots) EXPECT_EQ(slot->childCount(), 0u);
    }
}

}  // namespace

namespace {
// The report on the packaged sample tables, as the console's start builds them.
class EconomySampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedLevel = CMain::logLevel;
        CMain::logLevel = 3;
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        // Clears rows that another test in the same process may have left, then loads the sample
        // data and builds the lookups from it. The cost tables come last because they are summed
        // from the loaded spend rows.
        CDesignData::ClearAllTables();
        CDataTable::ResetForTests();
        CDesignData::LoadDesignData();
        CDataTable::Init();
        Scene::ResetForTests();
        Object* o = Scene::Current().CreateObject("CSpeedDebugDialog");
        console = o->AddComponent<CSpeedDebugDialog>();
        console->text = Scene::Current().CreateObject("text", o)->AddComponent<platform::Text>();
        console->inputField2 =
            Scene::Current().CreateObject("copy", o)->AddComponent<platform::InputField>();
        console->PreCalcQSystemCostTable();
        console->PreCalcJSystemCostTable();
        console->PreCalcXSystemCostTable();
    }
    // Objects go before the tables, and the log level, a static shared with other tests, returns
    // to its old value.
    void TearDown() override {
        Scene::ResetForTests();
        CDesignData::ClearAllTables();
        CDataTable::ResetForTests();
        CMain::logLevel = savedLevel;
    }
    int savedLevel = 0;
    CSpeedDebugDialog* console = nullptr;
    ScratchUserFolder userFolder;
};

// The five numbers of a report line after its label.
std::vector<int> LineNumbers(const std::string& line, const std::string& label) {
    // Returns an empty list when the label doesn't match, which the caller catches by asking for
    // five numbers. stoi stops at the padding, so "3000    " reads as 3000.
    std::vector<int> out;
    if (line.rfind(label, 0) != 0) return out;
    for (const std::string& cell : Split(line.substr(label.size()), "|"))
        out.push_back(std::stoi(cell));
    return out;
}

TEST_F(EconomySampleTest, TheReportsLinesAddUpAndTheLineupReadsAsAStageText) {
    // An early, a middle and the last reported stage. The lineup is partly random, so the test
    // checks sums, shapes and known names instead of fixed text.
    for (int g : {30, 120, 299}) {
        console->GoGoGo_MakeCanKao(g);
        console->UpdateOutputText();
        const std::string text = console->ReportText();
        const std::vector<std::string> lines = Split(text, "\n");
        ASSERT_GE(lines.size(), 12u) << text;
        EXPECT_EQ(lines[0], "钻 金 活力 灵魂 星芒");
        const char* labels[] = {"[主线产出]", "[强化产出]", "[进阶产出]", "[星芒产出]", "[总产出]"};
        std::vector<int> sum(5, 0), total;
        for (int i = 0; i < 5; ++i) {
            const std::vector<int> n =
                LineNumbers(lines[static_cast<std::size_t>(i + 1)], labels[i]);
            // Ends the test on a malformed line before the loop below indexes five cells.
            ASSERT_EQ(n.size(), 5u) << lines[static_cast<std::size_t>(i + 1)];
            if (i < 4)
                for (int c = 0; c < 5; ++c)
                    sum[static_cast<std::size_t>(c)] += n[static_cast<std::size_t>(c)];
            else
                total = n;
        }
        // The total line has to equal the main line plus the three material lines in each of the
        // five columns.
        EXPECT_EQ(total, sum) << text;
        EXPECT_GT(total[0], 0) << "the sample main line pays diamonds";
        // One card is drawn per 300 diamonds of the total, rounded down.
        EXPECT_EQ(lines[7].rfind("[卡片]总数:" + std::to_string(total[0] / 300) + "  高:", 0), 0u)
            << lines[7];
        EXPECT_EQ(lines[9].rfind("[AI强化星级参考] ", 0), 0u);
        EXPECT_EQ(lines[10].rfind("[AI进阶次数参考] ", 0), 0u);
        EXPECT_EQ(lines[11].rfind("[AI星芒拥有参考] ", 0), 0u);

        // Heroes "name,hp,atk,2|" with names of the card table, then the star gems.
        EXPECT_EQ(console->CopyText(), console->outputString1 + console->outputString3);
        std::vector<std::string> heroes = Split(console->outputString1, "|");
        // Each hero ends in a bar, so the last piece is empty and is dropped before counting. An
        // empty lineup also gives one empty piece, so back is valid there too.
        EXPECT_EQ(heroes.back(), "");
        heroes.pop_back();
        EXPECT_LE(heroes.size(), 4u);
        for (const std::string& h : heroes) {
            const std::vector<std::string> f = Split(h, ",");
            ASSERT_EQ(f.size(), 4u) << h;
            EXPECT_TRUE(CDataTable::cardCnToCardDid.get(f[0])) << h;
            EXPECT_EQ(f[3], "2");
        }
        // A stage may pay too little for a gem, and then the string has no prefix either.
        if (!console->outputString3.empty()) {
            EXPECT_EQ(console->outputString3.rfind("|星芒:", 0), 0u);
            for (const std::string& gem :
                 Split(console->outputString3.substr(std::string("|星芒:").size()), "|"))
                EXPECT_TRUE(CDataTable::xmangCnToXMangDid.get(Split(gem, ",")[0])) << gem;
        }
    }
    console->GoGoGo_MakeCanKao(299);
    const std::string at299 = console->ReportText();
    console->GoGoGo_MakeCanKao(1000);
    EXPECT_EQ(console->ReportText(), at299);
}

}  // namespace
