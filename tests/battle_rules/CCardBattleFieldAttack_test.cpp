/*
 * Checks how a hero's attack is worked out, applied and requested on one CCardBattleField. The
 * tests enter at three depths: the damage list alone, DoHeroDamage with an attack record, and
 * whole requests through HeroDoAttack or DoAction, which add the checks on turn, status, reach,
 * energy and uses. A shared fixture fills the card tables, builds the two sides and places heroes
 * with fixed hit points, so an expected number follows from attack, defence and reductions.
 * Results are compared as text, and reading the queued records empties the queue, so several tests
 * drop older records before the action they examine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_rules/CBattleDesign.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardErrorCode.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/BattleTestKit.h"
#include "tests/battle_rules/kit/HandBuiltField.h"
#include "tests/battle_rules/kit/RecordPrinter.h"
#include "tests/battle_rules/kit/ScriptedRandom.h"

namespace {

using battle_test::AttackSkill;
using battle_test::Cell;
using battle_test::HeroCard;
using battle_test::ScriptedRandom;
using battle_test::SkillRow;
using HeroPtr = CCardBattleField::HeroPtr;

// A speed battle (two cells a side) or a pro battle with heroes placed by hand.
class HeroAttackTest : public ::testing::Test {
protected:
    // Fills the tables first and builds a speed battle last. Rows can still be added afterwards:
    // several tests add cards and skills of their own before they place the hero that uses them.
    void SetUp() override {
        tables.Standard();
        // An attacker with attack 10 and skills of every kind, and a plain target.
        tables.Card(HeroCard("1100", "1", "1", "20,10", "", "", "穿刺"));
        tables.Card(HeroCard("1200", "1", "3", "30,1", "30,1", "30,1", "斩击"));
        tables.Card(HeroCard("2017", "2", "1", "20,10", "", "", "横扫"));
        tables.Skill(AttackSkill("穿刺", "1", "normal", "normal_dmg", "through"));
        // Of the rows added here this is the one of type "skill" instead of "normal"; the miss
        // test relies on it.
        tables.Skill(AttackSkill("重击", "1", "skill", "normal_dmg", "melee"));
        tables.Skill(AttackSkill("直击", "1", "normal", "direct_dmg", "through"));
        tables.Skill(AttackSkill("治疗", "1", "normal", "heal", "all_self"));
        tables.Skill(AttackSkill("横扫", "1", "normal", "normal_dmg", "all_enemy"));
        // Same power and range as a plain strike, but the behaviour multiplies the damage by the
        // target's level: attack 10 against defence 4 and a level 3 target works from 6 x 3 = 18
        // instead of 6.
        tables.Skill(SkillRow({{"SkillName", "等级斩"},
                               {"SkillLevel", "1"},
                               {"SkillType", "normal"},
                               {"SkillDamageType", "normal_dmg"},
                               {"SkillRange", "melee"},
                               {"SkillPowAtk", "100"},
                               {"BehaverType", "hero_level_damage"},
                               {"Finish", "1"}}));
        tables.Skill(SkillRow({{"SkillName", "驱散斩"},
                               {"SkillLevel", "1"},
                               {"SkillType", "normal"},
                               {"SkillDamageType", "normal_dmg"},
                               {"SkillRange", "melee"},
                               {"SkillPowAtk", "100"},
                               {"BehaverType", "hero_dispel_buff"},
                               {"Finish", "1"}}));
        Start(1);
    }

    // Type 1 is the speed battle and 2 the pro battle. Calling it again inside a test starts over
    // with new sides, which lets the tests that loop over cases place heroes on the same cells in
    // every pass.
    void Start(int type) {
        battle_test::MakeSides(field, type, {.hp = 5, .maxEnergy = 3, .energy = std::nullopt});
    }

    // Goes the way of a real card: drawn into the hand of the side that the cell names, then
    // played from there. The hit points are overwritten last, so the card row's own value has no
    // part in the expected numbers. The side is dereferenced at once, so Start must have run.
    HeroPtr Place(const char* cell, const char* did) {
        CCardBattleMaster& master = *field.GetMasterBySide(Cell(cell)->side);
        HeroPtr hero =
            battle_test::PlayOnto(field, cell, battle_test::DrawToHand(master, did)->cardId);
        hero->hp = hero->maxHp = 30;
        return hero;
    }

    // The usual target of the examples: defence 4, reductions of 25% and 1.
    HeroPtr Target(const char* cell) {
        HeroPtr hero = Place(cell, "1200");
        // Against an attack of 10 these three values give 10 - 4 = 6, then 25% of 6 = 1.5 floored
        // to 1, then the flat 1, which leaves 4 damage.
        hero->def = 4;
        hero->dmgReducePer = 25;
        hero->dmgReduce = 1;
        return hero;
    }

    // The skill level is fixed at 1, so a test can ask about the same two cells again after
    // changing one attribute and put the difference down to that attribute.
    FakeDamageList Preview(const char* from, const char* to, const char* skill) {
        return field.GetHeroAttackDamageList(Cell(from).get(), Cell(to).get(), skill, 1, "");
    }

    // Applies the skill with a fresh attack record; returns the record's text.
    std::string Apply(const char* from, const char* to, const char* skill, int* total = nullptr) {
        // Dereferenced below without a check: the attacking cell must hold a hero.
        HeroPtr attacker = field.GetHero(Cell(from).get());
        auto record = CCardBattleAction::CreateHeroDoAttackOper(attacker->side, attacker->cardId,
                                                                skill, {}, false, "", nullptr);
        // Starts at -1, so that a total the field did not write cannot pass for a damage of 0.
        int totalDamage = -1;
        // True is expected for a missed skill as well; the miss shows in the record as hit=0 and
        // not in the return value.
        EXPECT_TRUE(field.DoHeroDamage(Cell(from).get(), Cell(to).get(), skill, 1, record,
                                       totalDamage, "", false));
        if (total) *total = totalDamage;
        return Records();
    }

    // Taking the list empties the queue, so a second call returns only what was queued since. Some
    // tests call it just to throw away the records of their preparation.
    std::string Records() {
        const auto batch = field.GetCardBattleAction()->GetActionList();
        return batch ? battle_test::RecordsText(*batch) : "";
    }

    // Writes "cell:damage/reduction" in list order, so the comparisons also pin which target comes
    // first. The second number is the attack after defence less the final damage. It turns
    // negative when the final damage is the larger: 6 - 13 = -7 for the level strike, and 2 - 4 =
    // -2 when the attack falls below the defence and the damage stops at 0.
    static std::string Entries(const FakeDamageList& list) {
        std::string text;
        for (const auto& e : list) {
            if (!text.empty()) text += " ";
            text += battle_test::CellName(*e->pos) + ":" + std::to_string(e->dmg) + "/" +
                    std::to_string(e->dmgReduce);
        }
        return text;
    }

    // Declared before the field, so the tables are built first and destroyed last, and exist for
    // the whole life of the field.
    battle_test::FixtureTables tables;
    CCardBattleField field;
};

TEST_F(HeroAttackTest, DamageListAppliesDefenceReductionsAndWeakCells) {
    HeroPtr attacker = Place("b1", "1100");
    // The figures below all start from this attack value, so the test stops here if the card gives
    // another.
    ASSERT_EQ(attacker->GetSkillAtk("穿刺", 1), 10);
    Target("r1");
    Target("r2");
    // d 6, cut 1, final 4; on the weak cell d 3, cut 0, final 2.
    EXPECT_EQ(Entries(Preview("b1", "r1", "穿刺")), "r1:4/2 r2:2/1");
    // The aimed cell comes first even when the grid lists it later.
    field.redBattleMaster->GetHeroFromFieldCardList(1)->isNotAllowUnderAttack = true;
    // The shielded hero drops out although it is the aimed one. The hero behind keeps its
    // weak-cell entry of 2/1 and is not raised to full damage in its place.
    EXPECT_EQ(Entries(Preview("b1", "r1", "穿刺")), "r2:2/1");
}

TEST_F(HeroAttackTest, DamageKindsAndSpecialRules) {
    HeroPtr attacker = Place("b1", "1100");
    HeroPtr target = Target("r1");

    attacker->buffAddAtk = -8;  // total 2, below the defence: no damage, never a heal
    EXPECT_EQ(Entries(Preview("b1", "r1", "穿刺")), "r1:0/-2");
    attacker->buffAddAtk = -30;  // a direct hit of a negative total deals nothing
    EXPECT_EQ(Entries(Preview("b1", "r1", "直击")), "r1:0/0");
    attacker->buffAddAtk = 0;
    // A direct hit passes by the defence and both reductions, so the whole attack of 10 arrives
    // with nothing reported as reduced.
    EXPECT_EQ(Entries(Preview("b1", "r1", "直击")), "r1:10/0");

    target->level = 3;  // l = 6 x 3 = 18, cut 4, final 13
    EXPECT_EQ(Entries(Preview("b1", "r1", "等级斩")), "r1:13/-7");
    // The dispel strike takes off the defence but neither reduction, so 10 - 4 stays 6. The
    // target's level of 3 does not matter here.
    EXPECT_EQ(Entries(Preview("b1", "r1", "驱散斩")), "r1:6/0");

    // Heals reach the own side's active heroes; a non-positive total heals nothing.
    HeroPtr mate = Place("b2", "1200");
    // Healing is negative damage. The aimed mate comes first and the healer follows, and the full
    // 10 is given to both.
    EXPECT_EQ(Entries(Preview("b1", "b2", "治疗")), "b2:-10/0 b1:-10/0");
    // A hero waiting for a revive leaves the list, so only the healer remains; the total is then
    // 10 - 10 = 0.
    mate->reviveFlag = true;
    attacker->buffAddAtk = -10;
    EXPECT_EQ(Entries(Preview("b1", "b1", "治疗")), "b1:0/0");

    EXPECT_TRUE(Preview("r2", "b1", "穿刺").empty());  // nobody on the attacking cell
    EXPECT_TRUE(Preview("b1", "r1", "无此技能").empty());
}

TEST_F(HeroAttackTest, SweepOfHero2017IsSoftenedAgainstThreeHeroes) {
    Start(2);
    Place("b1", "2017");
    Target("r1");
    Target("r3");
    EXPECT_EQ(Entries(Preview("b1", "r1", "横扫")), "r1:4/2 r3:4/2");
    // Two enemies take the plain 4 each, and the third brings in the factor for everyone. The
    // value before reductions is scaled as well as the damage, which is why the reported reduction
    // stays 5 - 3 = 2 although less damage arrives.
    Target("r4");
    // ceiling(6 x 0.7) = 5 and ceiling(4 x 0.7) = 3 on each of the three.
    EXPECT_EQ(Entries(Preview("b1", "r1", "横扫")), "r1:3/2 r3:3/2 r4:3/2");
}

// A skill's preview over several aims shares the values of the skill; every aim must
// still give the list the whole path gives, also where it cannot share them.
TEST_F(HeroAttackTest, SkillPreviewGivesTheWholePathsListForEveryAim) {
    Start(2);
    HeroPtr attacker = Place("b1", "1100");
    attacker->buffAddAtk = 3;
    Target("r1");
    Target("r3");
    Target("r4");
    Place("b2", "1200");
    const auto from = Cell("b1");
    for (const std::string skill :
         {"穿刺", "重击", "直击", "治疗", "横扫", "等级斩", "驱散斩", "无此技能"}) {
        // At level 2 the asked level is not the attacker's.
        for (int level : {1, 2}) {
            // Looks for a row at the asked level or below, so the level 1 rows from SetUp can
            // still answer for level 2. For the unknown skill the two paths have to agree as well.
            const auto* record = CBattleDesign::GetSkillRecordAtOrBelow(skill, level);
            const CSkillDamagePreview preview(field, attacker.get(), from.get(), record, skill,
                                              level);
            // The aims include an empty cell, the attacker's own cell and a mate, so the two paths
            // are also compared where a skill finds nobody or reaches its own side.
            for (const char* aim : {"r1", "r2", "r3", "r4", "b1", "b2"}) {
                SCOPED_TRACE(skill + " level " + std::to_string(level) + " at " + aim);
                const FakeDamageList whole =
                    field.GetAttackPreDamage(from.get(), Cell(aim).get(), skill, level);
                const FakeDamageList shared = preview.Of(Cell(aim).get());
                EXPECT_EQ(Entries(shared), Entries(whole));
                // Has to stop the test on a mismatch, because the loop below indexes both lists by
                // the length of one.
                ASSERT_EQ(shared.size(), whole.size());
                for (size_t i = 0; i < whole.size(); ++i) {
                    EXPECT_EQ(shared[i]->side, whole[i]->side);
                    EXPECT_EQ(shared[i]->heroId, whole[i]->heroId);
                }
                // Read plainly after an entry already held, which must stay first; the
                // entries may refer to the aimed cell, so it is kept.
                const auto aimed = Cell(aim);
                CSkillDamagePreview::Hits hits(1);
                preview.AppendHitsOf(aimed.get(), hits);
                ASSERT_EQ(hits.size(), whole.size() + 1);
                EXPECT_EQ(hits.front().hero, nullptr);
                // The range is half open and starts behind the placeholder. For an aim that
                // reaches nobody its two ends meet and the list comes out empty.
                const FakeDamageList plain =
                    CSkillDamagePreview::ListOf(hits.data() + 1, hits.data() + hits.size());
                EXPECT_EQ(Entries(plain), Entries(whole));
                for (size_t i = 0; i < whole.size(); ++i) {
                    EXPECT_EQ(hits[i + 1].hero, field.FindHero(whole[i]->side, whole[i]->heroId));
                    EXPECT_EQ(plain[i]->side, whole[i]->side);
                    EXPECT_EQ(plain[i]->heroId, whole[i]->heroId);
                }
            }
        }
    }
    // A sweep that reaches heroes at all.
    const std::string sweepName = "横扫";
    const CSkillDamagePreview sweep(field, attacker.get(), from.get(),
                                    CBattleDesign::GetSkillRecordAtOrBelow(sweepName, 1), sweepName,
                                    1);
    // 10 + 3 - 4 = 9, less 25% floored to 2 and the flat 1, gives 6 with 3 reduced. Three enemies
    // are hit here too, but this attacker is "1100", so the 0.7 of hero "2017" does not apply.
    EXPECT_EQ(Entries(sweep.Of(Cell("r1").get())), "r1:6/3 r3:6/3 r4:6/3");
    // Without an attacker nothing is reached.
    const std::string pierce = "穿刺";
    const CSkillDamagePreview nobody(field, nullptr, Cell("r2").get(),
                                     CBattleDesign::GetSkillRecordAtOrBelow(pierce, 1), pierce, 1);
    EXPECT_TRUE(nobody.Of(Cell("b1").get()).empty());
}

TEST_F(HeroAttackTest, ApplicationRollsInOrderAndCompletesTheRecord) {
    HeroPtr attacker = Place("b1", "1100");
    HeroPtr first = Target("r1");
    HeroPtr second = Target("r2");
    attacker->hp = 10;
    attacker->critRate = 50;
    attacker->doubleAttackRate = 50;
    attacker->leechHPRate = 50;
    first->dodgeRate = 30;
    ScriptedRandom rolls;
    // A target draws its dodge roll, then its double-hit roll, then one critical roll for each hit
    // that lands. A roll succeeds when it is below the rate: 10 is below 30, so r1 dodges, and 0
    // is below 50, so the dodged attack still counts as two hits.
    rolls.Roll(10).Roll(0);                    // r1 dodges a double hit: no critical rolls
    rolls.Roll(90).Roll(10).Roll(0).Roll(99);  // r2: a double hit, critical then plain
    int total = -1;
    EXPECT_EQ(Apply("b1", "r1", "穿刺", &total),
              "HeroDoAttack blue side=blue hero=" + attacker->cardId +
                  " skill=穿刺 pop= hit=1 tips=none dmgs=[red#" + first->cardId +
                  "@r1 dmg=0 reduce=0 dodge=1 hits=(0/0/0/-/dodge),(0/0/0/-/dodge); red#" +
                  second->cardId + "@r2 dmg=6 reduce=2 dodge=0 hits=(4/1/2/crit/-),(2/1/1/-/-)]\n");
    EXPECT_EQ(first->hp, 30);
    // r2 is the weak cell, where a plain hit is worth 2. The critical hit doubles that to 4, so
    // the two hits take 6 from 30.
    EXPECT_EQ(second->hp, 24);
    // Half of the 6 damage dealt comes back as 3 hit points: 10 + 3 = 13. The dodged target adds
    // nothing.
    EXPECT_EQ(attacker->hp, 13);
    EXPECT_EQ(total, 6);  // the last entry's damage
    EXPECT_EQ(first->underAttackCount, 0);
    EXPECT_EQ(second->underAttackCount, 1);
}

TEST_F(HeroAttackTest, ZeroDamageIsStillAHitThatWakesTheTarget) {
    HeroPtr attacker = Place("b1", "1100");
    HeroPtr target = Target("r1");
    // Shielded, so the piercing skill has no second target to roll for and the three scripted
    // rolls all belong to r1.
    Place("r2", "1200")->isNotAllowUnderAttack = true;
    attacker->buffAddAtk = -8;
    target->sleepFlag = true;
    ScriptedRandom rolls;
    rolls.Roll(50).Roll(50).Roll(50);
    Apply("b1", "r1", "穿刺");
    EXPECT_FALSE(target->sleepFlag);
    EXPECT_EQ(target->hp, 30);
    // Waking and counting are separate: a hit of 0 ends the sleep but does not use up one of the
    // target's attacks for the round.
    EXPECT_EQ(target->underAttackCount, 0);
}

TEST_F(HeroAttackTest, MissedSkillQueuesItsRecordAndHurtsNobody) {
    HeroPtr attacker = Place("b1", "1100");
    HeroPtr target = Target("r1");
    attacker->skillMissRate = 50;
    ScriptedRandom rolls;
    // 49 is the highest roll that still misses at a rate of 50. No dodge, double-hit or critical
    // roll follows, because a missed skill does not get as far as its targets.
    rolls.Roll(49);  // the miss roll alone
    const std::string text = Apply("b1", "r1", "重击");
    EXPECT_NE(text.find("skill=重击 pop= hit=0"), std::string::npos) << text;
    EXPECT_EQ(target->hp, 30);
    EXPECT_EQ(attacker->fakeActionData != nullptr, true);
}

TEST_F(HeroAttackTest, KillInTheSpeedBattleCostsTheLoserAHitPointAndRaisesItsEnergy) {
    struct Case {
        int masterHP;
        int wantHP;
        int wantMaxEnergy;
    };
    // The loser pays one hit point for the kill, and its maximum energy rises from 3 to 4 only
    // while its summoner still stands: at 1 point the hit points reach 0 and the maximum stays 3.
    for (const Case& c : {Case{5, 4, 4}, Case{2, 1, 4}, Case{1, 0, 3}}) {
        SCOPED_TRACE(c.masterHP);
        Start(1);
        Place("b1", "1100");
        HeroPtr target = Target("r1");
        // Less than the 4 damage this attack does, so the hit kills.
        target->hp = 3;
        field.redBattleMaster->masterHP = c.masterHP;
        ScriptedRandom rolls;
        rolls.Roll(50).Roll(50).Roll(50);
        Apply("b1", "r1", "穿刺");
        EXPECT_TRUE(target->IsDead());
        EXPECT_EQ(field.redBattleMaster->GetFieldCardCount(), 0);
        EXPECT_EQ(field.GetHero("red", target->cardId), target);  // kept in the dead list
        EXPECT_EQ(field.redBattleMaster->masterHP, c.wantHP);
        EXPECT_EQ(field.redBattleMaster->maxMasterEnergy, c.wantMaxEnergy);
    }
}

TEST_F(HeroAttackTest, SummonerHeroDamageAndHealingMoveTheSummonerHPInTheProBattle) {
    Start(2);
    HeroPtr summoner = Place("r5", "8001");
    ASSERT_TRUE(summoner->IsMasterHero());
    field.redBattleMaster->masterHP = 20;
    field.redBattleMaster->maxMasterHP = 22;
    field.AfterHeroUnderAttack(field.redBattleMaster.get(), summoner, 6, 0, false, nullptr);
    EXPECT_EQ(field.redBattleMaster->masterHP, 14);
    // Healing the summoner hero heals the side, up to its maximum: 14 + 10 would be 24 and stops
    // at 22. The next call takes 40 from 22 and stops at 0, so the value does not leave the range
    // in either direction.
    field.AfterHeroUnderAttack(field.redBattleMaster.get(), summoner, -10, 2, false, nullptr);
    EXPECT_EQ(field.redBattleMaster->masterHP, 22);
    field.AfterHeroUnderAttack(field.redBattleMaster.get(), summoner, 40, 1, false, nullptr);
    EXPECT_EQ(field.redBattleMaster->masterHP, 0);
}

TEST_F(HeroAttackTest, AttackRequestRefusalsChangeNothing) {
    HeroPtr attacker = Place("b1", "1100");
    HeroPtr target = Target("r1");
    // The aimed side is fixed to red; the attacker's side and id and the aimed id vary, so one
    // helper serves both the valid and the missing target.
    auto request = [&](const std::string& side, const std::string& heroId,
                       const std::string& aimId) {
        auto aim = std::make_shared<FakeDamageData>();
        aim->side = "red";
        aim->heroId = aimId;
        return CCardBattleAction::CreateHeroDoAttackOper(side, heroId, "", {aim}, false, "",
                                                         nullptr);
    };
    EXPECT_FALSE(field.HeroDoAttack(nullptr));
    // A request that names no target.
    EXPECT_FALSE(field.HeroDoAttack(CCardBattleAction::CreateHeroDoAttackOper(
        "blue", attacker->cardId, "", {}, false, "", nullptr)));
    // Not the blue side's turn yet.
    EXPECT_FALSE(field.HeroDoAttack(request("blue", attacker->cardId, target->cardId)));
    field.blueBattleMaster->StartAction();
    // It is blue's turn by now, so the hero's finished status is what refuses this one. The status
    // goes back to Idle below so that it cannot hide the reason for the last refusal.
    attacker->status = CCardBattleDefine::Finish;
    EXPECT_FALSE(field.HeroDoAttack(request("blue", attacker->cardId, target->cardId)));
    attacker->status = CCardBattleDefine::Idle;
    // The refusals so far are silent; only the missing target below queues a tip.
    EXPECT_EQ(Records(), "");
    // A missing target is refused with a tip to the player.
    EXPECT_FALSE(field.HeroDoAttack(request("blue", attacker->cardId, "999")));
    const std::string tips = Records();
    EXPECT_NE(tips.find("ErrorTips"), std::string::npos) << tips;
    EXPECT_NE(tips.find(std::to_string(CCardErrorCode::CANT_ATTACK_TARGET)), std::string::npos);
    EXPECT_EQ(attacker->actionCount, 0);
    EXPECT_EQ(target->hp, 30);
}

// A request as the presentation sends it: the attacker by id, the aimed hero first.
FakeActionDataPtr AttackRequest(const HeroPtr& attacker, const HeroPtr& aimed,
                                const std::string& skillName) {
    // Only the side and the id are filled in. The damage amounts are the field's to work out when
    // it carries out the request.
    auto aim = std::make_shared<FakeDamageData>();
    aim->side = aimed->side;
    aim->heroId = aimed->cardId;
    return CCardBattleAction::CreateHeroDoAttackOper(attacker->side, attacker->cardId, skillName,
                                                     {aim}, false, "", nullptr);
}

TEST_F(HeroAttackTest, AcceptedAttackRequestPaysHitsAndFinishesTheHero) {
    tables.Card(HeroCard("1300", "1", "1", "20,10", "", "", "重斩"));
    tables.Skill(
        AttackSkill("重斩", "1", "skill", "normal_dmg", "melee", "100", "0", "0", "", "", "2"));
    struct Case {
        const char* did;
        const char* skill;
        int wantEnergy;
        int wantSkillUses;
    };
    // Rates are all 0, so every roll misses whatever it draws.
    for (const Case& c : {Case{"1100", "", 3, 0}, Case{"1300", "重斩", 1, 1}}) {
        SCOPED_TRACE(c.did);
        Start(1);
        field.isStart = true;
        field.blueBattleMaster->StartAction();
        // Set after StartAction, so the case begins at exactly 3 whatever the start of a turn does
        // to the energy.
        field.blueBattleMaster->masterEnergy = 3;
        HeroPtr attacker = Place("b1", c.did);
        HeroPtr target = Target("r1");
        Records();
        EXPECT_TRUE(field.DoAction(AttackRequest(attacker, target, c.skill)));
        // 10 - 4 = 6, less 25% floored and 1: 4.
        EXPECT_EQ(target->hp, 26);
        EXPECT_EQ(target->underAttackCount, 1);
        EXPECT_EQ(attacker->status, CCardBattleDefine::Finish);
        EXPECT_EQ(attacker->actionCount, 1);
        EXPECT_EQ(attacker->skillAttackCount, c.wantSkillUses);
        // The normal attack is free and leaves 3. The skill costs 2, which leaves 1, and counts as
        // one skill use.
        EXPECT_EQ(field.blueBattleMaster->masterEnergy, c.wantEnergy);
        const std::string records = Records();
        EXPECT_NE(records.find("HeroDoAttack blue side=blue hero=" + attacker->cardId),
                  std::string::npos)
            << records;
    }
}

TEST_F(HeroAttackTest, AttackRequestsOutOfReachOrMeansAreRefused) {
    tables.Card(HeroCard("1300", "1", "1", "20,10", "", "", "重斩"));
    tables.Card(HeroCard("1400", "1", "1", "20,10", "", "", "收割斩"));
    tables.Skill(
        AttackSkill("重斩", "1", "skill", "normal_dmg", "melee", "100", "0", "0", "", "", "2"));
    tables.Skill(AttackSkill("收割斩", "1", "normal", "normal_dmg", "melee"));
    struct Case {
        const char* what;
        int type;
        const char* from;
        const char* did;
        const char* to;
        const char* toDid;
        int energy;
        // A plain function pointer, so the lambdas stored here must not capture anything.
        void (*change)(CCardBattleHeroData&);
        int wantTip;  // 0 for none
    };
    auto none = [](CCardBattleHeroData&) {};
    // The second row has 1 energy for a cost of 2. The third has enough, so the spent uses alone
    // stop it, and it is the one refusal without a tip. The last row needs the pro grid, because
    // the summoner stands on r5 and a speed side has two cells.
    const Case cases[] = {
        {"target out of reach", 1, "b2", "1200", "r1", "1200", 3, none,
         CCardErrorCode::CANT_ATTACK_TARGET},
        {"energy short", 1, "b1", "1300", "r1", "1200", 1, none, CCardErrorCode::NOT_ENOUGH_ENERGY},
        {"skill uses spent", 1, "b1", "1300", "r1", "1200", 3,
         [](CCardBattleHeroData& h) { h.skillAttackCount = h.maxSkillAttackCount; }, 0},
        {"reaping a summoner", 2, "b1", "1400", "r5", "8001", 3, none,
         CCardErrorCode::CANT_ATTACK_TARGET},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.type);
        field.isStart = true;
        field.blueBattleMaster->StartAction();
        field.blueBattleMaster->masterEnergy = c.energy;
        HeroPtr attacker = Place(c.from, c.did);
        HeroPtr target = Place(c.to, c.toDid);
        c.change(*attacker);
        Records();
        EXPECT_FALSE(field.DoAction(AttackRequest(attacker, target, "")));
        const std::string records = Records();
        if (c.wantTip != 0) {
            EXPECT_NE(records.find("ErrorTips"), std::string::npos) << records;
            EXPECT_NE(records.find(std::to_string(c.wantTip)), std::string::npos) << records;
        } else {
            EXPECT_EQ(records, "");
        }
        // A refused request must leave no trace: no attack record, no hit points lost, no action
        // counted, the hero still Idle and the energy unspent.
        EXPECT_EQ(records.find("HeroDoAttack"), std::string::npos) << records;
        EXPECT_EQ(target->hp, 30);
        EXPECT_EQ(attacker->actionCount, 0);
        EXPECT_EQ(attacker->status, CCardBattleDefine::Idle);
        EXPECT_EQ(field.blueBattleMaster->masterEnergy, c.energy);
    }
}

// Shielded from attacks, or attacked its count this round: an attack aimed there is refused,
// while a heal or support still reaches the hero, as its target cells offer it. A hero
// waiting for a revive takes neither.
TEST_F(HeroAttackTest, OnlyAttacksAreBarredFromAHeroThatCannotBeAttacked) {
    tables.Card(HeroCard("1500", "1", "1", "20,10", "", "", "远斩"));
    tables.Card(HeroCard("1600", "1", "1", "20,10", "", "", "远疗"));
    tables.Card(HeroCard("1700", "1", "1", "20,10", "", "", "混沌"));
    tables.Skill(AttackSkill("远斩", "1", "normal", "normal_dmg", "any_hero"));
    tables.Skill(AttackSkill("远疗", "1", "normal", "heal", "any_hero"));
    tables.Skill(AttackSkill("混沌", "1", "normal", "support", "any_hero"));
    auto shielded = [](CCardBattleHeroData& h) { h.isNotAllowUnderAttack = true; };
    auto attackedOut = [](CCardBattleHeroData& h) {
        // Uses the hero's own limit, so the case stays valid if the number of attacks a round
        // allows changes.
        h.underAttackCount = h.maxUnderAttackCountPerRound;
    };
    auto reviving = [](CCardBattleHeroData& h) { h.reviveFlag = true; };
    // The two flags differ in one row only: a reviving hero's cell is offered to a heal, yet the
    // request aimed at it is refused.
    struct Case {
        const char* what;
        const char* did;
        const char* to;
        void (*change)(CCardBattleHeroData&);
        bool accepted;
        bool offered;  // among the skill's target cells
    };
    // A heal's target cells are every hero's; the heal itself skips one that is not up.
    const Case cases[] = {
        {"attack on a shielded hero", "1500", "r1", shielded, false, false},
        {"attack on a hero attacked its count", "1500", "r1", attackedOut, false, false},
        {"attack on a reviving hero", "1500", "r1", reviving, false, false},
        {"heal of a shielded hero", "1600", "b2", shielded, true, true},
        {"heal of a hero attacked its count", "1600", "b2", attackedOut, true, true},
        {"heal of a reviving hero", "1600", "b2", reviving, false, true},
        {"support on a shielded enemy", "1700", "r1", shielded, true, true},
        {"support on an enemy attacked its count", "1700", "r1", attackedOut, true, true},
        {"support on a reviving enemy", "1700", "r1", reviving, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        field.isStart = true;
        field.blueBattleMaster->StartAction();
        HeroPtr attacker = Place("b1", c.did);
        HeroPtr target = Target(c.to);
        // Below the maximum of 30, so a heal has room to work, and a refused request can be
        // recognised by the unchanged 20.
        target->hp = 20;
        c.change(*target);
        // Asked before the action is sent, while the attacker has not acted yet.
        const auto offered = field.GetHeroCanAttackGrids(
            "blue", attacker->cardId, attacker->GetSkillNameList().front(), 1, "");
        const bool cellOffered = std::any_of(offered.begin(), offered.end(), [&](const auto& p) {
            return p->side == target->side && p->index == target->posId;
        });
        EXPECT_EQ(cellOffered, c.offered);
        Records();
        EXPECT_EQ(field.DoAction(AttackRequest(attacker, target, "")), c.accepted);
        const std::string records = Records();
        EXPECT_EQ(records.find("HeroDoAttack") != std::string::npos, c.accepted) << records;
        if (!c.accepted) {
            EXPECT_NE(records.find(std::to_string(CCardErrorCode::CANT_ATTACK_TARGET)),
                      std::string::npos)
                << records;
            EXPECT_EQ(attacker->actionCount, 0);
            EXPECT_EQ(target->hp, 20);
        } else {
            EXPECT_EQ(attacker->status, CCardBattleDefine::Finish);
        }
    }
}

TEST_F(HeroAttackTest, SecondActionOfARoundIsAnnounced) {
    field.isStart = true;
    field.blueBattleMaster->StartAction();
    HeroPtr attacker = Place("b1", "1100");
    HeroPtr target = Target("r1");
    // With two actions allowed, the first attack leaves the hero Idle and the second finishes it.
    // The tip goes with the second attack and must be absent after the first.
    attacker->maxActionCountPerRound = 2;
    Records();
    EXPECT_TRUE(field.DoAction(AttackRequest(attacker, target, "")));
    EXPECT_EQ(attacker->status, CCardBattleDefine::Idle);  // one action left
    EXPECT_EQ(Records().find("二次行动"), std::string::npos);
    EXPECT_TRUE(field.DoAction(AttackRequest(attacker, target, "")));
    const std::string records = Records();
    EXPECT_NE(records.find("SkillTips blue blue#" + attacker->cardId + "@1 '二次行动'"),
              std::string::npos)
        << records;
    EXPECT_EQ(attacker->status, CCardBattleDefine::Finish);
    // Two attacks of 4 each: 30 - 8.
    EXPECT_EQ(target->hp, 22);
}

}  // namespace
