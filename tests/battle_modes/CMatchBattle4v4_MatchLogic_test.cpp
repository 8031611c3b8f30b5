/*
 * Checks how the four-against-four trial opponent is generated as text: a card string and a master
 * string, both scaled by the day's try count held in the reward manager. Card rows and catalogue
 * lists are put in place first, because the generator builds its name lists from them once and
 * then keeps them. Hero names are then drawn at random from those lists, and a scripted random
 * source lets the tests fix each draw and its range. The fixture swaps in its own reward manager
 * and clears the catalogue and the kept lists around each test.
 */
#include "battle_modes/CMatchBattle4v4_MatchLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/CMain.h"
#include "design_data/CDesignCatalog.h"
#include "platform/time/Calendar.h"
#include "player/CRewardManager.h"
#include "tests/battle_modes/BigBattleTestSupport.h"

namespace bigbattle_test {
namespace {

using Logic = CMatchBattle4v4_MatchLogic;

// A card row with its own name.
void PutNamedCard(const std::string& id, const std::string& type, const std::string& name) {
    // Catalogue lists hold card ids, and the generator works with names, so an id used in a list
    // needs a row here for its name to be found. The tests use type "1" for the front row, "2" for
    // the back row and "3" for magic.
    CCardDesignDataDetail row;
    row.CardId = id;
    row.Name = name;
    row.Type = type;
    row.Quality = "2";
    player_test::PutRow<CCardDesignData>(id, row);
}

// Gives each test a new reward manager, an empty catalogue and unbuilt name lists. A test must
// fill the catalogue before its first generator call, since that call fixes the lists.
class MatchLogicTest : public BigBattleTest {
protected:
    void SetUp() override {
        BigBattleTest::SetUp();
        // Name lists outlive a test because they are static. Without this reset, lists built from
        // an earlier test's catalogue would still be used.
        Logic::ResetForTests();
        CDesignCatalog::dict.clear();
        savedMgr_ = CMain::rewardMgr;
        CMain::rewardMgr = &mgr;
    }
    void TearDown() override {
        platform::Calendar::SetNowForTests(std::nullopt);
        // The global pointer refers to a member of this fixture, so it has to be put back before
        // the fixture is destroyed.
        CMain::rewardMgr = savedMgr_;
        CDesignCatalog::dict.clear();
        Logic::ResetForTests();
        BigBattleTest::TearDown();
    }

    // Catalogue lists of one name each: 剑士, 弓手 and the magic card 火球 at two levels.
    void OneNameLists() {
        PutNamedCard("1001", "1", "剑士");
        PutNamedCard("2001", "2", "弓手");
        PutNamedCard("3001", "3", "火球I");
        PutNamedCard("3002", "3", "火球II");
        Catalog("中高级前排", {"1001"});
        Catalog("中高级后排", {"2001"});
        Catalog("中高级魔法", {"3001", "3002"});
    }
    static void Catalog(const std::string& keyword, std::vector<std::string> ids) {
        // Replaces a list already stored under the keyword, which lets a test call OneNameLists
        // first and then swap a single list.
        CDesignCatalog::dict.insert_or_assign(keyword, std::move(ids));
    }

    CRewardManager mgr;

private:
    CRewardManager* savedMgr_ = nullptr;
};

// One row of the growth table: a try count and the two exact texts expected for it. Card levels
// equal the count up to 5. The master level is ten times the count, held between 1 and 99, so 0
// gives 1, 9 gives 90 and 12 gives 99.
struct TryCase {
    int count;  // tries made today
    const char* cards;
    const char* master;
};

TEST_F(MatchLogicTest, TheOpponentGrowsWithTheTriesOfTheDay) {
    // With one distinct name per list every random draw gives the same result, so exact texts can
    // be compared without a draw script.
    OneNameLists();
    const std::vector<TryCase> cases = {
        {0, "剑士,0,2|剑士,0,2|弓手,0,2|弓手,0,2", "1|1|1|1|1"},
        {1, "剑士,1,2|剑士,1,2|弓手,1,2|弓手,1,2|星芒:全血1,1|全攻1,1|魔法卡全+1,1",
         "10|10|10|10|10"},
        {3, "剑士,3,2|剑士,3,2|弓手,3,2|弓手,3,2|星芒:全血3,1|全攻3,1|魔法卡全+3,1",
         "30|30|30|30|30"},
        {5, "剑士,5,2|剑士,5,2|弓手,5,2|弓手,5,2|星芒:全血5,1|全攻5,1|魔法卡全+5,1",
         "50|50|50|50|50"},
        {9, "剑士,5,2|剑士,5,2|弓手,5,2|弓手,5,2|星芒:全血5,1|全攻5,1|魔法卡全+5,1",
         "90|90|90|90|90"},
        {12, "剑士,5,2|剑士,5,2|弓手,5,2|弓手,5,2|星芒:全血5,1|全攻5,1|魔法卡全+5,1",
         "99|99|99|99|99"},
    };
    for (const TryCase& c : cases) {
        SCOPED_TRACE(c.count);
        mgr.SetTodayRewardCount4v4(c.count);
        // Neither expected text is "unset", so an output that RunMatch failed to write would show
        // up.
        std::string cards = "unset", master = "unset";
        // The player's figures do not change the opponent.
        Logic::RunMatch(c.count, 99, 1, 50, 3, 5, 4, 2, cards, master);
        EXPECT_EQ(cards, c.cards);
        EXPECT_EQ(master, c.master);
    }
}

TEST_F(MatchLogicTest, ANewDayResetsOnlyThroughTheDailyCheckNotTheGenerator) {
    OneNameLists();
    mgr.SetLastRefreshRewardDay4v4({.year = 2026, .month = 3, .day = 9, .hour = 23});
    mgr.SetTodayRewardCount4v4(3);
    platform::Calendar::SetNowForTests(platform::DateTime{.year = 2026, .month = 3, .day = 10});
    std::string cards, master;
    // The first argument is 1 while the manager holds 3. The result of 30 shows that the level
    // comes from the manager's count and not from this argument.
    Logic::RunMatch(1, 1, 1, 1, 1, 0, 0, 0, cards, master);
    EXPECT_EQ(master, "30|30|30|30|30");  // yesterday's count: the generator never resets it
    EXPECT_EQ(mgr.GetTodayRewardCount4v4(), 3);
    // Returns true because the stored day, the 9th, differs from the current day, the 10th. It
    // also sets the count to zero, which brings the next opponent back to master level 1 and drops
    // the 星芒 part.
    EXPECT_TRUE(mgr.CheckRefreshRewardDay4v4());  // what the entrance does when it opens
    Logic::RunMatch(1, 1, 1, 1, 1, 0, 0, 0, cards, master);
    EXPECT_EQ(master, "1|1|1|1|1");
    EXPECT_EQ(cards, "剑士,0,2|剑士,0,2|弓手,0,2|弓手,0,2");
}

TEST_F(MatchLogicTest, FourHeroDrawsThenADiscardedMagicDraw) {
    PutNamedCard("1001", "1", "剑士");
    PutNamedCard("1002", "1", "狂战士");
    PutNamedCard("1003", "1", "圣骑士");
    PutNamedCard("2001", "2", "弓手");
    PutNamedCard("2002", "2", "牧师");
    PutNamedCard("3001", "3", "雷击III");
    PutNamedCard("3002", "3", "冰封V");
    Catalog("中高级前排", {"1001", "1002", "1003"});
    Catalog("中高级后排", {"2001", "2002"});
    Catalog("中高级魔法", {"3001", "3002"});
    {
        DrawScript script;
        // Scripted results are consumed in call order: two front-row draws, then two back-row
        // draws. Indexes 2 and 0 pick 圣骑士 and 剑士, and 1 twice picks 牧师 twice, so a name may
        // repeat. At count 0 there is no magic draw.
        script.Int(2).Int(0).Int(1).Int(1);
        EXPECT_EQ(Logic::NpcMasterCardGroupAndCardStrString(0),
                  "圣骑士,0,2|剑士,0,2|牧师,0,2|牧师,0,2");
        EXPECT_EQ(script.Calls(), "i[0,3)=2 i[0,3)=0 i[0,2)=1 i[0,2)=1");
    }
    {
        DrawScript script;
        // Above count 0 a fifth draw is made from the magic list. Its result appears nowhere in
        // the text, but it still uses up a random number, so removing it would shift later draws.
        script.Int(1).Int(1).Int(0).Int(1).Int(1);
        EXPECT_EQ(Logic::NpcMasterCardGroupAndCardStrString(4),
                  "狂战士,4,2|狂战士,4,2|弓手,4,2|牧师,4,2|星芒:全血4,1|全攻4,1|魔法卡全+4,1");
        EXPECT_EQ(script.Calls(), "i[0,3)=1 i[0,3)=1 i[0,2)=0 i[0,2)=1 i[0,2)=1");
    }
}

TEST_F(MatchLogicTest, NameListsFollowTheCatalogueOnceAndAreKept) {
    PutNamedCard("1001", "1", "剑士");
    PutNamedCard("1002", "1", "狂战士");
    PutNamedCard("2001", "2", "弓手");
    PutNamedCard("3001", "3", "雷击I");
    PutNamedCard("3002", "3", "雷击II");
    PutNamedCard("3003", "3", "火墙");  // no Roman level: left out
    PutNamedCard("3004", "3", "VIVI");  // both letters go
    Catalog("中高级前排", {"1002", "1001", "1002"});
    Catalog("中高级后排", {"2001"});
    Catalog("中高级魔法", {"3001", "3003", "3002", "3004"});
    Logic::InitNameLists();
    // Catalogue order and duplicates are kept, so a card listed twice is twice as likely to be
    // drawn.
    EXPECT_EQ(Logic::meleeNames, (std::vector<std::string>{"狂战士", "剑士", "狂战士"}));
    EXPECT_EQ(Logic::rangeNames, std::vector<std::string>{"弓手"});
    // Two levels of one spell give two equal entries, and a name made only of numeral letters
    // stays in the list as an empty string.
    EXPECT_EQ(Logic::magicNames, (std::vector<std::string>{"雷击", "雷击", ""}));
    // A later catalogue is not seen.
    Catalog("中高级前排", {"1001"});
    // The lists are already filled, so this call leaves them alone and the front row still has
    // three names. Only the reset below makes the new catalogue visible.
    Logic::InitNameLists();
    EXPECT_EQ(Logic::meleeNames.size(), 3u);
    Logic::ResetForTests();
    Logic::InitNameLists();
    EXPECT_EQ(Logic::meleeNames, std::vector<std::string>{"剑士"});
}

TEST_F(MatchLogicTest, MissingListsAreLoggedAndGiveAnEmptySide) {
    // Three situations at once: a filled front row, a back row that is present but empty, and a
    // magic keyword with no entry. An empty hero row yields an empty string, not a partial side.
    PutNamedCard("1001", "1", "剑士");
    Catalog("中高级前排", {"1001"});
    Catalog("中高级后排", {});
    DrawScript script;  // nothing is drawn
    EXPECT_EQ(Logic::NpcMasterCardGroupAndCardStrString(2), "");
    EXPECT_TRUE(log().Contains("中高级魔法"));
    EXPECT_TRUE(log().Contains("error: 试炼对手：前排或后排名单为空"));
    // An empty list returns before any draw, so no random call is made with an empty range.
    EXPECT_EQ(Logic::RandNameInNameList({}), "");
    EXPECT_TRUE(script.calls.empty());
}

TEST_F(MatchLogicTest, AnEmptyMagicListSkipsOnlyTheMagicDraw) {
    OneNameLists();
    Catalog("中高级魔法", {"1001"});  // no name with a Roman level
    DrawScript script;
    script.Int(0).Int(0).Int(0).Int(0);
    EXPECT_EQ(Logic::NpcMasterCardGroupAndCardStrString(2),
              "剑士,2,2|剑士,2,2|弓手,2,2|弓手,2,2|星芒:全血2,1|全攻2,1|魔法卡全+2,1");
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.calls.size(), 4u);
}

TEST_F(MatchLogicTest, TheTextsGoThroughTheLogGate) {
    OneNameLists();
    const std::string text = "剑士,0,2|剑士,0,2|弓手,0,2|弓手,0,2";
    {
        CDebug::Capture capture;
        EXPECT_EQ(Logic::NpcMasterCardGroupAndCardStrString(0), text);
        // The text is logged twice, once after the heroes and once when complete. At count 0
        // nothing is added between the two, so both lines are equal.
        EXPECT_EQ(capture.Text(), "info: " + text + "\ninfo: " + text + "\n");
    }
    {
        CDebug::Capture capture;
        Logic::NpcMasterCardGroupAndCardStrString(1);
        EXPECT_EQ(capture.Count(), 2);
        // The line break directly after the last hero shows that the first message is written
        // before the 星芒 part is appended.
        EXPECT_TRUE(capture.Contains("info: 剑士,1,2|剑士,1,2|弓手,1,2|弓手,1,2\n"));
        EXPECT_TRUE(capture.Contains("弓手,1,2|星芒:全血1,1|全攻1,1|魔法卡全+1,1\n"));
    }
    // Level 0 silences both info messages.
    CMain::logLevel = 0;
    CDebug::Capture capture;
    Logic::NpcMasterCardGroupAndCardStrString(1);
    EXPECT_EQ(capture.Text(), "");
}

// Uses no fixture, since these helpers work on their arguments alone and need neither catalogue
// nor reward manager.
TEST(CMatchBattle4v4_MatchLogicNames, MagicNamesAndNumerals) {
    const std::vector<std::pair<const char*, bool>> valid = {{"雷击IV", true}, {"雷击V", true},
                                                             {"雷击I", true},  {"火墙", false},
                                                             {"", false},      {"iv", false}};
    for (const auto& [name, ok] : valid) EXPECT_EQ(Logic::IsValidMagicName(name), ok) << name;
    // Numeral letters are removed wherever they stand, not just at the end: "IVI冰V" becomes "冰". A
    // name without them comes back unchanged.
    const std::vector<std::pair<const char*, const char*>> bases = {
        {"雷击IV", "雷击"}, {"雷击III", "雷击"}, {"IVI冰V", "冰"}, {"火墙", "火墙"}};
    for (const auto& [name, base] : bases) EXPECT_EQ(Logic::PickMagicLevel(name), base) << name;
    // Only levels 1 to 5 have a numeral; anything outside that range gives an empty string.
    const std::vector<std::pair<int, const char*>> numerals = {
        {0, ""}, {1, "I"}, {2, "II"}, {3, "III"}, {4, "IV"}, {5, "V"}, {6, ""}, {-1, ""}};
    for (const auto& [lv, roma] : numerals) EXPECT_EQ(Logic::LevelToRoma(lv), roma) << lv;
    // Takes the level itself, not the try count, and clamps it to 1 through 99 before repeating it
    // five times.
    const std::vector<std::pair<int, const char*>> masters = {
        {-5, "1|1|1|1|1"},      {0, "1|1|1|1|1"},       {1, "1|1|1|1|1"},
        {42, "42|42|42|42|42"}, {99, "99|99|99|99|99"}, {100, "99|99|99|99|99"}};
    for (const auto& [lv, text] : masters) {
        EXPECT_EQ(Logic::NpcMasterMasterString(lv), text) << lv;
    }
}

}  // namespace
}  // namespace bigbattle_test
