/*
 * Checks the rules of a single hero in battle, without a field or turns: design values by level,
 * attack and cost arithmetic, percentage rolls, state tests and limited changes to its stats. A
 * hero finds its design row through cardDId and level, so the fixture tables have to be filled
 * before it is asked for such values. Many tests run a table of cases and build a new hero for
 * each, so that one case cannot affect the next. Random draws are scripted, which makes the edges
 * of each rate testable.
 */
#include "battle_rules/CCardBattleHeroData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "battle_rules/CCardBattleDefine.h"
#include "core/CDebug.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/ScriptedRandom.h"

namespace {

using battle_test::AttackSkill;
using battle_test::HeroCard;
using battle_test::ScriptedRandom;

class BattleHeroTest : public ::testing::Test {
protected:
    void SetUp() override { tables.Standard(); }

    // A hero of card "1003" (HP/attack 10/3, 14/5, 20/8 at levels 1-3) at its level.
    CCardBattleHeroData Hero(int level = 1) {
        // Starts at full HP and with the table attack of its level, so expected changes can be
        // worked out from 10/3, 14/5 or 20/8.
        CCardBattleHeroData hero;
        hero.cardId = "4";
        hero.cardDId = "1003";
        hero.side = "blue";
        hero.posId = 1;
        hero.level = level;
        // Needs cardDId from above, as the level table is found through it.
        hero.maxHp = hero.GetConfigHPByLevel(level);
        hero.hp = hero.maxHp;
        hero.atk = hero.GetConfigAtkByLevel(level);
        // Idle is the state in which the hero may move, attack and be attacked; tests set other
        // states from here.
        hero.status = CCardBattleDefine::Idle;
        return hero;
    }

    battle_test::FixtureTables tables;
};

TEST_F(BattleHeroTest, ConstructionDefaults) {
    CCardBattleHeroData hero;
    EXPECT_EQ(hero.cardId, "");
    EXPECT_EQ(hero.maxActionCountPerRound, 1);
    EXPECT_EQ(hero.maxUnderAttackCountPerRound, 999);
    EXPECT_EQ(hero.maxSkillAttackCount, 999);
    EXPECT_EQ(hero.status, 0);
    EXPECT_TRUE(hero.buffList.empty());
    // This list sits behind a pointer, which has to exist from the start even though the list is
    // empty.
    EXPECT_TRUE(hero.extBuffList && hero.extBuffList->empty());
    EXPECT_FALSE(hero.fakeActionData);
}

TEST_F(BattleHeroTest, DesignValuesByLevel) {
    auto hero = Hero(2);
    EXPECT_EQ(hero.GetMaxLevel(), 3);
    EXPECT_TRUE(hero.IsFrontHero());
    EXPECT_FALSE(hero.IsBackHero());
    EXPECT_FALSE(hero.IsMasterHero());
    EXPECT_EQ(hero.GetConfigHPByLevel(3), 20);
    EXPECT_EQ(hero.GetConfigAtkByLevel(1), 3);
    // A level above the card's maximum of 3 answers 0 instead of the value of the top level.
    EXPECT_EQ(hero.GetConfigHPByLevel(4), 0);
    EXPECT_EQ(hero.GetSkillNameList(), (std::vector<std::string>{"斩击"}));
    // Outside the level range there are no skills, and a lookup gives a null pointer that callers
    // have to expect.
    hero.level = 5;
    EXPECT_TRUE(hero.GetSkillNameList().empty());
    EXPECT_EQ(hero.GetSkillConfig("斩击"), nullptr);
    hero.level = 3;
    // Level 3 has no 斩击 row of its own and falls back to level 2.
    ASSERT_NE(hero.GetSkillConfig("斩击"), nullptr);
    EXPECT_EQ(hero.GetSkillConfig("斩击")->SkillPowAtk, "120");
    EXPECT_EQ(hero.supperCard(), "");
}

struct HeroSkillAtkCase {
    // Power in percent, as text in the form the skill table holds it.
    const char* powAtk;
    // "ceil" rounds the result up; empty rounds it down.
    const char* round;
    // Flat amount that is not scaled by the power.
    const char* extra;
    // When not empty, takes the place of the table attack as the base.
    const char* replace;
    const char* addAtk;
    // Attack the hero has gained beyond its table value.
    int extAtk;
    int expected;
};

// Names each case in test listings by its values.
void PrintTo(const HeroSkillAtkCase& c, std::ostream* os) {
    *os << c.powAtk << "% base'" << c.replace << "' add " << c.addAtk << " ext " << c.extAtk
        << " round'" << c.round << "' extra " << c.extra << " -> " << c.expected;
}

class HeroSkillAtk : public ::testing::TestWithParam<HeroSkillAtkCase> {};

TEST_P(HeroSkillAtk, SinglePrecisionInTheGivenOrder) {
    const auto& c = GetParam();
    battle_test::FixtureTables tables;
    tables.Card(HeroCard("1100", "1", "1", "10,7", "", "", "技"));
    tables.Skill(AttackSkill("技", "1", "skill", "normal_dmg", "melee", c.powAtk, c.addAtk, c.extra,
                             c.replace, c.round));
    CCardBattleHeroData hero;
    hero.cardDId = "1100";
    hero.level = 1;
    hero.extAtk = c.extAtk;
    // The current attack already includes extAtk. The skill must count it once, so the calculation
    // starts from the table's 7 and not from this field.
    hero.atk = 7 + c.extAtk;
    EXPECT_EQ(hero.GetSkillAtk("技", 1), c.expected) << c.powAtk << " " << c.round;
    // This variant takes the level from the hero, the other one from its argument; at level 1 both
    // must agree.
    EXPECT_EQ(hero.GetSkillAtk2("技"), c.expected);
}

// 7 at 150% is 10.5, which gives 10 rounded down and 11 rounded up. In the row expecting 14, 7 + 3
// + 2 = 12 at 100% stays 12, and the extra 2 makes 14. Power 0 and the extra of -50 both end below
// 1 and are raised to 1.
INSTANTIATE_TEST_SUITE_P(Cases, HeroSkillAtk,
                         ::testing::Values(
                             // Base from the level table: attack 7 + SkillAddAtk.
                             HeroSkillAtkCase{"150", "", "0", "", "0", 0, 10},
                             HeroSkillAtkCase{"150", "ceil", "0", "", "0", 0, 11},
                             HeroSkillAtkCase{"0", "", "0", "", "0", 0, 1},
                             // Replaced base 5: 1.2f x 5 lies just below 6.
                             HeroSkillAtkCase{"120", "", "0", "5", "0", 0, 5},
                             HeroSkillAtkCase{"120", "ceil", "0", "5", "0", 0, 6},
                             HeroSkillAtkCase{"100", "", "2", "", "3", 2, 14},
                             HeroSkillAtkCase{"100", "", "-50", "", "0", 0, 1}));

// As the player's card answers: the floor value, after the error log.
TEST_F(BattleHeroTest, SkillAttackWithoutARowIsLoggedAndAnswersTheFloor) {
    auto hero = Hero();
    battle_test::LogLevelScope level(1);
    CDebug::Capture capture;
    // The base value has no floor of 1, so an unknown skill gives 0 here and 1 below.
    EXPECT_EQ(hero.GetBaseSkillAtk("无", 1), 0);
    // Asks for level 2 on a level 1 hero, so the log shows that the level passed in is reported,
    // not the hero's own.
    EXPECT_EQ(hero.GetSkillAtk("无", 2), 1);
    EXPECT_TRUE(capture.Contains("skillName, skillLevel => skillConfig wrong 无 2"));
    EXPECT_EQ(hero.GetSkillAtk2("无"), 1);
    EXPECT_TRUE(capture.Contains("skillName, skillLevel => skillConfig wrong 无 " +
                                 std::to_string(hero.level)));
}

struct CostCase {
    int cost;
    int flat;
    int percent;
    int expected;
};

TEST_F(BattleHeroTest, SkillCostInSinglePrecision) {
    // The flat change is added first, then the percentage is applied, and the result is rounded up
    // and kept at 0 or more. So (2 + 1) x 2 = 6, 3 at -50% is 1.5 and becomes 2, and 3 at -33% is
    // about 2.01 and becomes 3. A flat -5 on a cost of 3 ends at 0.
    const CostCase cases[] = {
        {3, 0, 0, 3},
        {3, 0, -50, 2},
        {3, 0, -33, 3},
        {3, 0, -100, 0},
        {3, 0, -150, 0},
        {3, -5, 0, 0},
        {2, 1, 100, 6},
        {0, 0, 50, 0},
        // In single precision 1 - 0.6f lies just above 0.4, so 5 x it rounds up to 3; in
        // double the product is exactly 2.
        {5, 0, -60, 3},
        {10, 0, -30, 8},
    };
    for (const auto& c : cases) {
        auto hero = Hero();
        hero.skillCostModify = c.flat;
        hero.skillCostModifyPer = c.percent;
        EXPECT_EQ(hero.GetSkillCost(c.cost), c.expected)
            << c.cost << " " << c.flat << " " << c.percent << "%";
    }
    // The same sums in double give 2 and 7 where the game expects 3 and 8, so widening the type in
    // the cost code would change what players pay.
    EXPECT_EQ(std::ceil(5 * (1 + -60 * 0.01)), 2.0);
    EXPECT_EQ(std::ceil(10 * (1 + -30 * 0.01)), 7.0);
}

TEST_F(BattleHeroTest, SkillCostByName) {
    tables.Card(HeroCard("1101", "1", "1", "5,5", "", "", "贵技,空技"))
        .Skill(
            AttackSkill("贵技", "1", "skill", "normal_dmg", "melee", "100", "0", "0", "", "", "4"))
        .Skill(AttackSkill("空技", "1", "skill", "normal_dmg", "melee"));
    CCardBattleHeroData hero;
    hero.cardDId = "1101";
    hero.level = 1;
    hero.skillCostModifyPer = -50;
    // The cost of 4 from the table is halved; a skill with an empty cost and an unknown skill both
    // cost 0.
    EXPECT_EQ(hero.GetSkillCost(std::string("贵技")), 2);
    EXPECT_EQ(hero.GetSkillCost(std::string("空技")), 0);
    EXPECT_EQ(hero.GetSkillCost(std::string("无")), 0);
}

TEST_F(BattleHeroTest, RatesAreReadClamped) {
    auto hero = Hero();
    hero.critRate = 150;
    hero.dodgeRate = -5;
    hero.dmgReducePer = 40;
    hero.leechHPRate = 101;
    EXPECT_EQ(hero.GetCritRate(), 100);
    EXPECT_EQ(hero.GetDodgeRate(), 0);
    EXPECT_EQ(hero.GetDmgReducePer(), 40);
    EXPECT_EQ(hero.GetLeechHPRate(), 100);
    // Only the reading is limited. The stored 150 stays, so taking away a bonus of 60 later leaves
    // 90, not 40.
    EXPECT_EQ(hero.critRate, 150);
}

struct RollCase {
    const char* name;
    std::function<void(CCardBattleHeroData&)> setRate;
    std::function<bool(const CCardBattleHeroData&)> roll;
    // The one random number the roll will get, from 0 to 99.
    int draw;
    bool expected;
};

TEST_F(BattleHeroTest, EachRollIsOneDrawInZeroToHundred) {
    // An event happens when the draw is below its rate: at 30 a draw of 29 is a crit and 30 is
    // not. IsHit is the reverse, since its rate is the chance to miss, so 30 hits and 29 misses.
    // The draws 0 and 99 show that a rate of 0 cannot succeed and one of 100 cannot fail.
    const RollCase cases[] = {
        {"hit, miss 0", [](auto& h) { h.skillMissRate = 0; }, [](auto& h) { return h.IsHit(); }, 0,
         true},
        {"hit, miss 100", [](auto& h) { h.skillMissRate = 100; }, [](auto& h) { return h.IsHit(); },
         99, false},
        {"hit, miss 30 at 30", [](auto& h) { h.skillMissRate = 30; },
         [](auto& h) { return h.IsHit(); }, 30, true},
        {"hit, miss 30 at 29", [](auto& h) { h.skillMissRate = 30; },
         [](auto& h) { return h.IsHit(); }, 29, false},
        {"dodge 150", [](auto& h) { h.dodgeRate = 150; }, [](auto& h) { return h.IsDodge(); }, 99,
         true},
        {"dodge -5", [](auto& h) { h.dodgeRate = -5; }, [](auto& h) { return h.IsDodge(); }, 0,
         false},
        {"crit 30 at 29", [](auto& h) { h.critRate = 30; }, [](auto& h) { return h.IsCrit(); }, 29,
         true},
        {"crit 30 at 30", [](auto& h) { h.critRate = 30; }, [](auto& h) { return h.IsCrit(); }, 30,
         false},
        {"double 1", [](auto& h) { h.doubleAttackRate = 1; },
         [](auto& h) { return h.IsDoubleAttack(); }, 0, true},
        {"back 100", [](auto& h) { h.backAttackRate = 100; },
         [](auto& h) { return h.IsBackAttack(); }, 99, true},
        {"back 0", [](auto& h) { h.backAttackRate = 0; }, [](auto& h) { return h.IsBackAttack(); },
         0, false},
    };
    for (const auto& c : cases) {
        auto hero = Hero();
        c.setRate(hero);
        ScriptedRandom script;
        // One number is queued because a roll is expected to draw once, even where the rate alone
        // settles the answer.
        script.Roll(c.draw);
        EXPECT_EQ(c.roll(hero), c.expected) << c.name;
    }
}

TEST_F(BattleHeroTest, StateTests) {
    auto hero = Hero();
    EXPECT_TRUE(hero.IsActive());
    EXPECT_TRUE(hero.IsAllowMove());
    EXPECT_TRUE(hero.IsAllowAttack());
    EXPECT_TRUE(hero.IsAllowUnderAttack());
    // A hero that has finished its turn can no longer move or attack, but still counts as active
    // and can be a target.
    hero.status = CCardBattleDefine::Finish;
    EXPECT_TRUE(hero.IsActive());
    EXPECT_FALSE(hero.IsAllowMove());
    EXPECT_FALSE(hero.IsAllowAttack());
    EXPECT_TRUE(hero.IsAllowUnderAttack());
    // A hero still waiting to enter play is neither active nor a target.
    hero.status = CCardBattleDefine::Ready;
    EXPECT_FALSE(hero.IsActive());
    EXPECT_FALSE(hero.IsAllowUnderAttack());
    hero.status = CCardBattleDefine::Idle;
    // Waiting for revival overrides the Idle status, so the status alone does not tell whether a
    // hero can act.
    hero.reviveFlag = true;
    EXPECT_FALSE(hero.IsActive());
    EXPECT_FALSE(hero.IsAllowAttack());
    EXPECT_FALSE(hero.IsAllowUnderAttack());
    hero.reviveFlag = false;
    // Sleep stops the hero's own moves and attacks but does not shield it from others.
    hero.sleepFlag = true;
    EXPECT_FALSE(hero.IsAllowMove());
    EXPECT_FALSE(hero.IsAllowAttack());
    EXPECT_TRUE(hero.IsAllowUnderAttack());
    hero.sleepFlag = false;
    // Equals the default limit per round; reaching it, not passing it, already rules out further
    // attacks.
    hero.underAttackCount = 999;
    EXPECT_FALSE(hero.IsAllowUnderAttack());
    EXPECT_TRUE(hero.IsOverUnderAttackCount());
    hero.isNotAllowUseSkill = true;
    EXPECT_FALSE(hero.IsAllowUseSkill());

    // The summoner card never moves, escapes or changes level.
    CCardBattleHeroData summoner;
    summoner.cardDId = "8001";
    summoner.status = CCardBattleDefine::Idle;
    EXPECT_TRUE(summoner.IsMasterHero());
    EXPECT_FALSE(summoner.IsAllowMove());
    EXPECT_FALSE(summoner.IsAllowEscape());
    EXPECT_FALSE(summoner.IsAllowChangeLevel());
    // Being fixed in place does not stop the summoner from attacking.
    EXPECT_TRUE(summoner.IsAllowAttack());
}

TEST_F(BattleHeroTest, DeathCheck) {
    auto hero = Hero();
    EXPECT_FALSE(hero.CheckIsDead());
    // The check also acts: at 0 HP it sets the status to Dead, so it has to run after damage for
    // the hero to count as dead.
    hero.hp = 0;
    EXPECT_TRUE(hero.CheckIsDead());
    EXPECT_EQ(hero.status, CCardBattleDefine::Dead);
    EXPECT_TRUE(hero.IsDead());
}

TEST_F(BattleHeroTest, UpgradeAndSummonOffers) {
    auto hero = Hero(2);
    hero.upGradeFlag = true;
    EXPECT_TRUE(hero.IsCanUpgrade());
    // The ban on level changes wins over an upgrade that has been offered.
    hero.isNotAllowChangeLevel = true;
    EXPECT_FALSE(hero.IsCanUpgrade());
    hero.isNotAllowChangeLevel = false;
    // At the card's top level the offer has no effect, even with the flag still set.
    hero.level = 3;
    EXPECT_FALSE(hero.IsCanUpgrade());
    hero.summonFlag = true;
    EXPECT_FALSE(hero.IsCanSummon());  // 1003 names no super card
    tables.Card(battle_test::CardRow({{"CardId", "1200"},
                                      {"Type", "1"},
                                      {"MaxLevel", "1"},
                                      {"SupperCard", "5001"},
                                      {"AttrLv1", "5,5"}}));
    CCardBattleHeroData evolving;
    evolving.cardDId = "1200";
    evolving.level = 1;
    // A hero that has already acted this turn may still be offered the summon.
    evolving.status = CCardBattleDefine::Finish;
    evolving.summonFlag = true;
    EXPECT_TRUE(evolving.IsCanSummon());
    evolving.reviveFlag = true;
    EXPECT_FALSE(evolving.IsCanSummon());
}

struct ModifyCase {
    const char* name;
    std::function<int(CCardBattleHeroData&)> modify;
    // The change really made after limits, which can be smaller than the one asked for.
    int result;
    std::function<bool(const CCardBattleHeroData&)> check;
};

TEST_F(BattleHeroTest, ModifyClamps) {
    // Each call answers the change that took effect: 10 HP hit for 15 gives -10. Some values are
    // limited when stored, such as HP, defence and attack. Others, such as crit rate, percentage
    // reduction and buff attack, are stored as given and limited only when read, so a later
    // opposite change cancels them exactly.
    const ModifyCase cases[] = {
        {"hp down below 0", [](auto& h) { return h.ModifyHP(-15); }, -10,
         [](auto& h) { return h.hp == 0; }},
        {"hp heal above max",
         [](auto& h) {
             // From 8, a heal of 5 stops at the maximum of 10, so 2 is answered.
             h.hp = 8;
             return h.ModifyHP(5);
         },
         2, [](auto& h) { return h.hp == 10; }},
        {"buff max hp floor", [](auto& h) { return h.ModifyBuffMaxHP(-50); }, -9,
         [](auto& h) { return h.GetTotalMaxHP() == 1 && h.hp == 10; }},
        {"buff max hp twice",
         [](auto& h) {
             // The total maximum may not fall below 1, so -9 uses up all the room under 10. The
             // second call then changes nothing and answers 0, and the stored amount stays at -9.
             h.ModifyBuffMaxHP(-9);
             return h.ModifyBuffMaxHP(-3);
         },
         0, [](auto& h) { return h.buffAddMaxHP == -9; }},
        {"buff atk unbounded", [](auto& h) { return h.ModifyBuffAtk(-20); }, -20,
         [](auto& h) { return h.GetTotalAtk() == 0 && h.buffAddAtk == -20; }},
        {"def floor",
         [](auto& h) {
             // Defence stops at 0, so 2 of the 5 points are taken.
             h.def = 2;
             return h.ModifyDef(-5);
         },
         -2, [](auto& h) { return h.def == 0; }},
        {"reduce floor", [](auto& h) { return h.ModifyDmgReduce(-1); }, 0,
         [](auto& h) { return h.dmgReduce == 0; }},
        {"reduce per unbounded", [](auto& h) { return h.ModifyDmgReducePer(150); }, 150,
         [](auto& h) { return h.dmgReducePer == 150 && h.GetDmgReducePer() == 100; }},
        {"crit unbounded", [](auto& h) { return h.ModifyCritRate(-20); }, -20,
         [](auto& h) { return h.critRate == -20; }},
        {"double rate leaves dodge", [](auto& h) { return h.ModifyDoubleAttackRate(10); }, 10,
         [](auto& h) { return h.doubleAttackRate == 10 && h.dodgeRate == 0; }},
        {"miss up to 100",
         [](auto& h) {
             // The miss rate is limited when stored, unlike the crit rate: 90 + 30 stops at 100
             // and answers 10.
             h.skillMissRate = 90;
             return h.ModifySkillMissRate(30);
         },
         10, [](auto& h) { return h.skillMissRate == 100; }},
        {"miss down to 0", [](auto& h) { return h.ModifySkillMissRate(-30); }, 0,
         [](auto& h) { return h.skillMissRate == 0; }},
        {"actions set to 1",
         [](auto& h) {
             // The argument is the new count, not an amount to add, and is raised to at least 1.
             // Setting 0 on a count of 3 therefore gives 1 and answers -2; the two 999 limits
             // below follow the same rule and answer 1 - 999 = -998.
             h.maxActionCountPerRound = 3;
             return h.ModifyActionCountPerRound(0);
         },
         -2, [](auto& h) { return h.maxActionCountPerRound == 1; }},
        {"actions set", [](auto& h) { return h.ModifyActionCountPerRound(2); }, 1,
         [](auto& h) { return h.maxActionCountPerRound == 2; }},
        {"under attack set", [](auto& h) { return h.ModifyUnderAttackCountPerRound(1); }, -998,
         [](auto& h) { return h.maxUnderAttackCountPerRound == 1; }},
        {"skill uses set", [](auto& h) { return h.ModifySkillAttackCount(-4); }, -998,
         [](auto& h) { return h.maxSkillAttackCount == 1; }},
        {"atk floor", [](auto& h) { return h.ModifyAtk(-9); }, -3,
         [](auto& h) { return h.atk == 0; }},
        {"cost flat", [](auto& h) { return h.ModifySkillCost(-2); }, -2,
         [](auto& h) { return h.skillCostModify == -2; }},
    };
    for (const auto& c : cases) {
        auto hero = Hero();
        // Has to run before the check, which looks at the hero as this call leaves it.
        EXPECT_EQ(c.modify(hero), c.result) << c.name;
        EXPECT_TRUE(c.check(hero)) << c.name;
    }
}

TEST_F(BattleHeroTest, MaxHpChangeLowersHp) {
    auto hero = Hero();
    // Current HP may not exceed the new maximum, so it drops from 10 to 6 as well. This maximum
    // can go down to 0, while the one lowered by a buff keeps a total of 1.
    hero.ModifyMaxHP(-4);
    EXPECT_EQ(hero.maxHp, 6);
    EXPECT_EQ(hero.hp, 6);
    hero.ModifyMaxHP(-20);
    EXPECT_EQ(hero.maxHp, 0);
    EXPECT_EQ(hero.hp, 0);
}

TEST_F(BattleHeroTest, ModifyLevelFollowsTheLevelTable) {
    auto hero = Hero(2);  // 14 HP, attack 5
    hero.hp = 9;
    // The level stays within 1 to 3, and the answer is the number of levels moved: from 2, asking
    // for -5 moves one level.
    EXPECT_EQ(hero.ModifyLevel(-5), -1);
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.maxHp, 10);
    EXPECT_EQ(hero.hp, 9);
    EXPECT_EQ(hero.atk, 3);
    EXPECT_EQ(hero.ModifyLevel(5), 2);
    EXPECT_EQ(hero.level, 3);
    EXPECT_EQ(hero.maxHp, 20);
    // Gaining levels raises the maximum but does not heal, so HP stays at 9 out of 20.
    EXPECT_EQ(hero.hp, 9);
    EXPECT_EQ(hero.atk, 8);
    // A hero whose attack was cut keeps at least 0.
    hero.atk = 1;
    // Attack moves by the difference between the table values: going from level 3 to 1 takes away
    // 8 - 3 = 5, and 1 - 5 is raised to 0.
    hero.ModifyLevel(-2);
    EXPECT_EQ(hero.atk, 0);
}

TEST_F(BattleHeroTest, UpgradeRaisesOneLevelToFullHp) {
    auto hero = Hero(1);
    hero.hp = 2;
    // Unlike ModifyLevel, an upgrade also fills HP to the new maximum, here from 2 to 14.
    hero.Upgrade();
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(hero.maxHp, 14);
    EXPECT_EQ(hero.hp, 14);
    EXPECT_EQ(hero.atk, 5);
    auto top = Hero(3);
    top.hp = 4;
    // At the top level nothing happens at all, so the call cannot be used as a heal.
    top.Upgrade();
    EXPECT_EQ(top.level, 3);
    EXPECT_EQ(top.hp, 4);
    EXPECT_EQ(top.maxHp, 20);
}

TEST_F(BattleHeroTest, ReviveAndReset) {
    auto hero = Hero();
    hero.status = CCardBattleDefine::Dead;
    hero.hp = 0;
    hero.atk = 1;
    hero.buffAddAtk = 4;
    hero.critRate = 20;
    hero.skillMissRate = 10;
    hero.actionCount = 1;
    hero.skillAttackCount = 3;
    hero.maxActionCountPerRound = 2;
    hero.skillRangeModify = "line";
    hero.passiveSkillRangeModify = "any";
    hero.sleepFlag = hero.upGradeFlag = hero.reviveFlag = hero.isNotAllowMove = true;
    hero.summonFlag = true;
    // The entry is null, so the revival has to drop the list without looking into its entries.
    hero.buffList.push_back(nullptr);
    hero.skillEffectHero.push_back("red_3");
    hero.fakeActionData = std::make_shared<FakeActionData>();
    // Returns the hero to play with full HP and clears buffs, rates, counters, range overrides and
    // blocking flags, so nothing from its earlier life carries over into new turns. The offer to
    // summon is the exception.
    hero.Revive();
    EXPECT_EQ(hero.status, CCardBattleDefine::Idle);
    EXPECT_EQ(hero.hp, 10);
    // Attack that was cut to 1 is not brought back to the table's 3, although HP is refilled.
    EXPECT_EQ(hero.atk, 1);
    EXPECT_EQ(hero.buffAddAtk, 0);
    EXPECT_EQ(hero.critRate, 0);
    EXPECT_EQ(hero.skillMissRate, 0);
    EXPECT_EQ(hero.actionCount, 0);
    EXPECT_EQ(hero.skillAttackCount, 0);
    EXPECT_EQ(hero.maxActionCountPerRound, 1);
    EXPECT_EQ(hero.skillRangeModify, "");
    EXPECT_EQ(hero.passiveSkillRangeModify, "");
    EXPECT_FALSE(hero.sleepFlag || hero.upGradeFlag || hero.reviveFlag || hero.isNotAllowMove);
    EXPECT_TRUE(hero.summonFlag);  // kept
    EXPECT_TRUE(hero.buffList.empty());
    EXPECT_TRUE(hero.skillEffectHero.empty());
    EXPECT_FALSE(hero.fakeActionData);
    auto strong = Hero();
    strong.atk = 6;
    strong.Revive();
    EXPECT_EQ(strong.atk, 5);
}

TEST_F(BattleHeroTest, SkillRangeOverrides) {
    auto hero = Hero();
    EXPECT_EQ(hero.GetSkillRange("melee"), "melee");
    // The skill's own range applies when no override is set. The passive override replaces it, and
    // the other override takes precedence over both.
    hero.ModifyPassiveSkillRange("line");
    EXPECT_EQ(hero.GetSkillRange("melee"), "line");
    hero.ModifySkillRange("any");
    EXPECT_EQ(hero.GetSkillRange("melee"), "any");
    // An empty string removes the override, and the passive one, kept all along, applies again.
    hero.ModifySkillRange("");
    EXPECT_EQ(hero.GetSkillRange("melee"), "line");
}

TEST_F(BattleHeroTest, CountersAndSplashList) {
    auto hero = Hero();
    // The default limit is one action per round, so a single action already uses it up.
    hero.IncrActionCount();
    EXPECT_TRUE(hero.IsOverActionCount());
    hero.IncrSkillAttackCount();
    EXPECT_EQ(hero.skillAttackCount, 1);
    hero.AddSkillEffectHero("red_2");
    hero.AddSkillEffectHero("red_5");
    // Targets are kept in the order they were added and stay until cleared, so a skill that does
    // not clear the list would also see the targets of the one before.
    EXPECT_EQ(hero.GetSkillEffectHero(), (std::vector<std::string>{"red_2", "red_5"}));
    hero.ClearSkillEffectHero();
    EXPECT_TRUE(hero.GetSkillEffectHero().empty());
}

}  // namespace
