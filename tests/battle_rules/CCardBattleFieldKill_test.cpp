/*
 * Checks what follows a hit on a CCardBattleField: the killer's upgrade or super card summon, the
 * loser's penalty, counter-attacks and splash damage. Most tests place heroes by hand, script the
 * rolls, start an internal attack and then read the queued records as text together with the
 * heroes' flags. Others call a single step, such as AfterHeroAttack or HeroDoBackAttack, to test
 * its conditions alone. Rolls are consumed in a fixed order, so a script has to follow the attack
 * step by step. A counter is queued as a record and strikes only when that record is sent back
 * through DoAction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "core/CDebug.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/BattleTestKit.h"
#include "tests/battle_rules/kit/HandBuiltField.h"
#include "tests/battle_rules/kit/RecordPrinter.h"
#include "tests/battle_rules/kit/ScriptedRandom.h"

namespace {

using battle_test::Cell;
using battle_test::HeroCard;
using battle_test::ScriptedRandom;
using HeroPtr = CCardBattleField::HeroPtr;

// Heroes placed by hand on a speed (two cells a side) or pro grid; every roll scripted.
class KillRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables.Standard();
        // A maximum-level front hero whose super card is "5001".
        tables.Card(battle_test::CardRow({{"CardId", "1300"},
                                          {"Type", "1"},
                                          {"Quality", "1"},
                                          {"MaxLevel", "1"},
                                          {"SupperCard", "5001"},
                                          {"AttrLv1", "12,6"},
                                          {"SkillConf1", "斩击"},
                                          {"Finish", "1"}}));
        Start(1);
    }

    void Start(int type) {
        battle_test::MakeSides(field, type, {.hp = 5, .maxEnergy = 3, .energy = std::nullopt});
        // Red plays automatically, so a summon it earns is carried out at once and its record asks
        // for no confirmation. Blue's summon waits for an answer.
        field.redBattleMaster->isAutoAction = true;
        field.isStart = true;
        // The same field serves one case after another, and a case may have ended the battle, so
        // both flags are cleared by hand.
        field.isFinish = field.isWin = false;
    }

    CCardBattleMaster& Side(const std::string& side) { return *field.GetMasterBySide(side); }

    // A low hp sets up a victim that dies of one hit. The maximum stays at least 30 and is never
    // below the current hit points.
    HeroPtr Place(const char* cell, const char* did, int hp = 30) {
        HeroPtr hero = battle_test::PlayOnto(field, cell, Hand(Cell(cell)->side, did));
        hero->hp = hp;
        hero->maxHp = std::max(hp, 30);
        return hero;
    }

    // A card into the side's hand; answers its battle id.
    std::string Hand(const std::string& side, const char* did) {
        return battle_test::DrawToHand(Side(side), did)->cardId;
    }

    // The internal attack of a buff or a counter, with the plain rolls of a hit: dodge,
    // double hit, critical hit.
    void Attack(const HeroPtr& attacker, const char* cell, bool isFromBackDamage = false) {
        // Strikes at the attacker's own level and goes straight to the field, without a request. A
        // true last flag marks the hit as a counter.
        field.HeroDoAttack(attacker, Cell(cell).get(), "斩击", attacker->level, "",
                           isFromBackDamage, "");
    }

    // "type side" per queued record, emptying the queue.
    std::string Types() {
        // Shares its queue with Records, so after an attack a test can use only one of the two to
        // see the same records.
        std::string text;
        const auto batch = field.GetCardBattleAction()->GetActionList();
        if (!batch) return text;
        for (const auto& r : *batch) text += r->type + " " + r->side + "\n";
        return text;
    }

    // Every queued record in full, emptying the queue.
    std::string Records() {
        const auto batch = field.GetCardBattleAction()->GetActionList();
        return batch ? battle_test::RecordsText(*batch) : "";
    }

    // 99 is not below any rate under 100, so the hit is neither dodged nor doubled nor critical.
    // These three are enough for a killing blow; a target left standing draws a fourth roll for
    // its counter.
    static void PlainHit(ScriptedRandom& rolls) { rolls.Roll(99).Roll(99).Roll(99); }

    battle_test::FixtureTables tables;
    CCardBattleField field;
};

TEST_F(KillRewardTest, KillBelowMaximumLevelUpgradesAtOnceAndReportsIt) {
    HeroPtr killer = Place("b1", "1003");
    HeroPtr victim = Place("r1", "1003", 2);
    Place("r2", "2003");
    // Deliberately low: the upgrade is expected to fill the hero up to the new maximum of 34 and
    // not merely to add the 4 gained, which would give 11.
    killer->hp = 7;
    ScriptedRandom rolls;
    PlainHit(rolls);
    Attack(killer, "r1");
    EXPECT_EQ(Types(), "HeroDoAttack blue\nHeroUpgrade blue\n");
    EXPECT_EQ(killer->level, 2);
    EXPECT_EQ(killer->maxHp, 34);  // 30 + (14 - 10) from the level table
    EXPECT_EQ(killer->hp, 34);
    EXPECT_FALSE(killer->upGradeFlag);
    EXPECT_TRUE(victim->IsDead());
    // The speed battle's kill penalty: the loser's summoner loses a point and gains energy.
    EXPECT_EQ(Side("red").masterHP, 4);
    EXPECT_EQ(Side("red").maxMasterEnergy, 4);
    EXPECT_FALSE(field.isFinish);

    // The record announces an upgrade already made: echoing it back is refused.
    auto echo = CCardBattleAction::CreateHeroUpgradeOper("blue", killer->cardId);
    // Gives blue the turn, so the refusal cannot be blamed on a request out of turn.
    field.blueBattleMaster->StartAction();
    EXPECT_FALSE(field.DoAction(echo));
    EXPECT_EQ(killer->level, 2);
}

TEST_F(KillRewardTest, AfterAttackHooksOfASkillWithoutARowLogBothSkillTests) {
    HeroPtr hero = Place("b1", "1003");
    // The log level and the capture last until the end of the test, so both are in place before
    // the hooks run.
    battle_test::LogLevelScope level(1);
    CDebug::Capture capture;
    field.CheckAfterHeroDoAttack(&Side("blue"), hero, "无名", 1, hero->level, 3, false);
    const std::string miss = "skillConfig is null,skillName:无名,skillLevel:1";
    const std::string& text = capture.Text();
    int misses = 0;
    // Each search starts one character behind the last find, so the loop moves on and ends when no
    // further message is left.
    for (auto at = text.find(miss); at != std::string::npos; at = text.find(miss, at + 1)) {
        ++misses;
    }
    EXPECT_EQ(misses, 2) << text;  // the normal-attack test, then the heal test
}

TEST_F(KillRewardTest, UpgradeRecordCarriesTheHeroAndNoConfirmation) {
    // The killer stands on the automatic side, red, and blue is the one that loses a hero.
    HeroPtr killer = Place("r1", "1003");
    Place("b1", "9005", 1);
    Place("b2", "2003");
    ScriptedRandom rolls;
    PlainHit(rolls);
    Attack(killer, "b1");
    const std::string text = Records();
    EXPECT_NE(text.find("HeroUpgrade red side=red hero=" + killer->cardId + " confirm=0\n"),
              std::string::npos)
        << text;
}

TEST_F(KillRewardTest, KillThatEndsTheBattleAppendsNoOffer) {
    struct Case {
        const char* what;
        int loserHP;
        const char* stream;
    };
    const Case cases[] = {
        {"summoner survives", 2, "HeroDoAttack red\nHeroUpgrade red\n"},
        {"last summoner point", 1, "HeroDoAttack red\nBattleResult red\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        HeroPtr killer = Place("r1", "1003");
        Place("b1", "9005", 1);
        // The kill costs blue one point. From 2 it falls to 1 and the upgrade is reported; from 1
        // it falls to 0, and the battle result takes the place of that report.
        Side("blue").masterHP = c.loserHP;
        ScriptedRandom rolls;
        PlainHit(rolls);
        Attack(killer, "b1");
        EXPECT_EQ(Types(), c.stream);
        EXPECT_EQ(Side("blue").masterHP, c.loserHP - 1);
        // The upgrade itself is made either way; only its report waits for a going battle.
        EXPECT_EQ(killer->level, 2);
    }
}

TEST_F(KillRewardTest, KillAtMaximumLevelSummonsTheSuperCard) {
    struct Case {
        const char* side;
        const char* attackerCell;
        const char* victimCell;
        bool automatic;
    };
    for (const Case& c : {Case{"red", "r1", "b1", true}, Case{"blue", "b1", "r1", false}}) {
        SCOPED_TRACE(c.side);
        Start(1);
        HeroPtr killer = Place(c.attackerCell, "1300");
        const std::string other = std::string(c.side) == "red" ? "blue" : "red";
        Place(c.victimCell, "9005", 1);
        Place((other == "red" ? "r2" : "b2"), "2003");
        // An ordinary card lies in the hand beside the super card, so the summon has to pick the
        // right one and not simply the first.
        Hand(c.side, "1003");
        const std::string superId = Hand(c.side, "5001");
        ScriptedRandom rolls;
        PlainHit(rolls);
        Attack(killer, c.victimCell);
        const std::string text = Records();
        const std::string summon = std::string("HeroSummon ") + c.side + " side=" + c.side +
                                   " hero=" + killer->cardId + " super=" + superId +
                                   " confirm=" + (c.automatic ? "0" : "1") + "\n";
        EXPECT_NE(text.find(summon), std::string::npos) << text;
        EXPECT_EQ(text.find("HeroUpgrade"), std::string::npos) << text;
        HeroPtr onCell = Side(c.side).GetHeroFromFieldCardList(1);
        ASSERT_NE(onCell, nullptr);
        if (c.automatic) {
            // Carried out at once: the super card stands Idle on the killer's cell.
            EXPECT_EQ(onCell->cardId, superId);
            EXPECT_EQ(onCell->cardDId, "5001");
            EXPECT_EQ(onCell->status, CCardBattleDefine::Idle);
            // The super card replaces its summoner: the killer ends up Dead although nobody struck
            // it, and the flag that marked the pending summon is cleared.
            EXPECT_TRUE(killer->IsDead());
            EXPECT_FALSE(killer->summonFlag);
            EXPECT_EQ(Side(c.side).GetHandCardCountByDId("5001"), 0);
        } else {
            // Waits for the player's answer, which comes back as a "HeroSummon" action.
            EXPECT_EQ(onCell, killer);
            // Until the answer arrives the flag alone keeps the offer: the killer holds its cell
            // and the super card stays in the hand.
            EXPECT_TRUE(killer->summonFlag);
            EXPECT_EQ(Side(c.side).GetHandCardCountByDId("5001"), 1);
            Side(c.side).StartAction();
            // The answer names the killer, and the field finds the super card in blue's hand by
            // itself, since no id of it is passed on.
            auto answer = CCardBattleAction::CreateHeroSummonOper(c.side, killer->cardId, "");
            EXPECT_TRUE(field.DoAction(answer));
            EXPECT_EQ(Side(c.side).GetHeroFromFieldCardList(1)->cardId, superId);
        }
    }
}

TEST_F(KillRewardTest, KillAtMaximumLevelWithoutTheSuperCardInHandEarnsNothing) {
    HeroPtr killer = Place("r1", "1300");
    Place("b1", "9005", 1);
    Place("b2", "2003");
    // The hand is not empty but lacks "5001". The hero is at its maximum level, so no upgrade
    // takes the place of the summon either.
    Hand("red", "1003");
    ScriptedRandom rolls;
    PlainHit(rolls);
    Attack(killer, "b1");
    EXPECT_EQ(Types(), "HeroDoAttack red\n");
    EXPECT_FALSE(killer->upGradeFlag);
    EXPECT_FALSE(killer->summonFlag);
    EXPECT_EQ(Side("red").GetHeroFromFieldCardList(1), killer);
}

TEST_F(KillRewardTest, NoOfferForACounterOrAReviveOrADeadAttacker) {
    struct Case {
        const char* what;
        bool counter;
        bool revive;
        bool attackerDead;
    };
    const Case cases[] = {
        {"counter", true, false, false},
        {"victim waits for a revive", false, true, false},
        {"attacker dead", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        HeroPtr killer = Place("r1", "1003");
        HeroPtr victim = Place("b1", "9005");
        victim->SetStatus(CCardBattleDefine::Dead);
        victim->reviveFlag = c.revive;
        if (c.attackerDead) killer->SetStatus(CCardBattleDefine::Dead);
        // Called directly, this step only marks what the killer has earned; the flags are read
        // here before anything carries the reward out. The victim is set Dead by hand, so no hit,
        // roll or penalty is involved.
        field.AfterHeroAttack(&Side("red"), killer, victim, c.counter);
        EXPECT_FALSE(killer->upGradeFlag);
        EXPECT_FALSE(killer->summonFlag);
    }
    Start(1);
    HeroPtr killer = Place("r1", "1003");
    HeroPtr victim = Place("b1", "9005");
    // These last calls are the counterpart to the table: the same pair earns nothing while the
    // victim stands and earns the upgrade once it is Dead, so the cases above fail for their own
    // reasons.
    field.AfterHeroAttack(&Side("red"), killer, victim, false);  // the victim stands
    EXPECT_FALSE(killer->upGradeFlag);
    victim->SetStatus(CCardBattleDefine::Dead);
    field.AfterHeroAttack(&Side("red"), killer, victim, false);
    EXPECT_TRUE(killer->upGradeFlag);
}

TEST_F(KillRewardTest, CounterAtRateOneHundredAnswersEveryAttackThatLeavesTheTargetStanding) {
    struct Case {
        const char* what;
        int dodgeRate;
        int dodgeRoll;
    };
    for (const Case& c : {Case{"hit", 0, 99}, Case{"dodged", 50, 0}}) {
        SCOPED_TRACE(c.what);
        Start(1);
        HeroPtr attacker = Place("b1", "1003");
        HeroPtr counterer = Place("r1", "1003");
        counterer->backAttackRate = 100;
        counterer->dodgeRate = c.dodgeRate;
        ScriptedRandom rolls;
        // The double-hit roll is drawn even after a dodge. The dodged case therefore uses three
        // rolls, dodge, double hit and counter, and the plain hit uses four.
        rolls.Roll(c.dodgeRoll).Roll(99);
        if (c.dodgeRate == 0) rolls.Roll(99);  // no critical roll for a dodged hit
        rolls.Roll(99);                        // the counter roll: 99 is below 100
        Attack(attacker, "r1");
        const std::string text = Records();
        EXPECT_NE(text.find("SkillTips red red#" + counterer->cardId + "@1 '反击' kind=1"),
                  std::string::npos)
            << text;
        EXPECT_NE(
            text.find("HeroBackDamage red side=red hero=" + counterer->cardId + " skill=斩击"),
            std::string::npos)
            << text;
        EXPECT_EQ(attacker->hp, 30);  // announced only
    }
}

TEST_F(KillRewardTest, CounterRollAndReach) {
    struct Case {
        const char* what;
        int rate;
        int roll;
        const char* attackerCell;
        bool countered;
        // Defaults to false, so only the row that needs a hero in the way has to name it.
        bool blocked = false;
    };
    const Case cases[] = {
        {"roll below the rate", 50, 49, "b1", true},
        {"roll at the rate", 50, 50, "b1", false},
        {"rate 0", 0, 0, "b1", false},
        {"rate above 100 clamps", 150, 99, "b1", true},
        {"attacker out of melee reach", 100, 0, "b2", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        HeroPtr attacker = Place(c.attackerCell, "1003");
        // A hero on b1 stands in front of the attacker on b2, so the counter cannot reach it. That
        // row's roll of 0 at rate 100 would succeed, which leaves reach as the reason for no
        // counter.
        if (c.blocked) Place("b1", "2003");
        HeroPtr counterer = Place("r1", "1003");
        counterer->backAttackRate = c.rate;
        ScriptedRandom rolls;
        rolls.Roll(c.roll);
        // Runs the counter step alone, so one roll is scripted. It must be strictly below the
        // rate: 49 counters at 50, 50 does not, and a rate of 0 fails even on a roll of 0.
        field.HeroDoBackAttack(counterer, attacker);
        const std::string text = Types();
        EXPECT_EQ(text.find("HeroBackDamage") != std::string::npos, c.countered) << text;
    }
    // Nothing is rolled for a missing or dead counter-attacker.
    Start(1);
    HeroPtr attacker = Place("b1", "1003");
    HeroPtr counterer = Place("r1", "1003");
    counterer->SetStatus(CCardBattleDefine::Dead);
    field.HeroDoBackAttack(counterer, attacker);
    field.HeroDoBackAttack(nullptr, attacker);
    EXPECT_EQ(Types(), "");
}

TEST_F(KillRewardTest, CounterComesBackAsAnAttackThatEarnsNothingAndIsNeverCountered) {
    HeroPtr attacker = Place("b1", "1003", 2);
    HeroPtr counterer = Place("r1", "1003");
    Place("b2", "2003");
    // Both heroes counter at rate 100. If a counter could itself be countered, the second exchange
    // would show it.
    attacker->backAttackRate = 100;
    counterer->backAttackRate = 100;
    ScriptedRandom rolls;
    PlainHit(rolls);
    rolls.Roll(0);  // the counter roll
    Attack(attacker, "r1");
    // Taking the batch empties the queue, so the records read at the end come from the counter
    // alone. The shared pointer picked out below keeps the counter record for sending back.
    const auto batch = field.GetCardBattleAction()->GetActionList();
    ASSERT_TRUE(batch.has_value());
    FakeActionDataPtr back;
    for (const auto& r : *batch) {
        if (r->type == "HeroBackDamage") back = r;
    }
    ASSERT_NE(back, nullptr);
    PlainHit(rolls);  // the counter's own hit; no further counter roll
    EXPECT_TRUE(field.DoAction(back));
    EXPECT_TRUE(attacker->IsDead());
    EXPECT_EQ(counterer->level, 1);  // a counter's kill earns no upgrade
    EXPECT_FALSE(counterer->upGradeFlag);
    const std::string text = Types();
    EXPECT_EQ(text.find("HeroDoAttack"), std::string::npos) << text;
    EXPECT_EQ(text.find("HeroUpgrade"), std::string::npos) << text;
    EXPECT_EQ(text.find("HeroBackDamage"), std::string::npos) << text;
    // The counter used exactly its three hit rolls and left none over. It killed the attacker,
    // which had 2 hit points.
    EXPECT_EQ(rolls.Pending(), 0u);
}

TEST_F(KillRewardTest, BuffStartedAttackOnARandomReachableCell) {
    HeroPtr attacker = Place("b1", "2003");
    // Nobody to reach: nothing happens and nothing is drawn.
    EXPECT_FALSE(field.HeroDoAttack(attacker, "射击", 1, "", false));
    EXPECT_EQ(Types(), "");

    HeroPtr target = Place("r2", "9005");
    ScriptedRandom rolls;
    // The target cell is drawn even when there is just one candidate, and before any roll of the
    // hit.
    rolls.Expect(0, 1, 0);  // the one reachable cell
    PlainHit(rolls);
    // Drawn even though a rate of 0 cannot succeed, so the script must provide it.
    rolls.Roll(99);  // the target's counter roll, at rate 0
    EXPECT_TRUE(field.HeroDoAttack(attacker, "射击", 1, "", false));
    EXPECT_EQ(Types(), "HeroDoAttack blue\n");
    EXPECT_LT(target->hp, 30);
}

TEST_F(KillRewardTest, SplashHitsTheEnemiesAroundTheTarget) {
    Start(2);
    HeroPtr attacker = Place("b1", "1003");
    HeroPtr mate = Place("b3", "1003");  // beside the target across the line
    Place("r1", "1003");
    // Beside the centre r1 and with 4 hit points, so a splash of 3 leaves it at 1.
    HeroPtr summoner = Place("r5", "8001", 4);
    HeroPtr back = Place("r2", "1003", 3);
    back->sleepFlag = true;
    HeroPtr apart = Place("r3", "1003");
    // A leftover from an earlier skill. The comparison at the end has no place for it, so the
    // splash must clear the old list before it enters its own targets.
    attacker->AddSkillEffectHero("stale");

    const FakeGridPosition from("blue", 1);
    const FakeGridPosition at("red", 1);
    field.DoHeroRoundPosDamage(&from, &at, 3);
    EXPECT_EQ(field.GetHero("red", 1)->hp, 30);  // the centre is not splashed
    EXPECT_EQ(mate->hp, 30);                     // nor the attacker's own side
    EXPECT_EQ(apart->hp, 30);                    // nor a cell that is no neighbour
    EXPECT_EQ(summoner->hp, 1);
    EXPECT_EQ(summoner->underAttackCount, 1);
    // 5 - 3 = 2. The hero killed on r2 costs nothing more, as the loser's point for a kill is not
    // taken in this pro battle.
    EXPECT_EQ(Side("red").masterHP, 2);  // a summoner hero's damage is its side's
    EXPECT_TRUE(back->IsDead());
    EXPECT_EQ(Side("red").GetHeroFromFieldCardList(2), nullptr);
    EXPECT_FALSE(back->sleepFlag);
    // The splash kill earns the attacker its upgrade offer; no record is appended.
    EXPECT_TRUE(attacker->upGradeFlag);
    EXPECT_EQ(Types(), "");
    std::vector<std::string> hit = attacker->GetSkillEffectHero();
    // Both lists are sorted, so the order in which the neighbours are visited is not part of the
    // test.
    std::sort(hit.begin(), hit.end());
    std::vector<std::string> want = {"red_" + summoner->cardId, "red_" + back->cardId};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(hit, want);
}

TEST_F(KillRewardTest, SplashOfNothingRunsTheHooksWithoutWakingOrCounting) {
    Start(2);
    Place("b1", "1003");
    HeroPtr near = Place("r2", "1003");
    near->sleepFlag = true;
    HeroPtr shielded = Place("r5", "8001");
    shielded->isNotAllowUnderAttack = true;
    const FakeGridPosition from("blue", 1);
    const FakeGridPosition at("red", 1);
    // A splash of 0 does not wake the sleeper, whereas a direct attack that deals 0 does.
    field.DoHeroRoundPosDamage(&from, &at, 0);
    EXPECT_TRUE(near->sleepFlag);
    EXPECT_EQ(near->underAttackCount, 0);
    EXPECT_EQ(near->hp, 30);
    // The neighbour is still entered as affected, although nothing about it changed. The shielded
    // summoner on r5 is a neighbour too and is passed over.
    EXPECT_EQ(field.GetHero(&from)->GetSkillEffectHero(),
              std::vector<std::string>{"red_" + near->cardId});
}

}  // namespace
