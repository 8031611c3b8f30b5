/*
 * Drives the debug console's battle commands and reads their outcome back from the report text,
 * the copy field, lists passed by the caller or the runner components left below the console's
 * object. The fixture builds a console with just the fields these commands use, and a test that
 * depends on stage rows installs its own sheets before it calls the command. Random draws and
 * battle results are checked by totals, limits and text shapes, with exact values kept for
 * outcomes the input forces. The design tables, the highest main-line stage and the battle
 * instance are static state shared with the console, so the order of installing, running and
 * removing matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle_rules/CCardBattle.h"
#include "debug_tools/CSpeedDebugDialog.h"
#include "debug_tools/CSpeedDebugDialog_SpeedVS.h"
#include "debug_tools/CSpeedDebugDialog_SpeedVSStandaryGka.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "tests/debug_tools/SpeedDebugTestScene.h"

namespace {

// A closing newline adds no empty last entry, so "a\nb\n" gives two lines and an empty text gives
// none. The line counts asserted in the tests rest on this.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Takes the names from the loaded card table instead of fixed text, so the lineups built from them
// name cards that exist there.
std::vector<std::string> FrontCardNames() {
    std::vector<std::string> names;
    for (const auto& [id, row] : CCardDesignData::GetList())
        if (row->Type == "1") names.push_back(row->Name);
    return names;
}

}  // namespace

// The console's battle and generator members on a console of its own: a command line,
// a copy field and a report text, no template.
class ConsoleBattleTest : public SpeedDebugTestScene {
protected:
    // The base scene comes first because the console hangs below its layer. The console must exist
    // before Field is called, and all three fields are linked before the scene is stepped.
    void SetUp() override {
        SpeedDebugTestScene::SetUp();
        platform::RectTransform& root = platform::RectTransform::Create("Console", Layer0());
        console = root.object().AddComponent<CSpeedDebugDialog>();
        console->inputField = Field("Cmd");
        console->inputField2 = Field("Copy");
        console->text = platform::RectTransform::Create("Report", &root.object())
                            .object()
                            .AddComponent<platform::Text>();
        Step();
    }
    // Parents the new field to the console's object, so console must already be set.
    platform::InputField* Field(const std::string& name) {
        platform::RectTransform& r = platform::RectTransform::Create(name, &console->object());
        return r.object().AddComponent<platform::InputField>();
    }
    // Leaves out components whose object is already marked for destruction, so a runner on its way
    // out isn't counted as a live one.
    template <typename T>
    std::vector<T*> Children() const {
        std::vector<T*> out;
        for (auto* c : console->object().GetComponentsInChildren<T>())
            if (!c->object().IsDestroyPending()) out.push_back(c);
        return out;
    }
    // The big battle's design sheet of the test's own. The console's stage reload does not
    // cover it, so it is read again here.
    void UseBigBattleDesign(const std::vector<std::pair<std::string, Rows>>& sheets) {
        UseStages(sheets);
        // Clearing comes before loading, so that rows read earlier don't mix with the sheets just
        // installed.
        CXSystemGkaDesign::ClearData();
        CXSystemGkaDesign::LoadData();
    }
    CSpeedDebugDialog* console = nullptr;
};

// Which card a draw hits is left to chance, so the test checks the returned number, the store's
// total and the limit per card. Exact counts are given where the limits leave a single outcome.
TEST_F(ConsoleBattleTest, DrawingStopsAtTheCountOrWhenEveryCardIsFull) {
    struct Case {
        const char* name;
        std::vector<std::string> candidates;
        std::map<std::string, int> before;
        // count is the number of copies asked for, same the most copies one card may reach.
        int count, same;
        int drawn;
        std::map<std::string, int> after;  // empty: only the total is known
    };
    // Two candidates with at most 5 copies take 10 of the 12 asked, so both end at 5. With "a"
    // already at 5, all 3 draws fall to "b" and the store holds 8 in total.
    const std::vector<Case> cases = {
        {"enough candidates", {"a", "b", "c"}, {}, 4, 5, 4, {}},
        {"candidates run out", {"a", "b"}, {}, 12, 5, 10, {{"a", 5}, {"b", 5}}},
        {"a full card is skipped", {"a", "b"}, {{"a", 5}}, 3, 5, 3, {{"a", 5}, {"b", 3}}},
        {"no candidates", {}, {}, 3, 5, 0, {}},
        {"nothing asked", {"a"}, {}, 0, 5, 0, {}},
        {"one copy each", {"a", "b", "c"}, {}, 5, 1, 3, {{"a", 1}, {"b", 1}, {"c", 1}}},
    };
    for (const Case& c : cases) {
        CSpeedDebugDialog::CardStore store;
        int before = 0;
        for (const auto& [k, v] : c.before) {
            store[k] = v;
            before += v;
        }
        EXPECT_EQ(CSpeedDebugDialog::DrawXMangCard(store, c.candidates, c.count, c.same), c.drawn)
            << c.name;
        int total = 0;
        for (const auto& [k, v] : store) {
            total += v;
            // The limit is the larger of same and the copies held at the start: a card that began
            // above same would just have to stay where it was.
            EXPECT_LE(v, std::max(c.same, c.before.count(k) ? c.before.at(k) : 0)) << c.name;
        }
        // Ties the returned number to the store: copies that were there before must survive the
        // draw.
        EXPECT_EQ(total, before + c.drawn) << c.name;
        for (const auto& [k, v] : c.after) {
            // get returns a pointer, so a card that isn't in the store fails the check instead of
            // being read.
            const int* got = store.get(k);
            EXPECT_TRUE(got && *got == v) << c.name << " " << k;
        }
    }
}

// Row 1 asks for 2 cards per group with 2 stars and two gems, row 2 for 1 card without stars, and
// row 3 for 1000 cards, enough to run into the limit on copies.
TEST_F(ConsoleBattleTest, BigBattleLineupsDrawFromTheThreeGroups) {
    UseBigBattleDesign({{"xsystem_gka_design",
                {{"gkaIndex", "guessAll", "guessH", "guessM", "avgCnt", "cardElements", "finish"},
                 {"1", "", "", "", "2", "2星#|星芒:红星芒1|紫星芒1", "1"},
                 {"2", "", "", "", "1", "|星芒:红星芒2", "1"},
                 {"3", "", "", "", "1000", "1星#", "1"}}}});
    console->GenXMangGka();
    EXPECT_EQ(console->ReportText(), "生成星芒关卡1->3\n");
    const auto lines = Lines(console->CopyText());
    // The loop below indexes three lines, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 3u) << console->CopyText();

    const size_t frontCount = CDesignCatalog::GetList("前排")->size();
    const size_t backCount = CDesignCatalog::GetList("后排")->size();
    const size_t magicCount = CDesignCatalog::GetList("魔法")->size();
    struct Expect {
        // asked is the number per group, not the total. gems is the tail of the line, expected to
        // come through unchanged from the design row.
        int asked, stars;
        std::string gems;
    };
    const Expect expects[] = {
        {2, 2, "|星芒:红星芒1|紫星芒1"}, {1, 0, "|星芒:红星芒2"}, {1000, 1, ""}};
    // The groups are the total asked, the front, back and magic cards drawn, and then the lineup
    // with its gems.
    const std::regex head("要:(\\d+)前:(\\d+)后:(\\d+)魔:(\\d+)#(.*)");
    for (size_t r = 0; r < 3; ++r) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[r], m, head)) << lines[r];
        const Expect& e = expects[r];
        auto n = [&m](int k) { return std::stoi(m[k].str()); };
        // The first number is what was asked over three groups, 6 for row 1, even when fewer cards
        // could be drawn.
        EXPECT_EQ(n(1), 3 * e.asked);
        // A group can give 5 copies of each of its ids. A group of 10 ids would give 50 when 1000
        // are asked, and 2 when 2 are asked.
        const auto capped = [&e](size_t ids) {
            return std::min<int>(e.asked, 5 * static_cast<int>(ids));
        };
        EXPECT_EQ(n(2), capped(frontCount)) << lines[r];
        EXPECT_EQ(n(3), capped(backCount)) << lines[r];
        EXPECT_EQ(n(4), capped(magicCount)) << lines[r];

        std::string body = m[5].str();
        // Checked before the subtraction below, which is unsigned and would wrap for a body
        // shorter than the gems.
        ASSERT_GE(body.size(), e.gems.size());
        EXPECT_EQ(body.substr(body.size() - e.gems.size()), e.gems) << lines[r];
        // The gems use the same bar as the cards, so they are cut off before the body is split
        // into card entries.
        body = body.substr(0, body.size() - e.gems.size());
        int copies = 0;
        for (const std::string& entry : CDataTableHelper::Split(body, '|')) {
            const auto f = CDataTableHelper::Split(entry, ',');
            ASSERT_EQ(f.size(), 4u) << entry;
            const auto did = CDataTableHelper::CardNameToCardDid(f[0]);
            ASSERT_TRUE(did) << entry;
            const auto card = CCardDesignData::GetData(*did);
            int hp = 0, atk = 0;
            // Calls the split again with the card's type and stars and compares the result, so the
            // split has to give the same answer for the same input. Cards of type "3" carry no
            // stars and stay at 0,0.
            if (card->Type != "3") CDataTable::SplitStar(card->Type, e.stars, hp, atk);
            EXPECT_EQ(f[1], std::to_string(hp)) << entry;
            EXPECT_EQ(f[2], std::to_string(atk)) << entry;
            EXPECT_LE(std::stoi(f[3]), 5) << entry;
            copies += std::stoi(f[3]);
        }
        // The copies listed must add up to the three counts in the head of the same line.
        EXPECT_EQ(copies, n(2) + n(3) + n(4)) << lines[r];
    }
}

TEST_F(ConsoleBattleTest, BigBattleLineupsNeedADesignRow) {
    UseBigBattleDesign({});
    // Both fields start with text, so an empty result shows that the command cleared them and not
    // just that it wrote nothing.
    console->SetReportText("old");
    console->SetCopyText("old");
    console->GenXMangGka();
    EXPECT_EQ(console->ReportText(), "");
    EXPECT_EQ(console->CopyText(), "");
}

// Three lineups make six ordered pairs and 60 battles, which is 20 for each of the three entries.
// With two lineups a score is out of 10.
TEST_F(ConsoleBattleTest, SyncVSScoresEveryOrderedPairInTenBattles) {
    const auto names = FrontCardNames();
    ASSERT_GE(names.size(), 2u);
    const std::vector<std::string> texts{names[0] + ",1,1", names[1] + ",2,2", names[0] + ",0,2"};
    // The 99 marks what the caller's lists held before, so the test can tell appending from
    // overwriting.
    std::vector<int> wins{99}, loses{99};
    console->SyncVS({4, 8, 9}, texts, &wins, &loses);
    ASSERT_EQ(wins.size(), 4u);
    ASSERT_EQ(loses.size(), 4u);
    EXPECT_EQ(wins[0], 99) << "appended after what the lists held";
    for (size_t p = 1; p < 4; ++p) EXPECT_EQ(wins[p] + loses[p], 20) << p;
    EXPECT_EQ(console->ReportText(), "") << "lists given: nothing written";

    // Without lists the scores go to the report, and the copy field receives the lineups, one per
    // line.
    console->SyncVS({4, 8}, {texts[0], texts[1]});
    const auto lines = Lines(console->ReportText());
    ASSERT_EQ(lines.size(), 4u) << console->ReportText();
    EXPECT_EQ(lines[0], "同步运算战斗模块(SyncVS):");
    EXPECT_EQ(lines[1], "得分:");
    EXPECT_TRUE(std::regex_match(lines[2], std::regex("\\[第4关\\]\\d+/10"))) << lines[2];
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("\\[第8关\\]\\d+/10"))) << lines[3];
    EXPECT_EQ(console->CopyText(), texts[0] + "\n" + texts[1] + "\n");
}

// The marked stage is 10 x n for system 2 and 15 x n for system 3. Around it the report covers
// distances of 5, 10 and 20 on both sides, leaving out stages below 1 or above the highest stage.
TEST_F(ConsoleBattleTest, MaterialComparisonCoversTheMainLineAroundTheFixedRatio) {
    UseStages({});
    struct Case {
        int system, n, zmax;
        std::vector<int> stages;
        int marked;
    };
    // For system 3 and n 4 the centre is 60, giving 40, 50, 55, 60, 65, 70 and 80. For system 2
    // and n 3 the limit of 32 drops 35, 40 and 50. With n 0 the centre is 0, which is no stage, so
    // no line is marked.
    const Case cases[] = {
        {3, 4, 80, {40, 50, 55, 60, 65, 70, 80}, 60},
        {2, 1, 80, {5, 10, 15, 20, 30}, 10},
        {2, 3, 32, {10, 20, 25, 30}, 30},
        {3, 0, 80, {5, 10, 20}, 0},
    };
    const int savedMax = CDataTable::ZMAXGKA_INDEX;
    for (const Case& c : cases) {
        CDataTable::ZMAXGKA_INDEX = c.zmax;
        console->SetReportText("old");
        console->SyncVSWithMaterial(c.system, c.n);
        const auto lines = Lines(console->ReportText());
        ASSERT_EQ(lines.size(), c.stages.size()) << console->ReportText();
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::string head = "vs 主线第" + std::to_string(c.stages[k]) + "关 ";
            EXPECT_EQ(lines[k].rfind(head, 0), 0u) << lines[k];
            // Each line ends in two counts of at most 10, with the asterisks present just on the
            // centre stage.
            const std::regex shape(".* (\\d+):(\\d+)( \\*\\*\\*\\*)?");
            std::smatch m;
            ASSERT_TRUE(std::regex_match(lines[k], m, shape)) << lines[k];
            EXPECT_LE(std::stoi(m[1].str()), 10);
            EXPECT_LE(std::stoi(m[2].str()), 10);
            EXPECT_EQ(m[3].matched, c.stages[k] == c.marked) << lines[k];
        }
    }
    CDataTable::ZMAXGKA_INDEX = savedMax;
}

// Checks what the console hands to a runner, not the battles themselves. For a list of stages the
// range counts positions, so three entries give 1 to 3 while the stage numbers travel in paramDQ.
TEST_F(ConsoleBattleTest, RunnersGetTheirRunFromTheConsole) {
    UseStages({{"jsystem_gka", Evolution({{"1", "a,0,1"}, {"2", "b,0,1"}, {"3", ""}})},
               {"tsystem_gka", Standard({{"1", "a,0,1"}, {"2", "b,0,1"}, {"3", "c,0,1"}})}});
    struct Case {
        const char* name;
        std::function<void(CSpeedDebugDialog&)> run;
        int start, end, system;
        const char* type;
        std::vector<int> list;
    };
    const std::vector<Case> cases = {
        {"range", [](auto& c) { c.RunBattleVS(3, 7, ""); }, 3, 7, 1, "", {}},
        {"single", [](auto& c) { c.RunBattleVS(12, 15, "single"); }, 12, 15, 1, "single", {}},
        {"deque",
         [](auto& c) {
             c.RunBattleVSWithDeque({5, 12, 30});
         },
         1,
         3,
         1,
         "deque",
         {5, 12, 30}},
        {"upgrade", [](auto& c) { c.RunBattleVSQ(1, 16, ""); }, 1, 16, 2, "", {}},
        // keys 1..3: the walk stops below the row count
        {"standard", [](auto& c) { c.RunBattleVST(); }, 1, 2, 88, "", {}},
        {"evolution, all", [](auto& c) { c.RunBattleVSTvsJ(0); }, 1, 2, 3, "tVSj", {}},
        {"evolution, one", [](auto& c) { c.RunBattleVSTvsJ(7); }, 7, 7, 3, "tVSj", {}},
    };
    for (const Case& c : cases) {
        // A runner from the case before would spoil the count of one. It sits on an object of its
        // own, so destroying that object leaves the console usable for the next case.
        for (auto* old : Children<CSpeedDebugDialog_SpeedVS>())
            platform::DestroyImmediate(&old->object());
        c.run(*console);
        const auto runners = Children<CSpeedDebugDialog_SpeedVS>();
        ASSERT_EQ(runners.size(), 1u) << c.name;
        const CSpeedDebugDialog_SpeedVS& r = *runners[0];
        EXPECT_EQ(r.batchVSStartI, c.start) << c.name;
        EXPECT_EQ(r.batchVSEndI, c.end) << c.name;
        EXPECT_EQ(r.systemIndex, c.system) << c.name;
        EXPECT_EQ(r.vsType, c.type) << c.name;
        EXPECT_EQ(r.paramDQ, c.list) << c.name;
    }
}

// Stage 3 has no lineup, so the range ends at 2 although stages 4 and 5 have one.
TEST_F(ConsoleBattleTest, StandardRangeEndsAtTheFirstGap) {
    UseStages(
        {{"tsystem_gka",
          Standard({{"1", "a,0,1"}, {"2", "b,0,1"}, {"3", ""}, {"4", "c,0,1"}, {"5", "d,0,1"}})},
         {"jsystem_gka", Evolution({{"1", ""}})}});
    CDebug::Capture log;
    console->RunBattleVST();
    EXPECT_TRUE(log.Contains("info: 第3关的cardElements为空"));
    EXPECT_TRUE(log.Contains("info: 读取tsystem_gka.xml关卡1=>2"));
    auto runners = Children<CSpeedDebugDialog_SpeedVS>();
    ASSERT_EQ(runners.size(), 1u);
    EXPECT_EQ(runners[0]->batchVSEndI, 2);

    // No evolution-material stage with a lineup: no runner.
    platform::DestroyImmediate(&runners[0]->object());
    console->RunBattleVSTvsJ(0);
    EXPECT_TRUE(Children<CSpeedDebugDialog_SpeedVS>().empty());
}

// The generator takes the standard stage from the first argument and uses system 88, as the
// standard runner does.
TEST_F(ConsoleBattleTest, GeneratorRunsAgainstTheGivenStandardStage) {
    console->RunBattleGenGka(6, 99);
    const auto gens = Children<CSpeedDebugDialog_SpeedVSStandaryGka>();
    ASSERT_EQ(gens.size(), 1u);
    EXPECT_EQ(gens[0]->standaryGka, 6);
    EXPECT_EQ(gens[0]->systemIndex, 88);
}

TEST_F(ConsoleBattleTest, UnusedExpandersFollowTheirItemShapes) {
    const auto* front = CDesignCatalog::GetList("前排");
    const auto* magic = CDesignCatalog::GetList("低级魔法");
    const auto* red1 = CDesignCatalog::GetList("红1");
    // The lists are dereferenced below, and an empty group would leave nothing to pick a name
    // from.
    ASSERT_TRUE(front && magic && red1 && !front->empty() && !magic->empty() && !red1->empty());
    // One helper serves cards and gems: it looks an id up in both tables and accepts either name.
    // An id unknown to a table counts there as an empty name.
    auto nameIn = [](const std::vector<std::string>& ids, const std::string& name) {
        for (const auto& id : ids)
            if (CDataTable::GetCardName(id).value_or("") == name ||
                CDataTable::GetXMangName(id).value_or("") == name)
                return true;
        return false;
    };
    // The category is replaced by the name of a member while the three numbers behind it stay as
    // they were.
    const std::string heroes = console->RunUtilReplaceHeroString("前排,1,2,3|前排,0,0,1");
    const auto items = CDataTableHelper::Split(heroes, '|');
    ASSERT_EQ(items.size(), 2u) << heroes;
    EXPECT_TRUE(std::regex_match(items[0], std::regex("[^,]+,1,2,3"))) << items[0];
    EXPECT_TRUE(nameIn(*front, items[0].substr(0, items[0].find(',')))) << items[0];

    // A magic item has just a category and a count. The result gets two zeros in the star places,
    // so it has the same four fields as a hero.
    const std::string magics = console->RunUtilReplaceMagicString("低级魔法,2");
    EXPECT_TRUE(std::regex_match(magics, std::regex("[^,|]+,0,0,2"))) << magics;
    EXPECT_TRUE(nameIn(*magic, magics.substr(0, magics.find(',')))) << magics;

    const std::string gems = console->RunUtilReplaceXMangString("红1,3|红1,1");
    EXPECT_TRUE(std::regex_match(gems, std::regex("[^,|]+,3\\|[^,|]+,1"))) << gems;
    EXPECT_TRUE(nameIn(*red1, gems.substr(0, gems.find(',')))) << gems;

    struct Bad {
        std::function<std::string()> run;
        const char* error;
    };
    // One bad item empties the whole result, even when the item before it was valid, as in
    // "低级魔法,1|x". The error quotes the full input for a malformed item but just the category for
    // an unknown one.
    const std::vector<Bad> bad = {
        {[this] { return console->RunUtilReplaceHeroString("前排,1,2"); }, "无效字段 前排,1,2"},
        {[this] { return console->RunUtilReplaceMagicString("低级魔法,1|x"); },
         "无效字段 低级魔法,1|x"},
        {[this] { return console->RunUtilReplaceXMangString("无此类,1"); }, "无效目录分类 无此类"},
    };
    for (const Bad& b : bad) {
        // A new capture per case keeps the message of one case from satisfying the next.
        CDebug::Capture log;
        EXPECT_EQ(b.run(), "");
        EXPECT_TRUE(log.Contains(b.error)) << log.Text();
    }
}

TEST_F(ConsoleBattleTest, VisibleBattleNeedsTwoStageNumbers) {
    // Nothing at all, one number, letters, and a dash without a second number: none of these may
    // create the battle object.
    for (const char* command : {"", "12", "a-b", "3-"}) {
        console->SetCommandText(command);
        console->GoVS();
        EXPECT_EQ(platform::Scene::Current().Find("CCardBattleA"), nullptr) << command;
    }
    console->SetCommandText("1-2");
    console->GoVS();
    platform::Object* battle = platform::Scene::Current().Find("CCardBattleA");
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(CCardBattle::GetInstance(), nullptr);
    EXPECT_FALSE(CCardBattle::GetInstance()->bDebugMode);
    // The battle leaves a scene object and a shared instance, and both are removed so the next
    // test starts without them.
    platform::DestroyImmediate(battle);
    CCardBattle::DestroyBattle();
}
