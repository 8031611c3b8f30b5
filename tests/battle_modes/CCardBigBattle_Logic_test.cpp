/*
 * Exercises the big-battle rules from gem bonuses up to complete fights. Init builds blue from the
 * player's roster and equipped gems and red from the stage row, giving every accepted card a run
 * id; RunUntilFinish then moves cards from pile to field and lets them attack round by round,
 * recording each step in a replay. Most fights replace the random source with a DrawScript, so the
 * number, order and ranges of the draws are part of the expected behaviour, and an extra or
 * reordered draw shifts the answers that follow. The attack and draw tests skip Init and place
 * cards straight into the side lists, so they set up the replay and round number themselves.
 */
#include "battle_modes/CCardBigBattle_Logic.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/battle_modes/BigBattleTestSupport.h"

namespace bigbattle_test {
namespace {

using player_test::Card;
using player_test::PutCard;

// ---- star-gem attributes ----

struct GemCase {
    // param1 selects the attribute and param2 is its amount as integer text. Percent effects are
    // divided by 100, so "15" becomes 0.15f, while the two magic card effects add the plain
    // number, so "2" becomes 2.
    const char* param1;
    const char* param2;
    float critical, dodge, resistence, doubleAttack, magicCardAdd;
};

class MasterAttrTest : public BigBattleTest {};

TEST_F(MasterAttrTest, EachParam1MovesItsOwnAttribute) {
    // The row with 40 expects zero everywhere, leech included: that effect is accepted and listed
    // but moves no attribute. The last row shows that a negative amount is kept, -10 giving -0.1f.
    const std::vector<GemCase> cases = {
        {"暴击", "15", 0.15f, 0, 0, 0, 0},   {"闪避", "20", 0, 0.2f, 0, 0, 0},
        {"减伤", "30", 0, 0, 0.3f, 0, 0},    {"连击", "5", 0, 0, 0, 0.05f, 0},
        {"魔法卡效果I", "2", 0, 0, 0, 0, 2}, {"魔法卡效果II", "3", 0, 0, 0, 0, 3},
        {"吸血", "40", 0, 0, 0, 0, 0},       {"暴击", "-10", -0.1f, 0, 0, 0, 0},
    };
    for (const GemCase& c : cases) {
        SCOPED_TRACE(std::string(c.param1) + " " + c.param2);
        PutBigBattleGem("10001", c.param1, c.param2);
        CCardBigBattle_MasterAttr attr;
        attr.AddAttrWithXMangDid("10001");
        EXPECT_EQ(attr.critical, c.critical);
        EXPECT_EQ(attr.dodge, c.dodge);
        EXPECT_EQ(attr.resistence, c.resistence);
        EXPECT_EQ(attr.doubleAttack, c.doubleAttack);
        EXPECT_EQ(attr.magicCardAdd, c.magicCardAdd);
        EXPECT_EQ(attr.leech, 0);
        EXPECT_EQ(attr.strikeBack, 0);
        // Whatever the effect, the gem is listed.
        EXPECT_EQ(attr.xmangEquiped, std::vector<std::string>{"10001"});
    }
}

TEST_F(MasterAttrTest, GemsAddUpInSinglePrecisionAndAreListedInTextOrder) {
    PutBigBattleGem("10009", "暴击", "10");
    PutBigBattleGem("10010", "暴击", "20");
    PutBigBattleGem("10002", "魔法卡效果I", "2");
    PutBigBattleGem("10003", "魔法卡效果II", "5");
    CCardBigBattle_MasterAttr attr;
    // The ids go in neither in numeric nor in text order, so the sorted list expected below cannot
    // come from insertion order. The two magic effects share one attribute and add up to 2 + 5 =
    // 7.
    for (const char* id : {"10010", "10002", "10009", "10003"}) attr.AddAttrWithXMangDid(id);
    EXPECT_EQ(attr.critical, 0.2f + 0.1f);  // float sum in the order applied
    EXPECT_EQ(attr.magicCardAdd, 7.0f);
    EXPECT_EQ(attr.xmangEquiped, (std::vector<std::string>{"10002", "10003", "10009", "10010"}));
}

TEST_F(MasterAttrTest, OtherBattleTypesAndMissingRowsChangeNothing) {
    // The row exists but has another type, so the gem must not even be listed. The second id has
    // no row at all, and its id has to show up in the log.
    player_test::PutStar({.id = "10020", .type = "5", .effect = "attr_crit", .p1 = "9"});
    CCardBigBattle_MasterAttr attr;
    attr.AddAttrWithXMangDid("10020");
    attr.AddAttrWithXMangDid("19999");
    EXPECT_EQ(attr.critical, 0);
    EXPECT_TRUE(attr.xmangEquiped.empty());
    EXPECT_TRUE(log().Contains("19999"));
}

TEST_F(MasterAttrTest, AParam2ThatIsNoIntegerEndsTheOperation) {
    // std::stoi alone would read "1.5" as 1 and stop at the dot, so the exception depends on the
    // whole text being checked as an integer.
    PutBigBattleGem("10001", "暴击", "1.5");
    CCardBigBattle_MasterAttr attr;
    EXPECT_THROW(attr.AddAttrWithXMangDid("10001"), std::invalid_argument);
}

TEST_F(MasterAttrTest, DumpWritesTheFiveAttributes) {
    PutBigBattleGem("10001", "暴击", "15");
    PutBigBattleGem("10002", "魔法卡效果I", "2");
    CCardBigBattle_MasterAttr attr;
    attr.AddAttrWithXMangDid("10001");
    attr.AddAttrWithXMangDid("10002");
    // The capture begins after both gems are applied, so the exact comparison sees the output of
    // Dump alone. The order in that line is critical, double attack, resistance, dodge, magic
    // bonus, which differs from the field order in GemCase.
    CDebug::Capture capture;
    attr.Dump();
    EXPECT_EQ(capture.Text(), "info: 团战属性: 暴0.15 连0 减0 闪0 魔2\n");
}

// ---- building the sides ----

class BuildTest : public BigBattleTest {
protected:
    // Types 1, 2 and 3 are melee, range and magic; 4 and 5 take no part in this battle. attr1
    // holds hp, then attack, so 1101 has 10 hp and 5 attack. 1102 has strong numbers but quality
    // 1, which keeps it out of blue's roster.
    void SetUp() override {
        BigBattleTest::SetUp();
        PutCard({.id = "1101", .type = "1", .quality = 2, .attr1 = {"10", "5"}});
        PutCard({.id = "1102", .type = "1", .quality = 1, .attr1 = {"99", "99"}});
        PutCard({.id = "2101", .type = "2", .quality = 3, .attr1 = {"8", "3"}});
        PutCard({.id = "3101", .type = "3", .quality = 2, .attr1 = {"0", "9"}});
        PutCard({.id = "5101", .type = "5", .quality = 3, .attr1 = {"50", "50"}});
        PutCard({.id = "8101", .type = "4", .quality = 2, .attr1 = {"5", "5"}});
    }
};

TEST_F(BuildTest, BlueThenRedWithDenseRunIdsAndTheirCardData) {
    // Seven copies are added but five enter the battle. With two of 1101 and one of 3101 blue gets
    // 2 + 5 + 1 = 8 cards; the stage adds 1 + 2 = 3 for red.
    Player()->AddCard("2101", 0, 7);  // at most five copies of one card
    Player()->AddCard("1101", 2, 1);
    Player()->AddCard("1101", 0, 1);
    Player()->AddCard("1102", 0, 3);  // card quality 1: not in the roster
    Player()->AddCard("3101", 0, 1);
    PutBigBattleGem("10001", "魔法卡效果I", "4");
    Player()->AddCardStar("10001", 1);
    ASSERT_TRUE(Player()->EquipCardStar("10001", 0));
    PutBigBattleGem("10002", "魔法卡效果II", "6");
    // Entries are separated by bars. The last number of a card entry is its count, and the part
    // after the colon gives red's gem.
    PutBigBattleStage(3, "card1101,0,1|card3101,0,2|星芒:star10002");

    CCardBigBattle_Logic logic;
    // The host has to be set before Init, because Init is what hands it one hero entry per card.
    logic.pBigBattle = &host;
    logic.Init(3);

    EXPECT_EQ(logic.gkaIndex, 3);
    ASSERT_EQ(logic.allCards.size(), 8u + 3u);
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < logic.allCards.size(); ++i) {
        const auto& card = *logic.allCards[i];
        // The run id equals the card's index in allCards and runs on from blue into red, so red
        // starts at 8 here. GetCardAttr relies on this, and 11, one past the last id, gives null.
        EXPECT_EQ(card.Rid, static_cast<int>(i));
        EXPECT_EQ(logic.GetCardAttr(card.Rid), &card);
        EXPECT_EQ(card.hp, card.maxHp);
        EXPECT_FALSE(card.injured);
        ids.push_back(card.Did + "/" + std::to_string(card.iSide));
    }
    EXPECT_EQ(ids,
              (std::vector<std::string>{"1101/0", "1101/0", "2101/0", "2101/0", "2101/0", "2101/0",
                                        "2101/0", "3101/0", "1101/1", "3101/1", "3101/1"}));
    EXPECT_EQ(logic.GetCardAttr(11), nullptr);
    EXPECT_EQ(logic.GetCardAttr(-1), nullptr);
    // Magic cards attack with their card quality plus their side's bonus.
    EXPECT_EQ(logic.allCards[7]->atk, 2 + 4);
    // The attack value 9 from the card's attr1 does not count for magic cards. Red's bonus of 6
    // comes from its own gem 10002, not from blue's gem worth 4.
    EXPECT_EQ(logic.allCards[9]->atk, 2 + 6);
    EXPECT_EQ(logic.allCards[0]->atk, 5);
    EXPECT_EQ(logic.allCards[2]->cardType, CCardBigBattle_CardAttr::RANGE);
    EXPECT_EQ(logic.origCardPileSize, (std::vector<int>{8, 3}));
    EXPECT_EQ(logic.UtilGetSpareCount(0), 8);
    EXPECT_EQ(logic.UtilGetSpareCount(1), 3);
    // The spare lists are indexed by side and then by card type, so index 0 stays empty.
    EXPECT_EQ(logic.sideSpareCards[0][1].size(), 2u);
    EXPECT_EQ(logic.sideSpareCards[0][2].size(), 5u);
    EXPECT_TRUE(logic.sideSpareCards[0][0].empty());
    EXPECT_EQ(logic.sideMaster[0].magicCardAdd, 4.0f);
    EXPECT_EQ(logic.sideMaster[1].xmangEquiped, std::vector<std::string>{"10002"});
    ASSERT_EQ(host.heroDatas.size(), logic.allCards.size());
    for (std::size_t i = 0; i < host.heroDatas.size(); ++i) {
        EXPECT_EQ(host.heroDatas[i].first, static_cast<int>(i));
        EXPECT_EQ(host.heroDatas[i].second->cardDId, logic.allCards[i]->Did);
    }
    // The roster orders one id by upgrade level, high first.
    EXPECT_EQ(host.heroDatas[0].second->quality, 2);
    EXPECT_EQ(host.heroDatas[1].second->quality, 0);
}

TEST_F(BuildTest, BlueGemsApplyInSlotOrderWhateverOrderTheyWereEquippedIn) {
    // 1, 1 and 4 percent: summed as slots 2, 0, 1 the float would differ in its last bit.
    PutBigBattleGem("10001", "暴击", "1");
    PutBigBattleGem("10002", "暴击", "1");
    PutBigBattleGem("10003", "暴击", "4");
    for (const char* id : {"10001", "10002", "10003"}) Player()->AddCardStar(id, 1);
    // Slot 2 is filled first on purpose, so summing in equip order would start with the 4 percent
    // gem.
    ASSERT_TRUE(Player()->EquipCardStar("10003", 2));
    ASSERT_TRUE(Player()->EquipCardStar("10001", 0));
    ASSERT_TRUE(Player()->EquipCardStar("10002", 1));
    PutBigBattleStage(1, "card1101,0,1");
    CCardBigBattle_Logic logic;
    logic.Init(1);
    // Both sums repeat the division and addition in float, one gem at a time, so they round the
    // same way as the code under test.
    const float bySlot = ((0.0f + 1.0f / 100.0f) + 1.0f / 100.0f) + 4.0f / 100.0f;
    const float byEquip = ((0.0f + 4.0f / 100.0f) + 1.0f / 100.0f) + 1.0f / 100.0f;
    // Without this check the test could pass for either order, should the two sums round to the
    // same float.
    ASSERT_NE(bySlot, byEquip);
    EXPECT_EQ(logic.sideMaster[0].critical, bySlot);
}

TEST_F(BuildTest, CardsThatAreNeitherMeleeRangeNorMagicAreLeftOutWithALog) {
    Player()->AddCard("5101", 0, 1);
    Player()->AddCard("1101", 0, 1);
    // Blue and red each mix one usable card with unusable ones. Of the six cards on offer in total
    // two remain, and red's gets run id 1: a skipped card uses up no id.
    PutBigBattleStage(1, "card8101,0,1|card2101,0,1|card5101,0,2");
    CCardBigBattle_Logic logic;
    logic.pBigBattle = &host;
    logic.Init(1);
    ASSERT_EQ(logic.allCards.size(), 2u);
    EXPECT_EQ(logic.allCards[0]->Did, "1101");
    EXPECT_EQ(logic.allCards[1]->Did, "2101");
    EXPECT_EQ(logic.allCards[1]->Rid, 1);
    EXPECT_EQ(host.heroDatas.size(), 2u);
    EXPECT_EQ(logic.origCardPileSize, (std::vector<int>{1, 1}));
    EXPECT_TRUE(log().Contains("5101"));
    EXPECT_TRUE(log().Contains("8101"));
}

TEST_F(BuildTest, AMissingStageIsLoggedAndGivesAnEmptySide) {
    CCardBigBattle_Logic logic;
    // The player owns no cards in this test, so both sides end up empty, and the missing stage is
    // reported by its number instead of by an exception.
    logic.Init(42);
    EXPECT_TRUE(logic.allCards.empty());
    EXPECT_EQ(logic.origCardPileSize, (std::vector<int>{0, 0}));
    EXPECT_TRUE(log().Contains("42"));
}

// ---- one whole battle, every draw scripted ----

// Blue: a melee card (10 hp, 5 atk, run id 0) and a magic card (quality 2, run id 1). Red:
// two range cards (8 hp, 3 atk, run ids 2 and 3). No gems: every chance is 0, so the
// number draws are answered "no" (1).
TEST_F(BuildTest, AScriptedBattlePinsEveryDrawAndStep) {
    Player()->AddCard("1101", 0, 1);
    Player()->AddCard("3101", 0, 1);
    PutBigBattleStage(1, "card2101,0,2");
    CCardBigBattle_Logic logic;
    logic.Init(1);

    // The script answers draws in the order they are made. In the recorded text, i[1,4)=2 is an
    // integer from 1 up to but not including 4 that was answered with 2, and f1 is a chance roll
    // answered with 1. A card is drawn by type first and position second; an empty type is simply
    // drawn again.
    DrawScript script;
    // Round 1: blue asks range (empty, drawn again), melee, magic; red asks melee and magic
    // (both empty) before range; then the target positions.
    for (int v : {2, 1, 0, 3, 0, 1, 3, 2, 1, 2, 0, 0, 0, 0}) script.Int(v);
    // Each attacker rolls crit and double once, and each hit rolls dodge once. Seven attacks with
    // eight hits over the three rounds take 7 x 2 + 8 = 22 rolls.
    for (int i = 0; i < 22; ++i) script.Float(1.0f);
    logic.RunUntilFinish();

    EXPECT_EQ(script.Calls(),
              // round 1: draws of blue, then red
              "i[1,4)=2 i[1,4)=1 i[0,1)=0 i[1,4)=3 i[0,1)=0 "
              "i[1,4)=1 i[1,4)=3 i[1,4)=2 i[0,2)=1 i[1,4)=2 i[0,1)=0 "
              // blue magic: crit, double, target among two unhurt, dodge
              "f1 f1 i[0,2)=0 f1 "
              // blue melee on the wounded card: no target draw
              "f1 f1 f1 "
              // red range: the first picks the unhurt melee card, the second follows it
              "f1 f1 i[0,1)=0 f1 f1 f1 f1 "
              // round 2, red first: blue melee kills card 3, the rest goes to card 2
              "f1 f1 f1 i[0,1)=0 f1 "
              "f1 f1 f1 "
              // round 3: blue melee kills card 2; no target is left for the rest
              "f1 f1 f1");
    EXPECT_TRUE(script.Done());
    ASSERT_NE(logic.replay, nullptr);
    // The number before the colon is the action: 1 draw, 2 magic, 3 melee, 4 range, 5 result. A
    // hit reads attacker>target, damage, hp before and after, and a plus marks a kill. In round 2,
    // blue's 5 attack spends 1 on card 3 and the remaining 4 on card 2.
    EXPECT_EQ(Compact(*logic.replay),
              "r1 blue 1: 0 1\n"
              "r1 red 1: 3 2\n"
              "r1 blue 2: 1>3 2 (8>6)\n"
              "r1 blue 3: 0>3 5 (6>1)\n"
              "r1 red 4: 3>0 3 (10>7) 2>0 3 (7>4)\n"
              "r2 blue 3: 0>3 1 (1>0)+ 0>2 4 (8>4)\n"
              "r2 red 4: 2>0 3 (4>1)\n"
              "r3 blue 3: 0>2 4 (4>0)+\n"
              "r3 blue 5:\n");
    // The cards show their end state; the side lists are gone.
    EXPECT_EQ(logic.allCards[0]->hp, 1);
    EXPECT_TRUE(logic.allCards[0]->injured);
    EXPECT_FALSE(logic.allCards[1]->injured);
    EXPECT_EQ(logic.allCards[2]->hp, 0);
    EXPECT_TRUE(logic.sideSpareCards.empty());
    EXPECT_TRUE(logic.sideBatingCards.empty());
    // The count has to cope with the outer lists already being gone and still return 0.
    EXPECT_EQ(logic.UtilGetBatingCount(0), 0);
    EXPECT_EQ(logic.iRound, 3);
    EXPECT_TRUE(log().Contains("我方胜利"));
    EXPECT_TRUE(log().Contains("剩余近战卡1 远程卡0 魔法卡0"));
}

TEST_F(BuildTest, APlayerWithoutEligibleCardsLosesInRoundOne) {
    Player()->AddCard("1102", 0, 2);  // quality 1
    PutBigBattleStage(1, "card2101,0,1");
    CCardBigBattle_Logic logic;
    logic.Init(1);
    DrawScript script;
    // Blue has nothing to draw, and that leaves no entry in the replay. The two integers are red's
    // type and position.
    script.Int(2).Int(0).Float(1).Float(1);
    logic.RunUntilFinish();
    // Red's card rolls crit and double, then finds no target: no further draw.
    EXPECT_EQ(script.Calls(), "i[1,4)=2 i[0,1)=0 f1 f1");
    EXPECT_EQ(Compact(*logic.replay), "r1 red 1: 0\nr1 red 5:\n");
    EXPECT_TRUE(log().Contains("敌方胜利"));
}

TEST_F(BuildTest, AnEmptyEnemyGroupLosesToABlueHero) {
    Player()->AddCard("2101", 0, 1);
    PutBigBattleStage(1, "");
    CCardBigBattle_Logic logic;
    logic.Init(1);
    DrawScript script;
    script.Int(2).Int(0).Float(1).Float(1);
    logic.RunUntilFinish();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Compact(*logic.replay), "r1 blue 1: 0\nr1 blue 5:\n");
}

TEST_F(BuildTest, OnlyMagicDrawnLeavesAnEmptyFieldAndLoses) {
    Player()->AddCard("3101", 0, 1);
    PutBigBattleStage(1, "card1101,0,1");
    CCardBigBattle_Logic logic;
    logic.Init(1);
    DrawScript script;
    script.Int(3).Int(0).Int(1).Int(0).Int(0);
    // The magic hit uses three rolls: crit, double and dodge. Red's melee card then rolls crit and
    // double but finds nobody to hit, because the magic card has left the field, which makes five.
    for (int i = 0; i < 5; ++i) script.Float(1.0f);
    logic.RunUntilFinish();
    EXPECT_TRUE(script.Done());
    // The magic card hits, leaves the field, and blue has nothing left at the round's end.
    EXPECT_EQ(Compact(*logic.replay),
              "r1 blue 1: 0\nr1 red 1: 1\nr1 blue 2: 0>1 2 (10>8)\nr1 red 5:\n");
}

TEST_F(BuildTest, AStalemateEndsAfterOneHundredRoundsAsABlueWin) {
    Player()->AddCard("1101", 0, 1);
    // Both sides carry this gem, so every attack is cut to zero. That is why no DrawScript is
    // needed: each pile holds one card, and the outcome is the same whatever the random source
    // returns.
    PutBigBattleGem("10001", "减伤", "100");
    Player()->AddCardStar("10001", 1);
    ASSERT_TRUE(Player()->EquipCardStar("10001", 0));
    PutBigBattleStage(1, "card1101,0,1|星芒:star10001");
    CCardBigBattle_Logic logic;
    logic.Init(1);
    logic.RunUntilFinish();
    EXPECT_EQ(logic.iRound, 100);
    // Two draws in round 1, then nothing happens until the result of round 100, which is
    // stored at the next free position under its own number.
    ASSERT_EQ(logic.replay->roundDatas.size(), 2u);
    EXPECT_EQ(Compact(*logic.replay), "r1 blue 1: 0\nr1 red 1: 1\nr100 blue 5:\n");
}

// ---- drawing ----

struct DrawCase {
    const char* name;
    int onField;
    int inPile;
    int drawn;
};

TEST_F(BigBattleTest, DrawsAtMostUpToTwentyFieldCards) {
    const std::vector<DrawCase> cases = {
        {"a full field draws nothing", 20, 5, 0},
        {"17 on the field and 10 in the pile draw 3", 17, 10, 3},
        {"a small pile is drawn whole", 0, 4, 4},
        {"an empty pile draws nothing", 3, 0, 0},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCardBigBattle_Logic logic;
        logic.replay = std::make_unique<CCardBigBattle_Replay>();
        logic.iRound = 1;
        // The arguments after the logic are side, card type, hp, attack, and whether the card goes
        // on the field or into the pile.
        for (int i = 0; i < c.onField; ++i) AddCard(logic, 0, 1, 5, 1, true);
        for (int i = 0; i < c.inPile; ++i) AddCard(logic, 0, 1, 5, 1, false);
        DrawScript script;
        // Every drawn card costs two integers, type and then position. Done() therefore also
        // proves that no more cards were drawn than the case allows, such as 20 - 17 = 3 with ten
        // in the pile.
        for (int i = 0; i < c.drawn; ++i) script.Int(1).Int(0);
        logic.LogicDrawCard(0);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(logic.UtilGetBatingCount(0), c.onField + c.drawn);
        EXPECT_EQ(logic.UtilGetSpareCount(0), c.inPile - c.drawn);
        // A draw step that yields no card must leave no empty round in the replay.
        EXPECT_EQ(logic.replay->roundDatas.size(), c.drawn > 0 ? 1u : 0u);
    }
}

TEST_F(BigBattleTest, DrawnCardsLeaveThePileByPositionAndJoinTheFieldInOrder) {
    CCardBigBattle_Logic logic;
    logic.replay = std::make_unique<CCardBigBattle_Replay>();
    logic.iRound = 1;
    std::vector<CCardBigBattle_CardAttr*> pile;
    for (int i = 0; i < 4; ++i) pile.push_back(AddCard(logic, 1, 2, 5, 1, false));
    DrawScript script;
    script.Int(2).Int(2).Int(2).Int(0).Int(2).Int(1).Int(2).Int(0);
    logic.LogicDrawCard(1);
    // Positions 2, 0, 1, 0 of the shrinking pile [0 1 2 3]: 2, then 0, then 3, then 1.
    EXPECT_EQ(logic.sideBatingCards[1][2],
              (CCardBigBattle_Logic::CardList{pile[2], pile[0], pile[3], pile[1]}));
    EXPECT_EQ(Compact(*logic.replay), "r1 red 1: 2 0 3 1\n");
}

// ---- attacking ----

class AttackTest : public BigBattleTest {
protected:
    void SetUp() override {
        BigBattleTest::SetUp();
        // LogicAttack is called directly here, without RunUntilFinish, so the replay it writes to
        // and the round number it records under are prepared by hand.
        logic.replay = std::make_unique<CCardBigBattle_Replay>();
        logic.iRound = 1;
    }
    CCardBigBattle_Logic logic;
};

TEST_F(AttackTest, DamageRunsOnThroughWoundedTargets) {
    CCardBigBattle_CardAttr* attacker = AddCard(logic, 0, 1, 10, 250, true);
    CCardBigBattle_CardAttr* a = AddCard(logic, 1, 1, 100, 1, true);
    CCardBigBattle_CardAttr* b = AddCard(logic, 1, 1, 100, 1, true);
    CCardBigBattle_CardAttr* c = AddCard(logic, 1, 2, 80, 1, true);
    // With wounded cards in both lists the coin decides between the lists, and no position is
    // drawn. The 250 damage is spent as 100 + 100 + 50, so the last target drops from 80 to 30.
    for (auto* t : {a, b, c}) t->injured = true;
    DrawScript script;
    // Both candidates injured: the coin picks melee, melee, then only range is left.
    script.Float(1).Float(1).Int(0).Float(1).Int(0).Float(1).Float(1);
    logic.LogicAttack(0, 1, CCardBigBattle_Logic::ACT_MELEE_ATTACK);
    EXPECT_EQ(script.Calls(), "f1 f1 i[0,2)=0 f1 i[0,2)=0 f1 f1");
    EXPECT_EQ(Compact(*logic.replay),
              "r1 blue 3: 0>1 100 (100>0)+ 0>2 100 (100>0)+ 0>3 50 (80>30)\n");
    EXPECT_EQ(c->hp, 30);
    // Killed cards leave the field list during the attack itself; otherwise the next hit could
    // pick them again.
    EXPECT_TRUE(logic.sideBatingCards[1][1].empty());
    EXPECT_EQ(logic.sideBatingCards[1][2].size(), 1u);
    EXPECT_EQ(attacker->hp, 10);
}

struct RollCase {
    const char* name;
    // Crit and double each multiply the base attack of 6 by two, so both together give 24. A dodge
    // sets the damage to 0 but keeps the other tags, with its own tag first.
    bool crit, twice, dodged;
    int type;  // the attacker's
    int dmg;
    const char* tags;
};

TEST_F(AttackTest, CritDoubleAndDodgeAsDamageAndTags) {
    const std::vector<RollCase> cases = {
        {"plain", false, false, false, 1, 6, ""},
        {"crit", true, false, false, 1, 12, "暴击"},
        {"double", false, true, false, 2, 12, "连击"},
        {"crit and double", true, true, false, 1, 24, "暴击连击"},
        {"magic double is not tagged", false, true, false, 3, 12, ""},
        {"magic crit and double", true, true, false, 3, 24, "暴击"},
        {"dodged", false, false, true, 1, 0, "闪避"},
        {"dodged crit and double", true, true, true, 2, 0, "闪避暴击连击"},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCardBigBattle_Logic fight;
        fight.replay = std::make_unique<CCardBigBattle_Replay>();
        fight.iRound = 1;
        // With chances of one half, a roll of 0 means yes and a roll of 1 means no, so each
        // outcome can be scripted separately.
        fight.sideMaster[0].critical = 0.5f;
        fight.sideMaster[0].doubleAttack = 0.5f;
        fight.sideMaster[1].dodge = 0.5f;
        AddCard(fight, 0, c.type, 10, 6, true);
        CCardBigBattle_CardAttr* target = AddCard(fight, 1, 1, 100, 1, true);
        target->injured = false;
        DrawScript script;
        script.Float(c.crit ? 0 : 1).Float(c.twice ? 0 : 1).Int(0).Float(c.dodged ? 0 : 1);
        // The action number stays 2 for every attacker type, which shows that the missing double
        // tag for magic follows the card type and not the action.
        fight.LogicAttack(0, c.type, 2);
        EXPECT_TRUE(script.Done());
        ASSERT_EQ(fight.replay->roundDatas.size(), 1u);
        const auto& step = *fight.replay->roundDatas[0]->subRoundDatas.at(0);
        ASSERT_EQ(step.list->size(), 1u);
        const auto& ad = dynamic_cast<const CCardBigBattle_Replay::ActionData&>(*step.list->at(0));
        EXPECT_EQ(ad.dmgData.dmg, c.dmg);
        EXPECT_EQ(ad.dmgData.hpBefore, 100);
        EXPECT_EQ(ad.dmgData.hpAfter, 100 - c.dmg);
        EXPECT_EQ(ad.dmgData.otherEffect, c.tags);
        // A dodged hit must not mark the target as wounded, because wounds steer the later target
        // choice.
        EXPECT_EQ(target->injured, !c.dodged);
        EXPECT_FALSE(ad.deadData);
    }
}

TEST_F(AttackTest, ADodgedHitStillSpendsItsShareOfTheDamage) {
    // The first hit would have dealt the target's full 20 hp. Dodging saves the card, yet those 20
    // are gone from the 30, which leaves 10 for the second target.
    logic.sideMaster[1].dodge = 0.5f;
    AddCard(logic, 0, 1, 10, 30, true);
    CCardBigBattle_CardAttr* first = AddCard(logic, 1, 1, 20, 1, true);
    CCardBigBattle_CardAttr* second = AddCard(logic, 1, 2, 20, 1, true);
    DrawScript script;
    // Both unhurt: positions, then the coin. Dodged: nobody is injured, so the second hit
    // draws again.
    script.Float(1).Float(1).Int(0).Int(0).Int(0).Float(0).Int(0).Int(0).Int(1).Float(1);
    logic.LogicAttack(0, 1, 3);
    EXPECT_EQ(Compact(*logic.replay), "r1 blue 3: 0>1 0 (20>20)闪避 0>2 10 (20>10)\n");
    EXPECT_FALSE(first->injured);
    EXPECT_TRUE(second->injured);
}

struct ResistCase {
    const char* name;
    float resistence;
    int atk;
    int left;  // damage after the reduction; 0 means no hit at all
};

TEST_F(AttackTest, ResistanceCutsInSinglePrecision) {
    // The values are built by the same float division that gem percentages go through, so they
    // carry the same rounding.
    const float r29 = 29.0f / 100.0f, r53 = 53.0f / 100.0f;
    // The cut is truncated to an integer and then subtracted. For 0.53 of 100 the product lies
    // just below 53, so 52 is cut and 48 remains; truncating the remainder instead would give 47.
    const std::vector<ResistCase> cases = {
        // 0.29f x 100 rounds to 29 in floats (28.99... in doubles).
        {"0.29 of 100", r29, 100, 71},
        // 0.53f x 100 falls just below 53 in floats.
        {"0.53 of 100", r53, 100, 48},
        {"a fifth of 5", 0.2f, 5, 4},
        {"all of it", 1.0f, 40, 0},
        {"more than all", 3.0f, 40, 0},
        {"a negative resistance is ignored", -0.5f, 40, 40},
    };
    for (const ResistCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCardBigBattle_Logic fight;
        fight.replay = std::make_unique<CCardBigBattle_Replay>();
        fight.iRound = 1;
        fight.sideMaster[1].resistence = c.resistence;
        AddCard(fight, 0, 1, 10, c.atk, true);
        // With 1000 hp the target absorbs all the damage in one hit, so its lost hp equals the
        // reduced attack.
        AddCard(fight, 1, 1, 1000, 1, true);
        DrawScript script;
        script.Float(1).Float(1);
        // Crit and double are rolled even when nothing is left to deal, but then no target is
        // chosen, no dodge is rolled and no step is recorded.
        if (c.left > 0) script.Int(0).Float(1);
        fight.LogicAttack(0, 1, 3);
        EXPECT_TRUE(script.Done());
        if (c.left == 0) {
            EXPECT_TRUE(fight.replay->roundDatas.empty());
        } else {
            EXPECT_EQ(fight.allCards[1]->hp, 1000 - c.left);
        }
    }
}

TEST_F(AttackTest, OneCardStopsAfterOneHundredHits) {
    logic.sideMaster[1].dodge = 2.0f;  // every hit is dodged
    // Each dodged hit on the 1 hp target spends just 1 of the 1000 damage, so the attack would
    // need a thousand hits. The limit ends it after 100 and logs an error.
    AddCard(logic, 0, 1, 10, 1000, true);
    AddCard(logic, 1, 1, 1, 1, true);
    platform::Random::Seed(7);
    logic.LogicAttack(0, 1, 3);
    const auto& step = *logic.replay->roundDatas.at(0)->subRoundDatas.at(0);
    EXPECT_EQ(step.list->size(), 100u);
    EXPECT_TRUE(log().Contains("error: 死循环,value一直大于0"));
    EXPECT_EQ(logic.allCards[1]->hp, 1);
}

TEST_F(AttackTest, AKilledCardDoesNotAttackAndMagicFieldsEmpty) {
    CCardBigBattle_CardAttr* blueMagic = AddCard(logic, 0, 3, 0, 50, true);
    AddCard(logic, 1, 1, 10, 5, true);
    AddCard(logic, 1, 3, 0, 4, true);
    AddCard(logic, 0, 1, 60, 1, true);
    DrawScript script;
    // Blue magic kills red's melee card; red's magic still strikes blue's melee card.
    script.Float(1).Float(1).Int(0).Float(1).Float(1).Float(1).Int(0).Float(1);
    logic.LogicAttack(0, 3, 2);
    // Magic cards come off the field once their side has struck. Left there, blue's would raise
    // the final field count from 1 to 2. The card itself stays reachable through allCards.
    logic.LogicRemoveCards(0, 3);
    logic.LogicAttack(1, 3, 2);
    logic.LogicRemoveCards(1, 3);
    // This call must neither draw nor record anything. The card killed by blue's magic has already
    // left the list, so it does not get its melee turn.
    logic.LogicAttack(1, 1, 3);  // red's melee list is empty now
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Compact(*logic.replay), "r1 blue 2: 0>1 10 (10>0)+\nr1 red 2: 2>3 4 (60>56)\n");
    EXPECT_EQ(logic.UtilGetBatingCount(0), 1);
    EXPECT_EQ(logic.UtilGetBatingCount(1), 0);
    EXPECT_EQ(blueMagic->hp, 0);  // magic cards are never targets
}

// ---- target choice ----

struct TargetCase {
    const char* name;
    int melee, range;           // cards in each list
    bool meleeHurt, rangeHurt;  // the first card of each list injured
    std::vector<int> draws;
    const char* calls;
    // Ids count through the melee list first, so with one melee and two range cards the second
    // range card has id 2.
    int expected;  // run id; -1 none
};

TEST_F(BigBattleTest, TargetsAreChosenByWoundsBeforeChance) {
    // Run ids: the melee list's cards first, then the range list's.
    const std::vector<TargetCase> cases = {
        {"nothing on the field", 0, 0, false, false, {}, "", -1},
        {"only melee, unhurt", 2, 0, false, false, {1}, "i[0,2)=1", 1},
        {"only range, hurt", 0, 2, false, true, {}, "", 0},
        {"both unhurt", 1, 2, false, false, {0, 1, 1}, "i[0,1)=0 i[0,2)=1 i[0,2)=1", 2},
        {"only melee hurt", 1, 2, true, false, {0}, "i[0,2)=0", 0},
        {"only range hurt", 2, 1, false, true, {0}, "i[0,2)=0", 2},
        {"both hurt, coin says range", 1, 1, true, true, {1}, "i[0,2)=1", 1},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCardBigBattle_Logic logic;
        for (int i = 0; i < c.melee; ++i) {
            // At most the first card of a list is wounded, so a wounded pick is recognisable by
            // its id.
            AddCard(logic, 1, 1, 5, 1, true)->injured = c.meleeHurt && i == 0;
        }
        for (int i = 0; i < c.range; ++i) {
            AddCard(logic, 1, 2, 5, 1, true)->injured = c.rangeHurt && i == 0;
        }
        DrawScript script;
        for (int v : c.draws) script.Int(v);
        CCardBigBattle_CardAttr* target = logic.UtilGetInjured(1);
        EXPECT_EQ(script.Calls(), c.calls);
        EXPECT_EQ(target ? target->Rid : -1, c.expected);
    }
}

TEST(CCardBigBattle_LogicTest, FlipSideAndFreshState) {
    EXPECT_EQ(CCardBigBattle_Logic::UtilFlipSide(0), 1);
    EXPECT_EQ(CCardBigBattle_Logic::UtilFlipSide(1), 0);
    // Values other than 0 and 1 are not rejected; 7 gives side 0 just as 1 does.
    EXPECT_EQ(CCardBigBattle_Logic::UtilFlipSide(7), 0);
    CCardBigBattle_Logic logic;
    EXPECT_EQ(logic.iRound, 0);
    EXPECT_EQ(logic.sideMaster.size(), 2u);
    EXPECT_EQ(logic.sideSpareCards.size(), 2u);
    EXPECT_EQ(logic.sideBatingCards.size(), 2u);
    EXPECT_TRUE(logic.allCards.empty());
    EXPECT_TRUE(logic.origCardPileSize.empty());
    EXPECT_EQ(logic.replay, nullptr);
    EXPECT_EQ(logic.GetMasterAttr(1), &logic.sideMaster[1]);
    // An index past the two sides yields null, while a valid one points into sideMaster itself, so
    // changes made through it reach the battle.
    EXPECT_EQ(logic.GetMasterAttr(2), nullptr);
}

}  // namespace
}  // namespace bigbattle_test
