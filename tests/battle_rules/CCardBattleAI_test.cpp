/*
 * Drives the computer player CCardBattleAI on battle fields set up by hand, and at the end through
 * whole battles. A test starts a battle in blue's action turn, puts heroes and hand cards in
 * place, and then calls either one try of the player or DoBattleAction through Act. What the
 * player did is read from the records that the battle action collects; fetching them also empties
 * the collection, so helpers fetch once before a call to drop older ones. Random choices are
 * scripted where a result depends on them.
 */
#include "battle_rules/CCardBattleAI.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "core/CDebug.h"
#include "platform/random/Random.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/BattleTestKit.h"
#include "tests/battle_rules/kit/HandBuiltField.h"
#include "tests/battle_rules/kit/RecordPrinter.h"
#include "tests/battle_rules/kit/ScriptedRandom.h"

namespace {

using battle_test::AttackSkill;
using battle_test::CardRow;
using battle_test::Cell;
using battle_test::HeroCard;
using battle_test::ScriptedRandom;
using battle_test::SkillRow;
using HeroPtr = CCardBattleField::HeroPtr;
using CardPtr = CCardBattleField::CardPtr;
using AIActionPtr = CCardBattleAI::AIActionPtr;

// A level 1 passive on the hero itself, in which only the behaviour and its parameters vary. For
// passive_blade_and_sword the two parameters are the design ids of the pair.
std::shared_ptr<CCardHeroSkillDesignDataDetail> PassiveRow(const char* name, const char* behaver,
                                                           const char* param1 = "",
                                                           const char* param2 = "") {
    return SkillRow({{"SkillName", name},
                     {"SkillLevel", "1"},
                     {"SkillType", "passive"},
                     {"SkillDamageType", "support"},
                     {"SkillRange", "self"},
                     {"BehaverType", behaver},
                     {"BehaverParam1", param1},
                     {"BehaverParam2", param2},
                     {"Finish", "1"}});
}

// A front hero of attack 10 with two skills and the choice columns of its card row.
std::shared_ptr<CCardDesignDataDetail> ChooserCard(const char* id, const char* skills,
                                                   const char* dValue, const char* randomRatio,
                                                   const char* weightRatio = "") {
    // The choice columns stay texts, as the sheet has them. A dValue of "30" stands for a spread
    // of 0.3, and the ratio lists hold comma-separated numbers.
    return CardRow({{"CardId", id},
                    {"Type", "1"},
                    {"Quality", "1"},
                    {"MaxLevel", "1"},
                    {"AttrLv1", "20,10"},
                    {"SkillConf1", skills},
                    {"SkillWeightDValue", dValue},
                    {"SkillRandomRatio", randomRatio},
                    {"SkillWeightRatio", weightRatio},
                    {"Finish", "1"}});
}

// A running battle in the blue side's action turn; heroes and hand cards are put in
// place by hand and the computer player acts for blue.
class BattleAITest : public ::testing::Test {
public:
    // The standard tables come first, then the rows these tests add, and the battle starts last,
    // when the rows are there.
    void SetUp() override {
        tables.Standard();
        tables.Card(HeroCard("1201", "1", "1", "10,2", "", "", "斩击"));
        tables.Card(HeroCard("1202", "1", "1", "10,2", "", "", "斩击"));
        tables.Card(HeroCard("2017", "2", "1", "10,2", "", "", "射击"));
        tables.Card(HeroCard("2018", "1", "1", "10,2", "", "", "斩击"));
        tables.Card(HeroCard("1101", "1", "1", "10,2", "", "", "斩击"));
        tables.Card(HeroCard("1102", "2", "1", "10,2", "", "", "射击"));
        tables.Card(CardRow({{"CardId", "2101"},
                             {"Type", "2"},
                             {"Quality", "1"},
                             {"MaxLevel", "1"},
                             {"AttrLv1", "10,2"},
                             {"SkillConf1", "斩击"},
                             {"PassiveSkillConf", "退步"},
                             {"Finish", "1"}}));
        // This row is the source of the pair 1101 and 1102. The pair 2017 and 2018 needs no row,
        // since the player has it built in.
        tables.Skill(PassiveRow("双剑", "passive_blade_and_sword", "1101", "1102"));
        tables.Skill(PassiveRow("退步", "passive_use_skill_move_back"));
        // Direct hits of 5 and 10 from attack 10, and a support on the hero itself.
        tables.Skill(AttackSkill("轻击", "1", "normal", "direct_dmg", "melee", "50"));
        tables.Skill(AttackSkill("猛击", "1", "normal", "direct_dmg", "melee", "100"));
        tables.Skill(AttackSkill("鼓舞", "1", "normal", "support", "self"));
        tables.Skill(AttackSkill("治疗", "1", "normal", "heal", "any_self"));
        Start(1);
    }

    // Begins a fresh battle, and tests call it again between cases. Type 1 is the speed grid,
    // where cells 1 and 2 are used, and type 2 the pro grid with cells 1 to 5. Each side gets 5 HP
    // and 3 energy. Heroes and cards kept from before the call belong to the earlier setting, so
    // they have to be placed again.
    void Start(int type) {
        field.battleType = type;
        // Drops the old player, so that the next AI() call gets a new one for this battle.
        field.cardBattleAI.reset();
        field.GetCardBattleAction()->GetActionList();
        battle_test::MakeSides(field, type, {.hp = 5, .maxEnergy = 3, .energy = 3});
        battle_test::StartBlueAction(field);
    }

    CCardBattleMaster& Master(const std::string& side) { return *field.GetMasterBySide(side); }
    CCardBattleMaster& Blue() { return *field.blueBattleMaster; }
    CCardBattleAI& AI() { return *field.GetCardBattleAI(); }

    // The total is stored as the card's hp, which is how the placement tests make one hand card
    // stronger than another.
    CardPtr Hand(const std::string& side, const char* did, int total = 0) {
        CardPtr card = battle_test::DealToHand(field, Master(side), did);
        card->hp = total;
        return card;
    }

    // The cell's name also names the side. The hero passes through that side's hand like a played
    // card, then gets 30 of 30 HP: it counts as unhurt, and the hits of 5 and 10 do not kill it
    // unless a test lowers its hp.
    HeroPtr Place(const char* cell, const char* did) {
        CardPtr card = Hand(Cell(cell)->side, did);
        HeroPtr hero = battle_test::PlayOnto(field, cell, card->cardId);
        hero->hp = hero->maxHp = 30;
        return hero;
    }

    std::string Records() {
        const auto batch = field.GetCardBattleAction()->GetActionList();
        return batch ? battle_test::RecordsText(*batch) : "";
    }

    // One call of the player for blue; the records it left.
    std::string Act(bool* acted = nullptr) {
        // Drops what the setting-up left, so the text returned holds this call's records alone and
        // can be compared as a whole.
        Records();
        bool isFinish = false;
        const bool done = AI().DoBattleAction(&Blue(), isFinish);
        // The turn is reported as finished exactly when the player did nothing. The check sits
        // here, so each test that goes through Act makes it.
        EXPECT_EQ(isFinish, !done);
        if (acted) *acted = done;
        return Records();
    }

    static std::string PlaceText(const CardPtr& card, const char* cell) {
        return "PlaceCard blue side=blue card=" + card->cardId + " pos=" + cell + "\n";
    }

    // The id of the first blue hero that attacks, cut out between the fixed head and the next
    // space, or "none" when no such record exists.
    static std::string AttackerOf(const std::string& records) {
        const auto at = records.find("HeroDoAttack blue side=blue hero=");
        if (at == std::string::npos) return "none";
        const auto start = at + std::string("HeroDoAttack blue side=blue hero=").size();
        return records.substr(start, records.find(' ', start) - start);
    }

    battle_test::FixtureTables tables;
    CCardBattleField field;
};

// --- The pair table and paired placement ---

TEST_F(BattleAITest, PairTableTakesThePassivePairsBothWays) {
    // The list starts with the built-in pair and goes on with those of the skill sheet. The map
    // holds the sheet's pairs only, once in each direction, so either half leads to its partner.
    const std::vector<std::vector<std::string>> wantList{{"2017", "2018"}, {"1101", "1102"}};
    EXPECT_EQ(AI().pPlaceCardPairList, wantList);
    const std::map<std::string, std::string> wantMap{{"1101", "1102"}, {"1102", "1101"}};
    EXPECT_EQ(AI().pPlaceCardArray, wantMap);
}

TEST_F(BattleAITest, PairTableFollowsAChangedSkillSheet) {
    // The table is remembered between computer players; a row added to the sheet, or a
    // sheet read anew, must still reach the next one.
    ASSERT_EQ(AI().pPlaceCardPairList.size(), 2u);
    tables.Skill(PassiveRow("合击", "passive_blade_and_sword", "1201", "1202"));
    // The player at hand keeps the table it has; the reset makes the next AI() call build one from
    // the grown sheet.
    field.cardBattleAI.reset();
    const std::vector<std::vector<std::string>> grown{
        {"2017", "2018"}, {"1101", "1102"}, {"1201", "1202"}};
    EXPECT_EQ(AI().pPlaceCardPairList, grown);
    EXPECT_EQ(AI().pPlaceCardArray.at("1202"), "1201");
}

TEST_F(BattleAITest, PairedPlacementPutsTheFirstOfAPairOnTheFirstFreeCell) {
    // Both cards of the built-in pair on an empty grid: the first design id goes to 1,
    // though the other is stronger and came first.
    Hand("blue", "2018", 50);
    CardPtr first = Hand("blue", "2017", 1);
    EXPECT_EQ(Act(), PlaceText(first, "b1"));
}

// With one half already on the grid, only a pair from the skill sheet is completed. 2018 is not
// put beside 2017, though they are the built-in pair. With 1102 on b1, its partner 1101 goes to b2
// ahead of the much stronger 1201.
TEST_F(BattleAITest, PairedPlacementWithOneHeroUsesOnlyTheSkillTablePairs) {
    Place("b1", "2017");
    Hand("blue", "2018");
    EXPECT_FALSE(AI().DoSpecailPlaceCardAction(&Blue()));

    Start(1);
    Place("b1", "1102");
    Hand("blue", "1201", 50);
    CardPtr partner = Hand("blue", "1101");
    EXPECT_EQ(Act(), PlaceText(partner, "b2"));
}

TEST_F(BattleAITest, PairedPlacementInTheProGridTakesCell5Before3) {
    Start(2);
    // Two heroes outside any pair fill cells 1 and 2, so the free cells are 3, 4 and 5, and the
    // first of the pair must take 5.
    Place("b1", "1003");
    Place("b2", "1003");
    CardPtr first = Hand("blue", "2017");
    Hand("blue", "2018");
    EXPECT_TRUE(AI().DoSpecailPlaceCardAction(&Blue()));
    EXPECT_EQ(Records(), PlaceText(first, "b5"));
}

TEST_F(BattleAITest, PairedPlacementRefusals) {
    struct Case {
        const char* what;
        void (*change)(BattleAITest&);
    };
    // Each change spoils one condition of a hand that holds the whole pair. The pop_back takes
    // 2017 away, as it was dealt last. The look-alikes 1017, 201 and 20177 share digits with 2017
    // and must not count, so ids have to match in full.
    const Case cases[] = {
        {"negative energy", [](BattleAITest& t) { t.Blue().masterEnergy = -1; }},
        {"no free cell",
         [](BattleAITest& t) {
             t.Place("b1", "1003");
             t.Place("b2", "1003");
         }},
        {"one half of the pair", [](BattleAITest& t) { t.Blue().handCardList.pop_back(); }},
        {"look-alikes of the other half",
         [](BattleAITest& t) {
             t.Blue().handCardList.pop_back();
             t.Hand("blue", "1017");
             t.Hand("blue", "201");
             t.Hand("blue", "20177");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        Hand("blue", "2018");
        Hand("blue", "2017");
        c.change(*this);
        EXPECT_FALSE(AI().DoSpecailPlaceCardAction(&Blue()));
        EXPECT_EQ(Records(), "");
    }
}

// --- Stepping back ---

TEST_F(BattleAITest, BackHeroOnTheFrontCellStepsBackWhenAFrontCardWaits) {
    HeroPtr archer = Place("b1", "2003");
    Hand("blue", "1003");
    Blue().masterEnergy = -1;  // no placement gets in first
    EXPECT_EQ(Act(), "SwitchHero blue from=b1 to=b2\n");
    EXPECT_EQ(archer->posId, 2);

    struct Case {
        const char* what;
        void (*change)(BattleAITest&, CCardBattleHeroData&);
    };
    // Each case repeats the setting that led to a step back above and breaks a single condition,
    // so a refusal can be put down to that one. The move is tried alone here, to keep other tries
    // from acting first.
    const Case refusals[] = {
        {"no front card in hand",
         [](BattleAITest& t, CCardBattleHeroData&) { t.Blue().handCardList.clear(); }},
        {"cell 2 taken", [](BattleAITest& t, CCardBattleHeroData&) { t.Place("b2", "1003"); }},
        {"has acted",
         [](BattleAITest&, CCardBattleHeroData& h) { h.status = CCardBattleDefine::Finish; }},
        {"barred from moving",
         [](BattleAITest&, CCardBattleHeroData& h) { h.isNotAllowMove = true; }},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        Start(1);
        HeroPtr hero = Place("b1", "2003");
        Hand("blue", "1003");
        c.change(*this, *hero);
        EXPECT_FALSE(AI().DoMoveBackAction(&Blue()));
        EXPECT_EQ(hero->posId, 1);
    }
    Start(1);
    Place("b1", "1003");  // a front hero stays
    Hand("blue", "1003");
    EXPECT_FALSE(AI().DoMoveBackAction(&Blue()));
}

TEST_F(BattleAITest, RowlessHeroOnCell1NeitherStrikesNorStepsBack) {
    // A hero without a card row is no back hero: no try moves it, each try alone refuses,
    // and the action ends the turn with the missing row in the log.
    const auto setUp = [this] {
        // Run twice, since the single tries and the full action each need an untouched turn. The
        // hero goes straight into fieldCardList, and the last Records call drops what the
        // setting-up left.
        Start(1);
        // No card makes a rowless hero: it is put on the grid by hand.
        auto rowless = std::make_shared<CCardBattleHeroData>();
        rowless->cardId = "90";
        rowless->cardDId = "4242";
        rowless->side = "blue";
        rowless->posId = 1;
        rowless->hp = rowless->maxHp = 30;
        Blue().fieldCardList.push_back(rowless);
        Hand("blue", "1003");
        Blue().masterEnergy = -1;
        Records();
        return rowless;
    };
    battle_test::LogLevelScope level(3);
    setUp();
    {
        // The reference is confined to this block because the second setUp calls Start, which
        // drops this player.
        CCardBattleAI& ai = AI();
        EXPECT_FALSE(ai.DoSpecailPlaceCardAction(&Blue()));
        EXPECT_FALSE(ai.DoSpecailHeroAttackAction(&Blue()));
        EXPECT_FALSE(ai.DoMoveBackAction(&Blue()));
        EXPECT_FALSE(ai.DoPlaceCardAction(&Blue()));
        EXPECT_FALSE(ai.DoCardAttackAction1(&Blue()));
        EXPECT_FALSE(ai.DoHeroAttackAction(&Blue()));
        EXPECT_FALSE(ai.DoCardAttackAction2(&Blue()));
        EXPECT_EQ(Records(), "");
    }
    const auto rowless = setUp();
    // Capturing starts after the setting-up, so the missing-row message must come from the
    // player's own action. The flag starts as true to prove that the call cleared it.
    CDebug::Capture capture;
    bool acted = true;
    EXPECT_EQ(Act(&acted), "TurnFinish blue\n");
    EXPECT_FALSE(acted);
    EXPECT_EQ(rowless->posId, 1);
    EXPECT_NE(capture.Text().find("card:4242 config not exist"), std::string::npos);
}

// 2101 is a back hero with the step-back passive. While r1 holds a target it strikes from cell 1
// and stays there. Without a target the special attack refuses, and the waiting front card makes
// it step back to b2.
TEST_F(BattleAITest, MoveBackPassiveAttacksFirstAndStepsBackOnlyWithoutATarget) {
    HeroPtr hero = Place("b1", "2101");
    Hand("blue", "1003");
    Blue().masterEnergy = 0;
    Place("r1", "1003");
    const std::string attacked = Act();
    EXPECT_EQ(AttackerOf(attacked), hero->cardId) << attacked;
    EXPECT_EQ(hero->posId, 1);

    Start(1);
    hero = Place("b1", "2101");
    Hand("blue", "1003");
    Blue().masterEnergy = 0;
    EXPECT_FALSE(AI().DoSpecailHeroAttackAction(&Blue()));
    EXPECT_EQ(Act(), "SwitchHero blue from=b1 to=b2\n");
}

// --- Placement by strength ---

TEST_F(BattleAITest, PlacementByStrengthFillsTheFrontFirst) {
    // The back card is the stronger one, 9 against 7, and still goes second: the front card takes
    // cell 1 first, and the next call puts the back card behind it.
    CardPtr back = Hand("blue", "2003", 9);
    CardPtr front = Hand("blue", "1003", 7);
    EXPECT_EQ(Act(), PlaceText(front, "b1"));
    EXPECT_EQ(Act(), PlaceText(back, "b2"));
}

TEST_F(BattleAITest, PlacementByStrengthOrdersByTotalThenDesignId) {
    struct Case {
        const char* what;
        int type;
        std::vector<const char*> taken;
        std::vector<std::pair<const char*, int>> hand;
        int wantCard;  // position in the hand
        const char* wantCell;
    };
    // With equal totals the greater design id wins, and with equal ids the card dealt first. A
    // fitting card beats a stronger one: with b1 and b3 taken, the back card of total 1 goes to b2
    // before the front card of total 9. When only cells of the other kind are free, the card is
    // placed there all the same. Cell 5 stays empty even as the last free one.
    const Case cases[] = {
        {"stronger front card", 1, {}, {{"1201", 5}, {"1202", 8}}, 1, "b1"},
        {"equal totals: the later design id", 1, {}, {{"1201", 5}, {"1202", 5}}, 1, "b1"},
        {"equal totals and ids: the earlier card", 1, {}, {{"1201", 5}, {"1201", 5}}, 0, "b1"},
        {"only back cards", 2, {}, {{"2003", 5}}, 0, "b2"},
        {"front cell taken, a back card waits",
         2,
         {"b1", "b3"},
         {{"1003", 9}, {"2003", 1}},
         1,
         "b2"},
        {"only back cells free, a front card", 2, {"b1", "b3"}, {{"1003", 5}}, 0, "b2"},
        {"only front cells free, a back card", 2, {"b2", "b4"}, {{"2003", 5}}, 0, "b1"},
        {"summoner cell is never chosen", 2, {"b1", "b2", "b3", "b4"}, {{"1003", 5}}, -1, ""},
        {"magic and summoner cards stay in hand", 1, {}, {{"3001", 9}, {"8001", 9}}, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.type);
        for (const char* cell : c.taken) Place(cell, "1003");
        std::vector<CardPtr> hand;
        for (const auto& [did, total] : c.hand) hand.push_back(Hand("blue", did, total));
        // Placing the heroes may have left records; dropping them lets the comparison below see
        // the placement alone.
        Records();
        const bool placed = AI().DoPlaceCardAction(&Blue());
        if (c.wantCard < 0) {
            EXPECT_FALSE(placed);
            EXPECT_EQ(Records(), "");
        } else {
            EXPECT_TRUE(placed);
            EXPECT_EQ(Records(), PlaceText(hand[c.wantCard], c.wantCell));
        }
    }
}

TEST_F(BattleAITest, PlacementAsksACardWithoutARowAsOftenAsTheSortedHandDoes) {
    // Asking a rowless card's type logs; the strongest-first hand meets it only when it is
    // stronger than the card placed.
    struct Case {
        const char* what;
        int rowlessTotal;
        int wantLogs;
    };
    // The placed card has a total of 5. At 9 the rowless card stands before it, is asked once and
    // passed over; at 1 it stands behind and is not reached, so nothing is logged.
    const Case cases[] = {{"stronger", 9, 1}, {"weaker", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        CardPtr front = Hand("blue", "1003", 5);
        Hand("blue", "4242", c.rowlessTotal);
        Records();
        battle_test::LogLevelScope level(1);
        // Starts after both cards are dealt, so the count holds only what the placement itself
        // logs.
        CDebug::Capture capture;
        EXPECT_TRUE(AI().DoPlaceCardAction(&Blue()));
        EXPECT_EQ(Records(), PlaceText(front, "b1"));
        EXPECT_EQ(capture.Count(), c.wantLogs) << capture.Text();
    }
}

// --- Hero attacks ---

TEST_F(BattleAITest, HeroAttackOrderSummonerThenFrontThenBack) {
    Start(2);
    HeroPtr back = Place("b2", "2003");
    HeroPtr front = Place("b1", "1003");
    HeroPtr summoner = Place("b5", "8001");
    // A wider range lets the back hero strike too, so that the order decides and not the reach.
    // The heroes were placed in the reverse of the expected order, which rules out placing order
    // as the cause.
    back->skillRangeModify = "all_enemy";
    Place("r3", "1003");  // in reach of all three
    Place("r1", "1003");
    for (const HeroPtr& want : {summoner, front, back}) {
        SCOPED_TRACE(want->cardDId);
        EXPECT_TRUE(AI().DoHeroAttackAction(&Blue()));
        EXPECT_EQ(AttackerOf(Records()), want->cardId);
        // Marks the hero as having acted, so the next round must fall to the next one in line.
        // After the third nobody is left and the try refuses.
        want->status = CCardBattleDefine::Finish;
    }
    EXPECT_FALSE(AI().DoHeroAttackAction(&Blue()));
}

TEST_F(BattleAITest, SimpleChooserTakesTheFirstUsableSkillAndARandomTarget) {
    Start(2);
    tables.Card(HeroCard("1800", "1", "1", "20,10", "", "", "重斩,斩击"));
    tables.Skill(
        AttackSkill("重斩", "1", "skill", "normal_dmg", "melee", "100", "0", "0", "", "", "5"));
    HeroPtr hero = Place("b1", "1800");
    Place("r3", "1003");
    Place("r5", "8001");
    ScriptedRandom draws;
    // Expect takes the low bound, the high bound that is not drawn itself, and the value to hand
    // back: two targets are drawn with 0 and 2, and the 1 picks the second.
    draws.Expect(0, 2, 1);  // 重斩 is too dear; 斩击 reaches r3 and r5, the second taken
    AIActionPtr action = AI().GetAttackAction1(&Blue(), hero);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->useSkillName, "斩击");
    EXPECT_EQ(action->useSkillLevel, 1);
    // This chooser does not weigh its skills, and its action carries -1 instead of a score.
    EXPECT_FLOAT_EQ(action->priorityPoint, -1.0f);
    ASSERT_FALSE(action->listAttackDamage->empty());
    EXPECT_EQ(battle_test::CellName(*action->listAttackDamage->front()->pos), "r5");
    EXPECT_EQ(draws.Pending(), 0u);

    hero->status = CCardBattleDefine::Finish;
    EXPECT_EQ(AI().GetAttackAction1(&Blue(), hero), nullptr);
}

TEST_F(BattleAITest, ScoreCountsHitsKillsHealsAndSupport) {
    HeroPtr attacker = Place("b1", "1003");
    // Base attack 6 and a bonus of 4 give the 10 that the support case counts for each hero.
    attacker->atk = 6;
    attacker->buffAddAtk = 4;
    HeroPtr target = Place("r1", "1003");
    target->hp = 10;
    HeroPtr hurt = Place("b2", "1003");
    hurt->hp = 25;
    hurt->buffAddMaxHP = 2;  // 7 below its total maximum
    // Builds one damage entry as the scoring reads it: side and id find the hero, and a negative
    // dmg is a heal.
    auto entry = [](const HeroPtr& hero, int dmg) {
        auto e = std::make_shared<FakeDamageData>();
        e->side = hero->side;
        e->heroId = hero->cardId;
        e->dmg = dmg;
        return e;
    };
    // No hero has the id 999, so its 50 must drop out and leave 3 + 4 = 7 for the two real hits.
    auto ghost = std::make_shared<FakeDamageData>();
    ghost->side = "red";
    ghost->heroId = "999";
    ghost->dmg = 50;
    struct Case {
        const char* what;
        const char* skill;
        FakeDamageList dmgs;
        int want;
    };
    // The target has 10 HP, so 9 counts as 9, while 10 kills and scores the fixed 99999. The hurt
    // hero stands at 25 of 30 + 2, so a heal of 20 restores 7 and counts 7, and the attacker at
    // full HP adds nothing.
    const Case cases[] = {
        {"a hit below the HP", "猛击", {entry(target, 9)}, 9},
        {"a kill", "猛击", {entry(target, 10)}, 99999},
        {"no damage", "猛击", {entry(target, 0)}, 0},
        {"hits add up, unknown heroes count nothing",
         "猛击",
         {entry(target, 3), entry(hurt, 4), ghost},
         7},
        {"a heal counts what it restores", "治疗", {entry(hurt, -20), entry(attacker, -5)}, 7},
        {"support: the attacker's total attack per hero",
         "鼓舞",
         {entry(attacker, 0), entry(hurt, 0)},
         2 * attacker->GetTotalAtk()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AI().CalcActionPriorityPoint2(attacker, c.skill, c.dmgs), c.want);
    }
}

TEST_F(BattleAITest, FinalChoiceBySpreadThresholdAndRates) {
    struct Case {
        const char* what;
        const char* dValue;
        const char* randomRatio;
        std::vector<float> points;  // in skill order
        void (*script)(ScriptedRandom&);
        int want;  // index into points; -1 for no action
    };
    auto none = [](ScriptedRandom&) {};
    // The spread is the gap between the highest and lowest point, divided by the highest: 10 and 8
    // give 0.2. Below the threshold chance decides, otherwise the highest point wins. A kill
    // against 5 has a spread just under 1, so it wins at 99 but is left to chance at 100. Draws
    // run from the lowest point up: of the rates 1 and 3, summing to 4, a draw of 0.5 falls into
    // the first share and takes the 8, a draw of 2 takes the 10.
    const Case cases[] = {
        {"a kill beats a hit", "", "", {99999, 5}, none, 0},
        {"a kill beats a hit under a threshold", "99", "", {5, 99999}, none, 1},
        {"a threshold of 100 leaves it to chance",
         "100",
         "",
         {99999, 5},
         [](ScriptedRandom& r) { r.Expect(0, 2, 0); },
         1},
        {"spread 0.2 under 0.3: by the rates, low first",
         "30",
         "1,3",
         {10, 8},
         [](ScriptedRandom& r) { r.ExpectFloat(0.0f, 4.0f, 0.5f); },
         1},
        {"spread 0.2 under 0.3: by the rates, high",
         "30",
         "1,3",
         {10, 8},
         [](ScriptedRandom& r) { r.ExpectFloat(0.0f, 4.0f, 2.0f); },
         0},
        {"spread 0.2 under 0.3: uniform",
         "30",
         "",
         {10, 8},
         [](ScriptedRandom& r) { r.Expect(0, 2, 1); },
         0},
        {"rates of another count", "30", "1,2,3", {10, 8}, none, -1},
        {"every point 0", "", "", {0, 0}, [](ScriptedRandom& r) { r.Expect(0, 2, 1); }, 1},
        {"equal highest: the later skill", "", "", {4, 9, 9}, none, 2},
        {"a single candidate", "", "1,2,3", {7}, none, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        // Each case reads its own card row.
        const std::string id = std::to_string(1950 + index++);
        tables.Card(ChooserCard(id.c_str(), "斩击", c.dValue, c.randomRatio));
        HeroPtr hero = Place("b1", id.c_str());
        std::vector<AIActionPtr> actions;
        // Only the points matter for this choice, so the actions carry no skill or targets. The
        // threshold and rates come from the hero's card row.
        for (float p : c.points) {
            auto a = std::make_shared<CCardBattleAI::AIAction>();
            a->priorityPoint = p;
            actions.push_back(a);
        }
        battle_test::LogLevelScope level(1);
        CDebug::Capture capture;
        AIActionPtr chosen;
        {
            ScriptedRandom draws;
            c.script(draws);
            chosen = AI().ChooseAction(hero, actions);
        }
        if (c.want < 0) {
            // When the number of rates differs from the number of actions, nothing is chosen and
            // the reason is logged. A single candidate is taken without a look at the rates, as
            // the last case of the table shows.
            EXPECT_EQ(chosen, nullptr);
            EXPECT_TRUE(capture.Contains("RandomGetItem failed, list count != rates count"))
                << capture.Text();
        } else {
            EXPECT_EQ(chosen, actions[c.want]);
        }
    }
}

TEST_F(BattleAITest, WeighingChooserOnBothGrids) {
    struct Case {
        const char* what;
        int type;
        const char* target;
        const char* skills;
        const char* dValue;
        const char* weightRatio;
        int targetHp;
        void (*script)(ScriptedRandom&);
        const char* wantSkill;
    };
    auto none = [](ScriptedRandom&) {};
    auto pickSecond = [](ScriptedRandom& r) { r.Expect(0, 2, 1); };
    // The light hit scores 5 and the heavy one 10, or 99999 when the target has 10 HP. Without a
    // kill the spread is (10 - 5) / 10 = 0.5, which is under the threshold of 60, so a draw
    // decides. The support scores 10 from the hero's attack, halved to 5, and so ties with the
    // light hit.
    const Case cases[] = {
        {"speed: the kill", 1, "r1", "轻击,猛击", "", "", 10, none, "猛击"},
        {"pro: the kill", 2, "r3", "猛击,轻击", "50", "", 10, none, "猛击"},
        {"speed: no kill, 10 against 5, threshold 60", 1, "r1", "轻击,猛击", "60", "", 30,
         pickSecond, "猛击"},
        {"pro: a kill under a threshold of 100 is chance", 2, "r3", "猛击,轻击", "100", "", 10,
         pickSecond, "猛击"},
        // Equal points keep the skill order: the pick of 0 is the hit.
        {"speed: support halved ties with a hit", 1, "r1", "轻击,鼓舞", "", "", 30,
         [](ScriptedRandom& r) { r.Expect(0, 2, 0); }, "轻击"},
        {"pro: a weight ratio doubles the support", 2, "r3", "轻击,鼓舞", "", "1,1", 30, none,
         "鼓舞"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, because card 1900 has other skills and choice columns every
        // time. It must come before Start and Place, which work on its rows.
        battle_test::FixtureTables fresh;
        fresh.Standard();
        fresh.Skill(AttackSkill("轻击", "1", "normal", "direct_dmg", "melee", "50"));
        fresh.Skill(AttackSkill("猛击", "1", "normal", "direct_dmg", "melee", "100"));
        fresh.Skill(AttackSkill("鼓舞", "1", "normal", "support", "self"));
        fresh.Card(ChooserCard("1900", c.skills, c.dValue, "", c.weightRatio));
        Start(c.type);
        Blue().aiLevel = 2;
        HeroPtr hero = Place("b1", "1900");
        hero->atk = 10;  // the support's score; hits read the design row
        HeroPtr target = Place(c.target, "1003");
        target->hp = c.targetHp;
        AIActionPtr action;
        {
            ScriptedRandom draws;
            draws.Expect(0, 1, 0).Expect(0, 1, 0);  // each skill's best target
            // The case's own draw comes third: the player first settles a target for each skill
            // and only then chooses between the skills.
            c.script(draws);
            action = AI().GetAttackAction(&Blue(), hero);
        }
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->useSkillName, c.wantSkill);
        ASSERT_FALSE(action->listAttackDamage->empty());
    }
}

// Cells tied for a skill's best point are drawn among once; the action carries the list
// of the drawn cell, its aimed hero first.
TEST_F(BattleAITest, WeighingChooserDrawsAmongTiedCells) {
    tables.Skill(AttackSkill("群击", "1", "normal", "direct_dmg", "all_enemy"));
    tables.Card(ChooserCard("1900", "群击", "", ""));
    Blue().aiLevel = 2;
    HeroPtr hero = Place("b1", "1900");
    hero->atk = 10;
    HeroPtr first = Place("r1", "1003");
    HeroPtr second = Place("r2", "1003");
    // The sweep hits both heroes for 10 wherever it is aimed, so r1 and r2 tie at 20 points. The
    // draw changes nothing but the aim, and with it the order of the list.
    for (int pick : {0, 1}) {
        SCOPED_TRACE(pick);
        AIActionPtr action;
        {
            ScriptedRandom draws;
            draws.Expect(0, 2, pick);
            action = AI().GetAttackAction(&Blue(), hero);
            EXPECT_EQ(draws.Pending(), 0u);
        }
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->useSkillName, "群击");
        EXPECT_FLOAT_EQ(action->priorityPoint, 20.0f);
        const FakeDamageList& list = *action->listAttackDamage;
        ASSERT_EQ(list.size(), 2u);
        const HeroPtr& aimed = pick == 0 ? first : second;
        const HeroPtr& other = pick == 0 ? second : first;
        EXPECT_EQ(list[0]->heroId, aimed->cardId);
        EXPECT_EQ(list[0]->pos->side, aimed->side);
        EXPECT_EQ(list[0]->pos->index, aimed->posId);
        EXPECT_EQ(list[1]->heroId, other->cardId);
        EXPECT_EQ(list[0]->dmg, 10);
        EXPECT_EQ(list[1]->dmg, 10);
    }
}

// At the weighing level the attack made is the chooser's: its skill and its drawn cell's
// list, aimed hero first.
TEST_F(BattleAITest, WeighingChooserAttacksWithItsChoice) {
    // The light hit is worth 5. The sweep kills the weakened hero on r2 and is therefore chosen,
    // whichever of the two cells it is aimed at.
    tables.Skill(AttackSkill("群击", "1", "normal", "direct_dmg", "all_enemy"));
    tables.Card(ChooserCard("1900", "轻击,群击", "", ""));
    Blue().aiLevel = 2;
    HeroPtr hero = Place("b1", "1900");
    hero->atk = 10;
    HeroPtr first = Place("r1", "1003");
    HeroPtr second = Place("r2", "1003");
    second->hp = 10;  // the sweep kills it, so it wins over the light hit
    Records();
    {
        ScriptedRandom draws;
        draws.Expect(0, 1, 0).Expect(0, 2, 1);  // each skill's best cell: the sweep at r2
        for (int roll = 0; roll < 6; ++roll) draws.Roll(99);  // the hits' rolls: plain hits
        ASSERT_TRUE(AI().DoHeroAttackAction(&Blue()));
        EXPECT_EQ(draws.Pending(), 0u);
    }
    const std::string records = Records();
    EXPECT_NE(records.find("hero=" + hero->cardId + " skill=群击"), std::string::npos) << records;
    // The records name each hit hero as side, id and cell. Comparing the two positions in the text
    // shows the order of the hits: r2 must come before r1, as the scripted draw aimed there.
    const auto aimed = records.find("red#" + second->cardId + "@r2");
    const auto other = records.find("red#" + first->cardId + "@r1");
    ASSERT_NE(aimed, std::string::npos) << records;
    ASSERT_NE(other, std::string::npos) << records;
    EXPECT_LT(aimed, other);
}

// A weight that is no number leaves no cell tied for the best point: the skill is offered
// with an empty list, which no attack is made of.
// "nan" is no design number: the weight counts as 0 and the skill is weighed and used.
TEST_F(BattleAITest, WeighingChooserSurvivesAWeightThatIsNoNumber) {
    tables.Card(ChooserCard("1900", "猛击", "", "", "nan"));
    Blue().aiLevel = 2;
    HeroPtr hero = Place("b1", "1900");
    Place("r1", "1003");
    AIActionPtr action;
    {
        ScriptedRandom draws;
        draws.Expect(0, 1, 0);
        action = AI().GetAttackAction(&Blue(), hero);
    }
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->useSkillName, "猛击");
    EXPECT_FALSE(action->listAttackDamage->empty());
    // Asking for an action did not use up the hero's turn, so the same hero can attack now. The
    // draws are no longer scripted, but with one skill and one target they cannot change the
    // choice.
    EXPECT_TRUE(AI().DoHeroAttackAction(&Blue()));
}

TEST_F(BattleAITest, WeighingChooserPassesOverSkillsItCannotUse) {
    tables.Card(ChooserCard("1900", "猛击,重斩", "", ""));
    tables.Skill(
        AttackSkill("重斩", "1", "skill", "direct_dmg", "melee", "300", "0", "0", "", "", "2"));
    Blue().aiLevel = 2;
    HeroPtr hero = Place("b1", "1900");
    Place("r1", "1003");
    // A power of 300 on attack 10 deals 30, just enough to kill the hero on r1, so the dear skill
    // wins while its cost of 2 is covered by the 3 energy. The cases below must then fall back to
    // the normal skill for no reason but their own change.
    EXPECT_EQ(AI().GetAttackAction(&Blue(), hero)->useSkillName, "重斩");
    struct Case {
        const char* what;
        void (*change)(BattleAITest&, CCardBattleHeroData&);
    };
    const Case cases[] = {
        {"too dear", [](BattleAITest& t, CCardBattleHeroData&) { t.Blue().masterEnergy = 1; }},
        {"uses spent",
         [](BattleAITest&, CCardBattleHeroData& h) { h.skillAttackCount = h.maxSkillAttackCount; }},
        {"skills barred",
         [](BattleAITest&, CCardBattleHeroData& h) { h.isNotAllowUseSkill = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hero is saved whole and written back after the case, so the changes do not add up.
        // The energy is saved apart because it belongs to the side's master and not to the hero.
        CCardBattleHeroData saved = *hero;
        const int energy = Blue().masterEnergy;
        c.change(*this, *hero);
        AIActionPtr action = AI().GetAttackAction(&Blue(), hero);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->useSkillName, "猛击");
        *hero = saved;
        Blue().masterEnergy = energy;
    }
}

// --- The turn end ---

TEST_F(BattleAITest, NothingToDoEndsTheTurnOncePerCall) {
    // The player does not remember that it ended the turn: a second call writes a TurnFinish
    // record again.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        bool acted = true;
        EXPECT_EQ(Act(&acted), "TurnFinish blue\n");
        EXPECT_FALSE(acted);
    }
    // A hero that has acted and a hand that cannot be used change nothing.
    Place("b1", "1003")->status = CCardBattleDefine::Finish;
    // This hero takes the last cell of the speed grid, so the card in hand has no place to go. As
    // the last hero placed it is the back of the field list, which is how it is marked as acted
    // below.
    Place("b2", "1003");
    Place("r1", "1003");
    Master("blue").fieldCardList.back()->status = CCardBattleDefine::Finish;
    Hand("blue", "1003");
    bool acted = true;
    EXPECT_EQ(Act(&acted), "TurnFinish blue\n");
    EXPECT_FALSE(acted);
}

// --- Magic cards ---

// A magic card whose skill row is built from its columns; costs 1.
std::shared_ptr<CCardHeroSkillDesignDataDetail> CardSkill(const char* name, const char* damageType,
                                                          const char* range, const char* behaver,
                                                          const char* param1 = "") {
    // The behaviour also decides the round and the second parameter: both are "1" when one is
    // named, and stay empty for plain attacks and heals.
    return SkillRow({{"SkillName", name},
                     {"SkillLevel", "1"},
                     {"SkillType", "magic"},
                     {"SkillDamageType", damageType},
                     {"SkillRange", range},
                     {"SkillPowAtk", "100"},
                     {"SkillCost", "1"},
                     {"BehaverType", behaver},
                     {"BehaverRound", behaver[0] ? "1" : ""},
                     {"BehaverParam1", param1},
                     {"BehaverParam2", behaver[0] ? "1" : ""},
                     {"Finish", "1"}});
}

class BattleAICardTest : public BattleAITest {
public:
    void SetUp() override {
        // The base goes first, since it fills the standard tables and starts the battle. The magic
        // cards and their skills are added to the same tables and come into play when a test deals
        // one.
        BattleAITest::SetUp();
        const struct {
            const char* id;
            const char* skill;
        } cards[] = {{"3101", "扩域"}, {"3102", "狂怒"}, {"3103", "弱化"}, {"3104", "守护"},
                     {"3105", "治愈"}, {"3106", "群攻"}, {"3107", "逃脱"}, {"3108", "点射"}};
        for (const auto& c : cards) {
            tables.Card(CardRow({{"CardId", c.id},
                                 {"Type", "3"},
                                 {"Quality", "1"},
                                 {"MaxLevel", "1"},
                                 {"AttrLv1", "0,5"},
                                 {"SkillConf1", c.skill},
                                 {"Finish", "1"}}));
        }
        tables.Skill(CardSkill("扩域", "support", "any_self", "hero_m_skill_range", "all_enemy"));
        tables.Skill(CardSkill("狂怒", "support", "any_self", "hero_add_atk"));
        tables.Skill(CardSkill("弱化", "support", "any_enemy", "hero_sub_atk"));
        tables.Skill(CardSkill("守护", "support", "any_self", "hero_add_dmg_reduce"));
        tables.Skill(CardSkill("治愈", "heal", "any_self", ""));
        tables.Skill(CardSkill("群攻", "normal_dmg", "all", ""));
        tables.Skill(CardSkill("逃脱", "support", "any_self", "hero_escape"));
        tables.Skill(CardSkill("点射", "direct_dmg", "any_hero", ""));
    }

    // The cell the first card request of the records aims at, or "none".
    static std::string CardTarget(const std::string& records, const CardPtr& card) {
        // The head ends where the list of hits begins, so the first @ after it belongs to the
        // first hero hit. From a hit such as red#7@r1 the text up to the next space is the cell,
        // r1.
        const std::string head = "CardDoAttack blue side=blue card=" + card->cardId + " dmgs=[";
        const auto at = records.find(head);
        if (at == std::string::npos) return "none";
        const auto cell = records.find('@', at) + 1;
        return records.substr(cell, records.find(' ', cell) - cell);
    }

    // One try for blue; the cell its card request aimed at, or "none".
    std::string Try(bool (CCardBattleAI::*tryAction)(CCardBattleMaster*), const CardPtr& card) {
        // The try comes in as a member pointer, so one helper serves both card tries. Its return
        // value must agree with the records: true if and only if the card was cast.
        Records();
        const bool done = (AI().*tryAction)(&Blue());
        const std::string target = CardTarget(Records(), card);
        EXPECT_EQ(done, target != "none");
        return target;
    }
};

TEST_F(BattleAICardTest, RangeCardGoesToAHeroThatOnlyTheNewRangeLetsStrike) {
    struct Case {
        const char* what;
        void (*change)(BattleAICardTest&, CCardBattleHeroData& back, CCardBattleHeroData& front);
        const char* want;
    };
    // The card is worth playing only on a hero that has no target now but gains one by it. A red
    // hero on r1 gives both blue heroes a target, so the card stays in hand although r2 is still
    // out of reach.
    const Case cases[] = {
        {"both out of reach: the first",
         [](BattleAICardTest&, CCardBattleHeroData&, CCardBattleHeroData&) {}, "b2"},
        {"the first has acted",
         [](BattleAICardTest&, CCardBattleHeroData& back, CCardBattleHeroData&) {
             back.status = CCardBattleDefine::Finish;
         },
         "b1"},
        {"both already in reach",
         [](BattleAICardTest& t, CCardBattleHeroData&, CCardBattleHeroData&) {
             t.Place("r1", "1003");
         },
         "none"},
        {"too dear",
         [](BattleAICardTest& t, CCardBattleHeroData&, CCardBattleHeroData&) {
             t.Blue().masterEnergy = 0;
         },
         "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        HeroPtr back = Place("b2", "2003");
        HeroPtr front = Place("b1", "1003");
        Place("r2", "1003");  // only an all-enemy range reaches it
        CardPtr card = Hand("blue", "3101");
        c.change(*this, *back, *front);
        EXPECT_EQ(Try(&CCardBattleAI::DoCardAttackAction1, card), c.want);
    }
}

TEST_F(BattleAICardTest, PowerCardGoesToTheLastStrikerOnAFrontCell) {
    struct Case {
        const char* what;
        std::vector<const char*> finished;
        const char* want;
    };
    // The pro grid lists the own cells as 2, 1, 5, 4, 3.
    const Case cases[] = {
        {"all strike: the last front cell", {}, "b3"},
        {"cell 3 has acted", {"b3"}, "b1"},
        {"only a back hero strikes", {"b1", "b3"}, "b4"},
        {"nobody strikes", {"b1", "b3", "b4"}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(2);
        for (const char* cell : {"b1", "b4", "b3"})
            Place(cell, "1003")->skillRangeModify = "all_enemy";
        Place("r1", "1003");
        for (const char* cell : c.finished)
            field.GetHero(Cell(cell).get())->status = CCardBattleDefine::Finish;
        CardPtr card = Hand("blue", "3102");
        EXPECT_EQ(Try(&CCardBattleAI::DoCardAttackAction1, card), c.want);
    }
}

TEST_F(BattleAICardTest, PowerAndRangeCardsAreLeftToTheirOwnTry) {
    Place("b1", "1003");
    Place("r1", "1003");
    CardPtr weaken = Hand("blue", "3103");
    // A power cut has no target among the first cards, but is an ordinary one after.
    EXPECT_EQ(Try(&CCardBattleAI::DoCardAttackAction1, weaken), "none");
    EXPECT_EQ(Try(&CCardBattleAI::DoCardAttackAction2, weaken), "r1");
    Start(1);
    Place("b1", "1003");
    Place("r1", "1003");
    CardPtr power = Hand("blue", "3102");
    CardPtr range = Hand("blue", "3101");
    EXPECT_EQ(Try(&CCardBattleAI::DoCardAttackAction2, power), "none");
    EXPECT_EQ(Try(&CCardBattleAI::DoCardAttackAction2, range), "none");
}

TEST_F(BattleAICardTest, OtherCardsPickTheirTargetByKind) {
    struct Case {
        const char* what;
        const char* did;
        std::vector<std::pair<const char*, int>> heroes;  // cell and HP of 30
        const char* want;
    };
    // Own cells in pro grid order: 2, 1, 5, 4, 3; the red hero stands on r1.
    const Case cases[] = {
        {"shield: the first front cell", "3104", {{"b2", 30}, {"b4", 30}, {"b3", 30}}, "b3"},
        {"shield without a front hero: the first", "3104", {{"b4", 30}, {"b2", 30}}, "b2"},
        {"heal: the first hurt hero", "3105", {{"b2", 30}, {"b1", 20}, {"b3", 10}}, "b1"},
        {"heal with nobody hurt", "3105", {{"b2", 30}}, "none"},
        {"single attack: the first hero of either side", "3108", {{"b2", 30}}, "b2"},
        {"escape: a dying hero in the enemy's reach",
         "3107",
         {{"b2", 1}, {"b4", 1}, {"b3", 1}},
         "b3"},
        {"escape with nobody in danger", "3107", {{"b2", 1}, {"b3", 5}}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(2);
        for (const auto& [cell, hp] : c.heroes) Place(cell, "1003")->hp = hp;
        Place("r1", "1003");  // its melee reaches b3 alone
        CardPtr card = Hand("blue", c.did);
        EXPECT_EQ(Try(&CCardBattleAI::DoCardAttackAction2, card), c.want);
    }
}

TEST_F(BattleAICardTest, AllTargetAttackNeedsAnEnemyToAimAt) {
    Start(2);
    Place("b2", "1003");  // the range takes the own heroes too
    CardPtr card = Hand("blue", "3106");
    // Own heroes in range do not justify the cast. Nothing is spent here, so the card can be tried
    // again once an enemy stands on r1.
    EXPECT_EQ(Try(&CCardBattleAI::DoCardAttackAction2, card), "none");
    HeroPtr enemy = Place("r1", "1003");
    // Cast over the whole grid: the record lists every hero hit.
    EXPECT_NE(Try(&CCardBattleAI::DoCardAttackAction2, card), "none");
    // The cell returned is only the first one listed and may be an own hero's; the lost HP proves
    // that the enemy was hit too.
    EXPECT_LT(enemy->hp, 30);
}

TEST_F(BattleAICardTest, TurnOrderPlacesThenCastsPowerThenAttacksThenCasts) {
    Place("b1", "1003");
    Place("r1", "1003");
    // The shield is dealt first, so the order seen below cannot come from the order of the hand.
    // Both cards cost 1, which the 3 energy cover.
    CardPtr shield = Hand("blue", "3104");
    CardPtr power = Hand("blue", "3102");
    // The power card comes before the hero's own attack, the shield after it.
    EXPECT_EQ(CardTarget(Act(), power), "b1");
    const std::string attack = Act();
    EXPECT_NE(attack.find("HeroDoAttack"), std::string::npos) << attack;
    EXPECT_EQ(CardTarget(Act(), shield), "b1");
    EXPECT_EQ(Act(), "TurnFinish blue\n");
}

// --- Whole battles ---

// Two computer players on either grid play a battle to its end, the records handed back
// as the presentation hands them.
TEST(BattleAIWholeBattle, TwoComputerPlayersFinishTheBattle) {
    struct Case {
        int type;
        std::vector<const char*> deck;
    };
    const Case cases[] = {
        {1, {"1003", "1003", "2003", "2003", "1003", "2003", "3001", "3001"}},
        {2, {"8101", "1003", "1003", "2003", "2003", "1003", "2003", "3001", "3001", "1003"}},
    };
    // Seeding changes the generator that other tests share, so its state is kept and put back at
    // the end.
    const auto savedRandom = platform::Random::State();
    for (const Case& c : cases) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " seed " << seed);
            battle_test::FixtureTables tables;
            tables.Standard();
            tables.Card(HeroCard("8101", "4", "1", "40,2", "", "", "召唤师攻击"));
            // Seeded before decks and sides are made, so each seed plays the same battle on every
            // run.
            platform::Random::Seed(seed);
            // Called once for each side, so the two decks share no card objects.
            auto deck = [&] {
                CCardBattleField::CardList cards;
                for (const char* did : c.deck) {
                    // Dealt as from a card stack: the statistics of level 1.
                    auto card = std::make_shared<CCardHeroData>("", did);
                    card->hp = card->GetConfigHPByLevel(1);
                    card->atk = card->GetConfigAtkByLevel(1);
                    cards.push_back(card);
                }
                return cards;
            };
            CCardBattleField field;
            field.battleType = c.type;
            field.CreateBlueMaster(deck(), nullptr, 0);
            field.CreateRedMaster(deck(), nullptr, 0);
            if (c.type == 2) {
                // The summoner values of the pro design.
                field.SetBlueMaster(10, 0, 10, 3);
                field.SetRedMaster(10, 0, 10, 3);
            }
            field.firstRoundTurn = "blue";
            field.InitAutoAction("blue", true);
            field.BattleStart();
            std::set<std::string> seen;
            // The limit of passes keeps a battle that does not end from hanging the run; the check
            // of isFinish below then fails instead.
            for (int pass = 0; pass < 20000 && !field.isFinish; ++pass) {
                const auto batch = field.GetCardBattleAction()->GetActionList();
                if (!batch || batch->empty()) break;
                for (const auto& record : *batch) {
                    seen.insert(record->type + " " + record->side);
                    // Takes the part of the presentation: the battle goes on only when certain
                    // records are handed back. TurnFinish starts the next turn, EndAction ends the
                    // action, and the types listed below are carried out by DoAction. Other types
                    // are just noted.
                    if (record->type == "TurnFinish") {
                        field.NextTurn(record->side);
                    } else if (record->type == "EndAction") {
                        field.EndAction(record->side);
                    } else if (record->type == "HeroUpgrade" || record->type == "HeroSummon" ||
                               record->type == "HeroRevive" || record->type == "HeroBackDamage" ||
                               record->type == "RoundStepChange") {
                        field.DoAction(record);
                    }
                }
            }
            // The loop stops as soon as the battle is finished, so the last records may still be
            // waiting and have to be counted as well.
            if (const auto rest = field.GetCardBattleAction()->GetActionList()) {
                for (const auto& record : *rest) seen.insert(record->type + " " + record->side);
            }
            EXPECT_TRUE(field.isFinish);
            // The set keeps each text once, so a sum of 1 means that one side, and not both, got a
            // result.
            EXPECT_EQ(seen.count("BattleResult blue") + seen.count("BattleResult red"), 1u);
            // A side that won in its first turns may leave the other no attack.
            for (const char* want :
                 {"PlaceCard blue", "PlaceCard red", "TurnFinish blue", "TurnFinish red"}) {
                EXPECT_EQ(seen.count(want), 1u) << want;
            }
            EXPECT_GT(seen.count("HeroDoAttack blue") + seen.count("HeroDoAttack red"), 0u);
        }
    }
    platform::Random::SetState(savedRandom);
}

}  // namespace
