/*
 * Checks the summoner's five attributes and the spending that raises them, against small design
 * tables built in memory. A value is the init row's number plus the upgrade row for that
 * attribute's current level, while a raise is paid from the spend row of the level being left. The
 * fixture fills the three tables before each test, and the tests then go either through the
 * player, whose manager owns the record and the save flag, or through a standalone record or enemy
 * element that reads the same tables.
 */
#include "player/CCardMasterMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CDebug.h"
#include "tests/player/PlayerTestSupport.h"

namespace player_test {
namespace {

class CCardMasterMgrTest : public PlayerTest {
protected:
    // The base SetUp runs first because the rows below are added on top of the state it prepares.
    // All values are stored as text, the form in which the tables hold them.
    void SetUp() override {
        PlayerTest::SetUp();
        // Arguments after the id are HP, energy, recovery, attack and defence, so a level-1
        // summoner has 1000 + 10 = 1010 HP.
        PutInit("1", "1000", "5", "2.5", "30", "4");
        // Level n adds n * 10 HP, n energy, 0.5 recovery, n * 2 attack and n defence.
        for (int level = 1; level <= 99; ++level) {
            CCardMasterUpgradeAttrDesignDataDetail up;
            up.level = std::to_string(level);
            up.hp = std::to_string(level * 10);
            up.engry = std::to_string(level);
            up.engryRecover = "0.5";
            up.atk = std::to_string(level * 2);
            up.def = std::to_string(level);
            PutRow<CCardMasterUpgradeAttrDesignData>(up.level, up);
        }
        // Raising from level n costs n diamonds, 2n exp, 100n gold, n vitality and n soul
        // stones; the table has rows 1 to 98 only.
        for (int level = 1; level <= 98; ++level) {
            CCardMasterUpgradeSpendDesignDataDetail cost;
            cost.level = std::to_string(level);
            cost.diamond = std::to_string(level);
            cost.exp = std::to_string(level * 2);
            cost.gold = std::to_string(level * 100);
            cost.vitStone = std::to_string(level);
            cost.soulStone = std::to_string(level);
            PutRow<CCardMasterUpgradeSpendDesignData>(cost.level, cost);
        }
    }
    // The id is used twice, as the row's index and as its table key, so it stays a const reference
    // while the other texts are moved into the row.
    static void PutInit(const std::string& id, std::string hp, std::string engry,
                        std::string engryRecover, std::string atk, std::string def) {
        CCardMasterInitDesignDataDetail row;
        row.index = id;
        row.hp = std::move(hp);
        row.engry = std::move(engry);
        row.engryRecover = std::move(engryRecover);
        row.atk = std::move(atk);
        row.def = std::move(def);
        PutRow<CCardMasterInitDesignData>(id, row);
    }
    // Sets the balances rather than adding to them, so a second call also undoes whatever was
    // spent in between.
    void GiveEverything(int amount) {
        CPlayerData* p = Player();
        p->SetGold(amount);
        p->SetDiamond(amount);
        p->SetVitStone(amount);
        p->SetSoulStone(amount);
        p->SetMasterExp(amount);
    }
    // Returns a reference, so clearing isSaveData through it changes the player's own manager.
    CCardMasterMgr& Masters() { return Player()->GetCardMasterMgr(); }
};

TEST_F(CCardMasterMgrTest, ANewSummonerHasLevelOneEverywhere) {
    EXPECT_EQ(Player()->GetCardMasterData(), nullptr);
    // Cleared first, so that the true value seen below can come only from AddCardMaster.
    Masters().isSaveData = false;
    EXPECT_TRUE(Masters().AddCardMaster());
    EXPECT_TRUE(Masters().isSaveData);
    CCardMasterData* m = Player()->GetCardMasterData();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->cardMasterDId, "1");
    // Attribute ids run 1 HP, 2 attack, 3 defence, 4 energy, 5 recovery. At level 1 attack is 30 +
    // 2 = 32 and recovery 2.5 + 0.5 = 3. The neighbours 0 and 6 answer value 0 and level -1
    // instead of failing.
    struct Case {
        int attr;
        double value, up;
    } cases[] = {{1, 1010, 10}, {2, 32, 2}, {3, 5, 1}, {4, 6, 1},
                 {5, 3.0, 0.5}, {6, 0, 0},  {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(m->GetUpLevelByAttrId(c.attr), c.attr >= 1 && c.attr <= 5 ? 1 : -1) << c.attr;
        EXPECT_DOUBLE_EQ(m->GetValueByAttrId(c.attr), c.value) << c.attr;
        EXPECT_DOUBLE_EQ(m->GetUpValueByAttrId(c.attr), c.up) << c.attr;
    }
    EXPECT_EQ(m->initHP(), "1000");
    EXPECT_EQ(m->initEngryRecover(), "2.5");
    // Adding again keeps the record.
    m->upAtkLevel = 5;
    Masters().AddCardMaster();
    EXPECT_EQ(Player()->GetCardMasterData()->upAtkLevel, 5);
}

TEST_F(CCardMasterMgrTest, UpgradeValuesStopOutsideTheTable) {
    CCardMasterData m("1");
    // Levels 1 to 99 have a row: level 50 gives 1000 + 500 = 1500. Levels 0, 100 and -3 have none,
    // so the upgrade part counts as 0 and the init value 1000 remains.
    struct Case {
        int level;
        double hp;
    } cases[] = {{0, 1000}, {1, 1010}, {50, 1500}, {99, 1990}, {100, 1000}, {-3, 1000}};
    for (const auto& c : cases) {
        m.upHPLevel = c.level;
        EXPECT_DOUBLE_EQ(m.GetHP(), c.hp) << c.level;
    }
    // A gap inside the range behaves like a level beyond it: defence at level 7 falls back to the
    // init value 4.
    CCardMasterUpgradeAttrDesignData::arrayDesignData.erase("7");
    m.upDefLevel = 7;
    EXPECT_DOUBLE_EQ(m.GetDef(), 4);
    m.SetUpLevelByAttrId(3, 8);
    EXPECT_EQ(m.upDefLevel, 8);
    // Setting an unknown attribute id is ignored, and reading it still answers -1.
    m.SetUpLevelByAttrId(9, 8);
    EXPECT_EQ(m.GetUpLevelByAttrId(9), -1);
}

TEST_F(CCardMasterMgrTest, ASummonerWithoutItsRowCannotBeComputed) {
    // The capture has to exist before the lookup that logs the missing row.
    CDebug::Capture log;
    CCardMasterData m("7");
    EXPECT_EQ(m.GetConfig(), nullptr);
    EXPECT_TRUE(log.Contains("error: cardmaster:7 config not exist"));
    EXPECT_EQ(m.initAtk(), "");
    // The missing row leaves an empty text, and turning that into a number throws.
    // CCardMasterElement differs: it takes a missing init row as 0.
    EXPECT_THROW(m.GetAtk(), std::invalid_argument);
}

// Attack starts at level 1, so the first raise pays row 1: 1 diamond, 2 exp, 100 gold and 1 of
// both stones.
TEST_F(CCardMasterMgrTest, UpgradingSpendsTheCostOfTheLevel) {
    Masters().AddCardMaster();
    GiveEverything(1000);
    Masters().isSaveData = false;
    ASSERT_TRUE(Player()->IsCanUpgradeMaster(2));
    ASSERT_TRUE(Player()->UpgradeMaster(2));
    EXPECT_EQ(Player()->GetCardMasterData()->upAtkLevel, 2);
    EXPECT_TRUE(Masters().isSaveData);
    EXPECT_EQ(Player()->GetDiamond(), 999);
    EXPECT_EQ(Player()->GetMasterExp(), 998);
    EXPECT_EQ(Player()->GetGold(), 900);
    EXPECT_EQ(Player()->GetVitStone(), 999);
    EXPECT_EQ(Player()->GetSoulStone(), 999);
    // The next raise costs the level-2 row.
    ASSERT_TRUE(Player()->UpgradeMaster(2));
    // Row 2 costs 200 gold, so 900 becomes 700. Attack is then at level 3, which gives 30 + 3 * 2
    // = 36.
    EXPECT_EQ(Player()->GetGold(), 700);
    EXPECT_DOUBLE_EQ(Player()->GetCardMasterData()->GetAtk(), 36);
}

TEST_F(CCardMasterMgrTest, UpgradeRefusals) {
    // No summoner.
    GiveEverything(100000);
    EXPECT_FALSE(Player()->IsCanUpgradeMaster(1));
    EXPECT_FALSE(Player()->UpgradeMaster(1));
    Masters().AddCardMaster();
    // Ids outside 1 to 5.
    EXPECT_FALSE(Player()->IsCanUpgradeMaster(0));
    EXPECT_FALSE(Player()->IsCanUpgradeMaster(6));
    // Level 98 raises to 99 and no further.
    Player()->GetCardMasterData()->upHPLevel = 98;
    // Row 98 costs 9800 gold and 196 exp, well within the 100000 of each balance, so the refusal
    // after it is not about money.
    EXPECT_TRUE(Player()->UpgradeMaster(1));
    EXPECT_EQ(Player()->GetCardMasterData()->upHPLevel, 99);
    EXPECT_FALSE(Player()->IsCanUpgradeMaster(1));
    // A level without a spend row.
    CCardMasterUpgradeSpendDesignData::arrayDesignData.erase("3");
    Player()->GetCardMasterData()->upDefLevel = 3;
    EXPECT_FALSE(Player()->IsCanUpgradeMaster(3));

    // One short of any one currency: refused and nothing spent.
    using P = CPlayerData;
    // Energy at level 5 costs 5 diamonds, 10 exp, 500 gold and 5 of both stones. Each entry lowers
    // one balance to one below its price.
    struct Short {
        const char* name;
        std::function<void(P*)> make;
    } shorts[] = {
        {"diamond", [](P* p) { p->SetDiamond(4); }},
        {"gold", [](P* p) { p->SetGold(499); }},
        {"vitStone", [](P* p) { p->SetVitStone(4); }},
        {"soulStone", [](P* p) { p->SetSoulStone(4); }},
        {"exp", [](P* p) { p->SetMasterExp(9); }},
    };
    Player()->GetCardMasterData()->upEnergyLevel = 5;
    for (const auto& s : shorts) {
        // Refilled in each round so that a single currency is short at a time.
        GiveEverything(100000);
        s.make(Player());
        // A copy taken before the attempt; comparing the whole record afterwards shows that no
        // other currency was taken before the short one was noticed.
        CCharData before = Player()->GetCharData();
        EXPECT_FALSE(Player()->IsCanUpgradeMaster(4)) << s.name;
        EXPECT_FALSE(Player()->UpgradeMaster(4)) << s.name;
        EXPECT_EQ(Player()->GetCharData(), before) << s.name;
        EXPECT_EQ(Player()->GetCardMasterData()->upEnergyLevel, 5) << s.name;
    }
}

TEST_F(CCardMasterMgrTest, EnemySummonerValues) {
    // The levels are given in the order HP, energy, recovery, attack, defence. Energy is 5 + 2 = 7
    // and attack 30 + 4 * 2 = 38.
    CCardMasterElement enemy(0, 2, 3, 4, 5);
    EXPECT_DOUBLE_EQ(enemy.GetHP(), 1000);  // no table row "0": the init value alone
    EXPECT_DOUBLE_EQ(enemy.GetEnergy(), 7);
    EXPECT_DOUBLE_EQ(enemy.GetEnergyRecover(), 3);
    EXPECT_DOUBLE_EQ(enemy.GetAtk(), 38);
    EXPECT_DOUBLE_EQ(enemy.GetDef(), 9);
    // Without init row "1" the init value is 0.
    CCardMasterInitDesignData::Reset();
    // The same object answers differently after the reset, so the init value is looked up at the
    // call and not kept from construction.
    EXPECT_DOUBLE_EQ(enemy.GetAtk(), 8);
}

}  // namespace
}  // namespace player_test
