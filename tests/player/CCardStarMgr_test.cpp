/*
 * Exercises star gems: which cards they act on, what a set of placed gems adds up to, and how gems
 * are owned, placed, broken down, exchanged and saved. The static queries take a slot list, built
 * here by Array, while calls on the player use its own stacks and slots. Those are separate
 * records: placing a gem leaves its stack count alone, and placed copies are subtracted only where
 * free ones matter. Effects are read from design rows, so the rows go in first.
 */
#include "player/CCardStarMgr.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "design_data/CCardRewardData.h"
#include "player/CCardRewardMgr.h"
#include "tests/player/PlayerTestSupport.h"

namespace player_test {
namespace {

class CCardStarMgrTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        PutCard({.id = "1001", .type = "1", .catalog = "战士"});
        PutCard({.id = "1002", .type = "1", .catalog = "法师"});
        PutCard({.id = "2001", .type = "2", .catalog = "战士"});
        PutCard({.id = "3001", .type = "3", .skill1 = {"火球"}});
        PutCard({.id = "3002", .type = "3", .skill1 = {"治疗"}});
        // The skill named in skill1 decides how a magic card counts: 3001 leads to normal_dmg and
        // 3002 to heal, and attr_magic has a separate value for each.
        PutSkill({.name = "火球", .damageType = "normal_dmg"});
        PutSkill({.name = "治疗", .damageType = "heal"});
    }
    CCardStarMgr& Stars() { return Player()->GetCardStarMgr(); }
    // An enemy-style array: slots from 0, one record of count 1 each.
    static CCardStarMgr::SlotList Array(const std::vector<std::string>& ids) {
        CCardStarMgr::SlotList slots;
        int slot = 0;
        for (const auto& id : ids) {
            CCardStarData star(id);
            star.count = 1;
            slots.insert_or_assign(slot++, star);
        }
        return slots;
    }
};

TEST_F(CCardStarMgrTest, WhichCardsAStarGemActsOn) {
    PutStar({.id = "10001", .target = "前排"});
    PutStar({.id = "10002", .target = "后排"});
    PutStar({.id = "10003", .target = "魔法卡"});
    PutStar({.id = "10004", .target = "召唤师"});
    // With withCard set, the target is the card id behind the prefix card. With withJob set, as in
    // the next row, it is compared with the card's catalog, so 1001 and 2001 both match 战士
    // although their types differ.
    PutStar({.id = "10005", .target = "card1002", .withCard = "y"});
    PutStar({.id = "10006", .target = "战士", .withJob = "Y"});
    PutStar({.id = "10007", .target = ""});
    PutStar({.id = "10008", .target = "", .strengthen = "3"});
    PutStar({.id = "10009", .target = "前排", .strengthen = "2"});
    struct Case {
        std::string star;
        std::string card;
        int upLevel;
        bool acts;
    };
    // Target and threshold must both hold. 10009 wants a front card at level 2: 1001 fails at 1
    // and passes at 5, while 2001 fails even at 5. The threshold is inclusive, as 10008 acts at
    // exactly 3. An empty target takes any card tried that has a row, and 召唤师 takes none of them.
    const Case cases[] = {
        {"10001", "1001", 0, true},  {"10001", "2001", 0, false}, {"10001", "3001", 0, false},
        {"10002", "2001", 0, true},  {"10002", "1001", 0, false}, {"10003", "3001", 0, true},
        {"10003", "1001", 0, false}, {"10004", "1001", 0, false}, {"10004", "3001", 5, false},
        {"10005", "1002", 0, true},  {"10005", "1001", 0, false}, {"10006", "1001", 0, true},
        {"10006", "2001", 0, true},  {"10006", "1002", 0, false}, {"10007", "1001", 0, true},
        {"10007", "3002", 0, true},  {"10008", "2001", 2, false}, {"10008", "2001", 3, true},
        {"10009", "1001", 1, false}, {"10009", "1001", 5, true},  {"10009", "2001", 5, false},
        {"10007", "9999", 0, false},  // no card row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCardStarMgr::IsCardStarEffectTarget(CCardStarData(c.star), c.card, c.upLevel),
                  c.acts)
            << c.star << " on " << c.card << " at " << c.upLevel;
    }
}

TEST_F(CCardStarMgrTest, AttributeSumsFollowTheEffectTypes) {
    PutStar({.id = "10001", .target = "前排", .effect = "attr_atk", .p1 = "30"});
    // One gem carries two values, hp in p1 and attack in p2, and both wait for level 3: 2001 has 7
    // hp at level 2 and 7 + 100 = 107 at level 3.
    PutStar({.id = "10002",
             .target = "后排",
             .effect = "attr_hp_atk",
             .p1 = "100",
             .p2 = "20",
             .strengthen = "3"});
    PutStar({.id = "10003", .effect = "attr_hp", .p1 = "7"});
    // This adds attack to magic cards only, so neither hero's sum includes 11 or 13. p3 stays out
    // of all four sums and feeds a behaviour instead.
    PutStar({.id = "10004", .effect = "attr_magic", .p1 = "11", .p2 = "13", .p3 = "10"});
    PutStar({.id = "10005", .effect = "attr_crit", .p1 = "4"});
    PutStar({.id = "10006", .effect = "attr_dodge", .p1 = "6"});
    PutStar({.id = "10007", .effect = "attr_crit", .p1 = "5"});
    PutStar({.id = "10008", .effect = "attr_atk", .p1 = ""});  // unset: skipped
    auto slots = Array({"10001", "10002", "10003", "10004", "10005", "10006", "10007", "10008"});
    struct Case {
        std::string card;
        int upLevel;
        int atk, hp, crit, dodge;
    };
    const Case cases[] = {
        {"1001", 0, 30, 7, 9, 6},    // front hero: attr_atk, attr_hp
        {"2001", 2, 0, 7, 9, 6},     // back hero below the threshold
        {"2001", 3, 20, 107, 9, 6},  // back hero at the threshold
        {"3001", 0, 11, 7, 9, 6},    // attacking magic card: Param1
        {"3002", 0, 13, 7, 9, 6},    // healing magic card: Param2
        {"9999", 0, 0, 0, 0, 0},     // no card row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCardStarMgr::GetCardStarAtk(c.card, c.upLevel, slots), c.atk) << c.card;
        EXPECT_EQ(CCardStarMgr::GetCardStarHP(c.card, c.upLevel, slots), c.hp) << c.card;
        EXPECT_EQ(CCardStarMgr::GetCardStarCrit(c.card, c.upLevel, slots), c.crit) << c.card;
        EXPECT_EQ(CCardStarMgr::GetCardStarDodge(c.card, c.upLevel, slots), c.dodge) << c.card;
    }
}

TEST_F(CCardStarMgrTest, BehavioursSkillsAndTheSummonerList) {
    // Gems with the same p1 merge into one entry, with p2 and p3 summed separately: burn gets 1 +
    // 2 = 3 and 0 + 5 = 5.
    PutStar({.id = "10001", .effect = "skill_param", .p1 = "burn", .p2 = "1", .p3 = "0"});
    PutStar({.id = "10002", .effect = "skill_param", .p1 = "burn", .p2 = "2", .p3 = "5"});
    PutStar({.id = "10003", .effect = "skill_param", .p1 = "hero_add_dmg_reduce", .p2 = "5"});
    // The p3 of attr_magic is added to the hero_add_dmg_reduce entry, which therefore reads 5 + 10
    // = 15 although its own skill_param gem gives just 5.
    PutStar({.id = "10004", .effect = "attr_magic", .p3 = "10"});
    PutStar({.id = "10005", .effect = "skill_param", .p1 = "odd", .p2 = "x", .p3 = "2"});
    PutStar({.id = "10006", .effect = "battle_skill", .p1 = "重击", .p2 = "2"});
    PutStar({.id = "10007", .target = "召唤师", .effect = "battle_skill", .p1 = "怒吼", .p2 = "1"});
    PutStar({.id = "10008", .target = "召唤师", .effect = "attr_atk", .p1 = "9"});
    auto slots = Array({"10001", "10002", "10003", "10004", "10005", "10006", "10007", "10008"});

    auto behaviours = CCardStarMgr::GetCardStarBehaverList("1001", 0, slots);
    ASSERT_EQ(behaviours.size(), 3u);
    EXPECT_EQ(behaviours.at("burn"), (std::array<int, 3>{3, 5, 0}));
    EXPECT_EQ(behaviours.at("hero_add_dmg_reduce"), (std::array<int, 3>{15, 0, 0}));
    EXPECT_EQ(behaviours.at("odd"), (std::array<int, 3>{0, 2, 0}));  // not a number: 0
    EXPECT_EQ(CCardStarMgr::GetCardStarBuffList("1001", 0, slots),
              (CCardStarMgr::BuffList{{"重击", "2"}}));
    EXPECT_EQ(CCardStarMgr::GetCardStarMasterBuffList(slots),
              (CCardStarMgr::BuffList{{"怒吼", "1"}}));
    EXPECT_TRUE(CCardStarMgr::GetCardStarBehaverList("9999", 0, slots).empty());
    EXPECT_TRUE(CCardStarMgr::GetCardStarBuffList("9999", 0, slots).empty());
}

TEST_F(CCardStarMgrTest, OwnArrayFeedsCardValuesSpeedAndRewardBonus) {
    PutStar({.id = "10001", .type = "1", .target = "前排", .effect = "attr_atk", .p1 = "30"});
    PutStar({.id = "10002", .type = "2", .effect = "battle_speed", .p1 = "1.5"});
    PutStar({.id = "10003", .type = "3", .effect = "battle_reward", .p1 = "20"});
    PutStar({.id = "10004", .type = "4", .effect = "battle_speed", .p1 = "3"});
    EXPECT_EQ(Player()->GetCardStarBattleSpeed(), 1.0);
    EXPECT_EQ(Player()->GetCardStarBattleRewardPercent(), 0);
    // No AddCardStar comes before this: placing does not ask for an owned copy.
    ASSERT_TRUE(Player()->EquipCardStar("10001", 0));
    ASSERT_TRUE(Player()->EquipCardStar("10002", 1));
    ASSERT_TRUE(Player()->EquipCardStar("10003", 2));
    ASSERT_TRUE(Player()->EquipCardStar("10004", 3));
    // Speeds are neither added up nor compared: 1.5 holds although 10004 offers 3.
    EXPECT_EQ(Player()->GetCardStarBattleSpeed(), 1.5);  // the first one placed
    EXPECT_EQ(Player()->GetCardStarBattleRewardPercent(), 20);
    EXPECT_EQ(Player()->GetCardStarAtk("1001", 0), 30);
    EXPECT_EQ(Player()->GetCardStarAtk("2001", 0), 0);
    // The card object is given only an id and a level, so its bonus has to come from the current
    // player's slots.
    CCardData card("1001", 0);
    EXPECT_EQ(card.extAtk(), 30);
}

TEST_F(CCardStarMgrTest, AParameterThatIsNoIntegerEndsTheQuery) {
    // The whole text must be a number; a plain std::stoi would stop at the x and return 3. An
    // unset value is skipped and a bad one in skill_param counts as 0, but here the exception
    // reaches the caller.
    PutStar({.id = "10001", .effect = "attr_atk", .p1 = "3x"});
    EXPECT_THROW(CCardStarMgr::GetCardStarAtk("1001", 0, Array({"10001"})), std::invalid_argument);
}

TEST_F(CCardStarMgrTest, OneStarGemPerTypeInSixSlots) {
    // Id 10000 + t has type t, so there is one type more than there are slots.
    for (int t = 1; t <= 7; ++t)
        PutStar({.id = std::to_string(10000 + t), .type = std::to_string(t)});
    PutStar({.id = "10012", .type = "2"});
    Player()->AddCardStar("10002");
    Player()->AddCardStar("10012");
    ASSERT_TRUE(Player()->EquipCardStar("10002", 3));
    EXPECT_FALSE(Player()->IsCanEquipCardStar("10012"));
    // -1 tells that a gem of this type is already placed; further down, -2 tells that the slots
    // are full.
    EXPECT_EQ(Player()->CheckEquipCardStar("10012"), -1);
    // 10005 is not owned yet and still passes: this check looks at the types and slots in use,
    // while IsAnyCardStarCanEquip goes through the owned stacks.
    EXPECT_TRUE(Player()->IsCanEquipCardStar("10005"));
    EXPECT_EQ(Player()->CheckEquipCardStar("10005"), 0);
    EXPECT_FALSE(Player()->IsAnyCardStarCanEquip());  // both owned gems are of Type 2
    Player()->AddCardStar("10005");
    EXPECT_TRUE(Player()->IsAnyCardStarCanEquip());

    EXPECT_FALSE(Player()->EquipCardStar("10005", 3));  // occupied slot
    EXPECT_EQ(Player()->GetSlotCardStar(3)->cardStarDId, "10002");
    int slot = 0;
    // Slot 3 is held by 10002, so the counter jumps over it: types 1, 3 and 4 go to slots 0 to 2,
    // types 5 and 6 to slots 4 and 5.
    for (int t : {1, 3, 4, 5, 6}) {
        if (slot == 3) ++slot;
        ASSERT_TRUE(Player()->EquipCardStar(std::to_string(10000 + t), slot++));
    }
    EXPECT_EQ(Player()->GetCardStarSlotList().size(), 6u);
    // Type 7 is not placed anywhere, so this refusal can only come from the full array.
    EXPECT_EQ(Player()->CheckEquipCardStar("10007"), -2);
    EXPECT_FALSE(Player()->IsCanEquipCardStar("10007"));
    EXPECT_FALSE(Player()->IsAnyCardStarCanEquip());
    EXPECT_EQ(Player()->GetSlotCardStarCountByType("2"), 1);

    // Lowered by hand to show that emptying a slot that holds nothing raises no flag, while a real
    // removal does.
    Stars().isSaveData = false;
    EXPECT_FALSE(Player()->UnEquipCardStar(9));
    EXPECT_FALSE(Stars().isSaveData);
    EXPECT_TRUE(Player()->UnEquipCardStar(3));
    EXPECT_TRUE(Stars().isSaveData);
    EXPECT_EQ(Player()->GetSlotCardStar(3), nullptr);
    EXPECT_TRUE(Player()->IsCanEquipCardStar("10012"));

    CDebug::Capture log;
    EXPECT_FALSE(Player()->EquipCardStar("99999", 3));
    EXPECT_FALSE(Player()->IsCanEquipCardStar("99999"));
    EXPECT_TRUE(log.Contains("EquipCardStar fail, cardStarDId:99999"));
}

TEST_F(CCardStarMgrTest, StacksCountCopiesInAndOutOfTheArray) {
    PutStar({.id = "10001"});
    PutStar({.id = "10002", .type = "2"});
    CDebug::Capture log;
    EXPECT_FALSE(Player()->AddCardStar("99999"));
    EXPECT_TRUE(log.Contains("AddCardStar fail, cardStarDId:99999"));
    EXPECT_EQ(Player()->GetAllCardStarCount(), 0);
    Player()->AddCardStar("10001", 3);
    Player()->AddCardStar("10002");
    Player()->EquipCardStar("10001", 0);
    Player()->EquipCardStar("10002", 1);
    EXPECT_EQ(Player()->GetCardStarCount("10001"), 3);  // placing takes nothing away
    EXPECT_EQ(Player()->GetAllCardStarCount(), 4);
    // Free copies are the stack minus what is placed: 10001 has 3 - 1 = 2, while 10002 has 1 - 1 =
    // 0 and drops out of the list.
    auto left = Player()->GetLeftCardStarList();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].cardStarDId, "10001");
    EXPECT_EQ(left[0].count, 2);
    // A request beyond the stack takes nothing at all, which is why removing 3 still succeeds
    // below.
    EXPECT_FALSE(Player()->RemoveCardStar("10001", 4));
    EXPECT_FALSE(Player()->RemoveCardStar("10009", 1));
    EXPECT_TRUE(Player()->RemoveCardStar("10001", 3));
    // An emptied stack is erased rather than kept with count 0, so the lookup gives null.
    EXPECT_EQ(Player()->GetCardStarData("10001"), nullptr);
    EXPECT_NE(Player()->GetSlotCardStar(0), nullptr);  // removing leaves the array alone
}

TEST_F(CCardStarMgrTest, DecomposingEmptiesTheSlotOnlyWithTheLastCopy) {
    PutStar({.id = "10001"});
    PutStar({.id = "10002", .type = "2"});
    Player()->AddCardStar("10001");
    Player()->EquipCardStar("10001", 0);
    Player()->AddCardStar("10002", 2);
    Player()->EquipCardStar("10002", 1);

    // Free copies go first. The single 10001 is placed, so breaking down 1 reaches the slot; 10002
    // has 2 copies with 1 placed, so one can go without touching it.
    EXPECT_TRUE(Player()->IsDecomposeInclueSlotCardStar("10001", 1));
    EXPECT_FALSE(Player()->IsDecomposeInclueSlotCardStar("10002", 1));
    // Starts with one entry, so the empty list afterwards proves that the call clears what it was
    // passed.
    std::vector<CCardRewardData> rewards{CCardRewardData()};
    EXPECT_TRUE(Player()->DecomposeCardStar("10002", 1, rewards));
    EXPECT_TRUE(rewards.empty());  // an ordinary star gem gives nothing back
    EXPECT_NE(Player()->GetSlotCardStar(1), nullptr);
    EXPECT_EQ(Player()->GetCardStarCount("10002"), 1);

    EXPECT_TRUE(Player()->DecomposeCardStar("10001", 1, rewards));
    // Unlike RemoveCardStar, which leaves the array alone, this call empties the slot when the
    // last copy goes.
    EXPECT_EQ(Player()->GetSlotCardStar(0), nullptr);
    EXPECT_EQ(Player()->GetCardStarCount("10001"), 0);

    EXPECT_FALSE(Player()->IsCanDecomposeCardStar("10002", 2));
    EXPECT_FALSE(Player()->DecomposeCardStar("10002", 2, rewards));
    EXPECT_FALSE(Player()->DecomposeCardStar("99999", 1, rewards));
    EXPECT_EQ(Player()->GetCardStarCount("10002"), 1);
}

TEST_F(CCardStarMgrTest, DecomposingAStageBannedStarGemDrawsOnesOfTheSameQuality) {
    // The ban also keeps 10001 out of the draw, and 10003 has another quality, so 10002 is the one
    // candidate and the result is fixed.
    PutStar({.id = "10001", .quality = 2, .gkaOpt = "关卡生成禁止"});
    PutStar({.id = "10002", .quality = 2});
    PutStar({.id = "10003", .quality = 3});
    Player()->AddCardStar("10001", 3);
    std::vector<CCardRewardData> rewards;
    ASSERT_TRUE(Player()->DecomposeCardStar("10001", 3, rewards));
    const CCardRewardData one(CCardRewardMgr::eRewardType::CardStar, "10002", 1, 0, 1);
    // Each copy broken down gives its own line of count 1; equal results are not merged.
    EXPECT_EQ(rewards, (std::vector<CCardRewardData>{one, one, one}));
    // The drawn gems are already in the stacks when the call returns, so the list is a report:
    // paying it out as rewards would credit them twice.
    EXPECT_EQ(Player()->GetCardStarCount("10002"), 3);
    EXPECT_EQ(Player()->GetCardStarCount("10001"), 0);
}

TEST_F(CCardStarMgrTest, ThreeForOneExchange) {
    PutStar({.id = "10001", .quality = 1});
    PutStar({.id = "10002", .type = "2", .quality = 1});
    PutStar({.id = "10003", .quality = 2});
    PutStar({.id = "10004", .quality = 2, .gkaOpt = "关卡生成禁止"});
    PutStar({.id = "10005", .quality = 5});
    PutStar({.id = "10006", .quality = 3});
    Player()->AddCardStar("10001", 2);
    Player()->AddCardStar("10002", 2);
    Player()->EquipCardStar("10002", 0);

    // Filled beforehand to show that a refusal empties the output text.
    std::string got = "x";
    // A placed copy is not free for the exchange: nothing changes.
    EXPECT_FALSE(Player()->ExchangeCardStar({{"10001", 2}, {"10002", 2}}, got));
    EXPECT_EQ(got, "");
    EXPECT_EQ(Player()->GetCardStarCount("10001"), 2);
    EXPECT_EQ(Player()->GetCardStarCount("10002"), 2);

    // 2 + 1 = 3 free copies of quality 1 give one gem of quality 2; ids and types may be mixed.
    // 10002 falls from 2 to 1, and the copy that remains is the placed one.
    ASSERT_TRUE(Player()->ExchangeCardStar({{"10001", 2}, {"10002", 1}}, got));
    EXPECT_EQ(got, "10003");  // the only one of quality 2 stages may hand out
    EXPECT_EQ(Player()->GetCardStarCount("10001"), 0);
    EXPECT_EQ(Player()->GetCardStarCount("10002"), 1);
    EXPECT_EQ(Player()->GetCardStarCount("10003"), 1);

    Player()->AddCardStar("10005", 3);
    EXPECT_FALSE(Player()->ExchangeCardStar({{"10005", 3}}, got));
    EXPECT_EQ(Player()->GetCardStarCount("10005"), 3);
    // No star gem of the next quality: nothing changes.
    Player()->AddCardStar("10006", 3);
    // The rows hold nothing of quality 4. Copies may only be taken once a result is found, or
    // these three would be lost for nothing.
    EXPECT_FALSE(Player()->ExchangeCardStar({{"10006", 3}}, got));
    EXPECT_EQ(Player()->GetCardStarCount("10006"), 3);
    EXPECT_FALSE(Player()->ExchangeCardStar({}, got));
}

TEST_F(CCardStarMgrTest, StarDataTextsAndMissingRow) {
    PutStar({.id = "10001", .target = "前排", .effect = "attr_hp", .p1 = "5"});
    CCardStarData star("10001");
    EXPECT_EQ(star.target(), "前排");
    EXPECT_EQ(star.effectType(), "attr_hp");
    EXPECT_EQ(star.param1(), "5");
    EXPECT_EQ(star.quality(), "1");
    // An unknown id can still be constructed: its target text is empty, while GetConfig returns
    // null and logs the id.
    CCardStarData none("99999");
    EXPECT_EQ(none.target(), "");
    CDebug::Capture log;
    EXPECT_EQ(none.GetConfig(), nullptr);
    EXPECT_TRUE(log.Contains("cardstar:99999 config not exist"));
}

TEST_F(CCardStarMgrTest, StacksAndTheArrayComeBackFromTheSlotFile) {
    PutStar({.id = "10001"});
    PutStar({.id = "10002", .type = "2", .effect = "battle_speed", .p1 = "2"});
    PutStar({.id = "10003", .type = "3", .effect = "battle_speed", .p1 = "3"});
    Player()->LoadData("3");
    Player()->AddCardStar("10001", 2);
    Player()->AddCardStar("10002");
    Player()->AddCardStar("10003");
    Player()->EquipCardStar("10003", 5);  // placed first, in the higher slot
    Player()->EquipCardStar("10002", 0);
    Player()->EquipCardStar("10001", 2);
    Player()->TrySaveModuleData();
    EXPECT_FALSE(Stars().isSaveData);

    // Drops the player held in memory, so that what follows is read back from slot 3.
    CPlayerData::ClearData();
    Player()->LoadData("3");
    EXPECT_EQ(Player()->GetCardStarCount("10001"), 2);
    auto slots = Player()->GetCardStarSlotList();
    std::vector<int> order;
    for (const auto& [slot, star] : slots) order.push_back(slot);
    EXPECT_EQ(order, (std::vector<int>{5, 0, 2}));  // placing order, not slot numbers
    // The gem placed first sets the speed, here 10003 in slot 5, so the placing order has to
    // survive the save. Sorted by slot number, 10002 in slot 0 would answer 2.0.
    EXPECT_EQ(Player()->GetCardStarBattleSpeed(), 3.0);
    EXPECT_EQ(Player()->GetSlotCardStar(2)->count, 1);
}

}  // namespace
}  // namespace player_test
