/*
 * Checks the static queries of CCardBattleSkillDefine: finding a skill row by name and level,
 * sorting skills and buffs into groups, turning enum names into values and back, and building
 * range and description texts. Tests that look up rows by name first put them in place through the
 * fixture's tables; the others call the queries directly or hand them a single row built on the
 * spot. Most tests walk a local array of cases and stream the case into the assertion, so a
 * failure names the entry that broke.
 */
#include "battle_rules/CCardBattleSkillDefine.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/CDebug.h"
#include "core/CUtil.h"
#include "tests/battle_rules/kit/BattleFixtures.h"

namespace {

using Skill = CCardBattleSkillDefine;
using BuffType = Skill::CardBattleBuffType;
using battle_test::AttackSkill;
using battle_test::SkillRow;

// The lookups are static calls that receive no table argument, so tests that need rows derive from
// this fixture. Pure name and number checks use plain TEST instead.
class SkillDefineTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each TEST_F, so each test adds the rows it relies on
    // itself.
    battle_test::FixtureTables tables;
};

TEST_F(SkillDefineTest, LevelFallsBackToTheHighestDefinedLevelBelow) {
    // Level 2 of "斩击" is added twice with different power. The cases expect "120" and not "999",
    // so the row added first wins. "重击" starts at level 2, which leaves nothing to fall back to at
    // level 1.
    tables.Skill(AttackSkill("斩击", "1", "normal", "normal_dmg", "melee", "100"))
        .Skill(AttackSkill("斩击", "2", "normal", "normal_dmg", "melee", "120"))
        .Skill(AttackSkill("斩击", "2", "normal", "normal_dmg", "melee", "999"))
        .Skill(AttackSkill("重击", "2", "skill", "normal_dmg", "melee", "200"));
    struct Case {
        const char* name;
        int level;
        const char* powAtk;  // nullptr: no row
    } cases[] = {
        {"斩击", 1, "100"},   {"斩击", 2, "120"},   {"斩击", 3, "120"},
        {"斩击", 9, "120"},   {"斩击", 0, nullptr}, {"斩击", -1, nullptr},
        {"重击", 1, nullptr}, {"重击", 5, "200"},   {"无名", 3, nullptr},
    };
    for (const auto& c : cases) {
        // For "斩击" at level 9 the search goes down to level 2 and gives "120". It never goes up:
        // level 0 finds nothing although level 1 exists.
        const auto* row = Skill::GetCardSkillConfig(c.name, c.level);
        if (!c.powAtk) {
            EXPECT_EQ(row, nullptr) << c.name << " " << c.level;
        } else {
            // ASSERT rather than EXPECT, because the next line dereferences the row. A failure
            // here ends the whole test, not just this case.
            ASSERT_NE(row, nullptr) << c.name << " " << c.level;
            EXPECT_EQ(row->SkillPowAtk, c.powAtk) << c.name << " " << c.level;
        }
    }
}

TEST_F(SkillDefineTest, SkillKindAndTargetTests) {
    // The rows vary kind, damage type and target separately. "群攻" deals normal_dmg but is of kind
    // "skill", so it counts as an attack and not as a normal attack.
    tables.Skill(AttackSkill("普攻", "1", "normal", "normal_dmg", "melee"))
        .Skill(AttackSkill("穿刺", "1", "skill", "direct_dmg", "all"))
        .Skill(AttackSkill("治疗", "1", "skill", "heal", "all_self_not"))
        .Skill(AttackSkill("祝福", "1", "skill", "support", "self_master"))
        .Skill(AttackSkill("咒术", "1", "magic", "support", "enemy_master"))
        .Skill(AttackSkill("群攻", "1", "skill", "normal_dmg", "all_enemy"))
        .Skill(AttackSkill("群补", "1", "skill", "heal", "all_self"));
    struct Case {
        const char* name;
        // The target groups overlap: "all" counts as an all-target and an all-enemy skill but not
        // as an all-self one, while "all_self_not" still counts as all-self.
        bool normal, attack, heal, support, master, all, allEnemy, allSelf;
    } cases[] = {
        {"普攻", true, true, false, false, false, false, false, false},
        {"穿刺", false, true, false, false, false, true, true, false},
        {"治疗", false, false, true, false, false, true, false, true},
        {"祝福", false, false, false, true, true, false, false, false},
        {"咒术", false, false, false, true, true, false, false, false},
        {"群攻", false, true, false, false, false, true, true, false},
        {"群补", false, false, true, false, false, true, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Skill::IsNormalAttack(c.name, 1), c.normal) << c.name;
        EXPECT_EQ(Skill::IsAttackSkill(c.name, 1), c.attack) << c.name;
        EXPECT_EQ(Skill::IsHealSkill(c.name, 1), c.heal) << c.name;
        EXPECT_EQ(Skill::IsSupportSkill(c.name, 1), c.support) << c.name;
        EXPECT_EQ(Skill::IsMasterTargetSkill(c.name, 1), c.master) << c.name;
        EXPECT_EQ(Skill::IsAllTargetSkill(c.name, 1), c.all) << c.name;
        EXPECT_EQ(Skill::IsAllEnemyTargetSkill(c.name, 1), c.allEnemy) << c.name;
        EXPECT_EQ(Skill::IsAllSelfTargetSkill(c.name, 1), c.allSelf) << c.name;
        // Each test also reads the row at a higher level through the fall-back.
        EXPECT_EQ(Skill::IsAttackSkill(c.name, 3), c.attack) << c.name;
    }
}

// A missing row is an ordinary answer for these queries: they return false and log the name and
// level asked for, without throwing.
TEST_F(SkillDefineTest, SkillTestsWithoutARowLogAndAnswerFalse) {
    battle_test::LogLevelScope level(1);
    CDebug::Capture capture;
    EXPECT_FALSE(Skill::IsNormalAttack("无名", 2));
    EXPECT_TRUE(capture.Contains("skillConfig is null,skillName:无名,skillLevel:2"));
    EXPECT_FALSE(Skill::IsHealSkill("无名", 0));
    EXPECT_FALSE(Skill::IsAllTargetSkill("无名", 1));
    // Three queries, three messages: each call reports its missing row exactly once, including the
    // one at level 0.
    EXPECT_EQ(capture.Count(), 3);
}

TEST(CCardBattleSkillDefine, BuffGroups) {
    struct Case {
        const char* type;
        // Add-power is a subset of power: "hero_sub_atk" is in power alone. "hero_attack_add_atk"
        // is in neither and "hero_sleepy" is not sleep, so matching on a part of the name would
        // fail here.
        bool shield, power, addPower, range, sleep;
    } cases[] = {
        {"hero_add_dmg_reduce", true, false, false, false, false},
        {"hero_add_dmg_reduce_per", true, false, false, false, false},
        {"hero_add_dmg_reduce_atk_per", true, false, false, false, false},
        {"hero_dmg_reduce_and_attack_back", true, false, false, false, false},
        {"hero_atk", false, true, false, false, false},
        {"hero_add_atk", false, true, true, false, false},
        {"hero_sub_atk", false, true, false, false, false},
        {"hero_furious", false, true, true, false, false},
        {"hero_attack_add_atk", false, false, false, false, false},
        {"hero_m_skill_range", false, false, false, true, false},
        {"hero_sleep", false, false, false, false, true},
        {"hero_add_reduce_dmg_rate", false, false, false, false, false},
        {"", false, false, false, false, false},
        {"hero_sleepy", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Skill::IsShieldBuff(c.type), c.shield) << c.type;
        EXPECT_EQ(Skill::IsPowerBuff(c.type), c.power) << c.type;
        EXPECT_EQ(Skill::IsAddPowerBuff(c.type), c.addPower) << c.type;
        EXPECT_EQ(Skill::IsRangeBuff(c.type), c.range) << c.type;
        EXPECT_EQ(Skill::IsSleepBuff(c.type), c.sleep) << c.type;
    }
}

// Pins the number behind selected names, so inserting or reordering enumerators ahead of one of
// them shows up as a failure.
TEST(CCardBattleSkillDefine, BuffTypeValuesFollowTheTable) {
    struct Case {
        const char* name;
        int value;
    } cases[] = {
        {"hero_atk", 0},
        {"hero_add_dmg_reduce", 11},
        {"hero_m_skill_range", 22},
        {"hero_leach_hp", 30},
        {"hero_sleep", 31},
        {"hero_dmg_reduce_and_attack_back", 37},
        {"hero_furious", 38},
        {"hero_add_reduce_dmg_rate", 48},
        {"master_energy", 49},
        {"master_c_handcard_hero", 60},
        {"master_passive_round_use_card", 70},
        {"passive_heal_add_atk", 71},
        {"passive_silence_front", 80},
        {"passive_blade_and_sword", 86},
        {"passive_add_behaver_round", 90},
    };
    for (const auto& c : cases) {
        const auto type = Skill::BuffTypeFromName(c.name);
        // The lookup gives an optional, which must hold a value before the lines below dereference
        // it.
        ASSERT_TRUE(type) << c.name;
        EXPECT_EQ(static_cast<int>(*type), c.value) << c.name;
        EXPECT_STREQ(Skill::BuffTypeName(*type), c.name);
    }
    // Sends each value from 0 up to the count through its name and back. Two values sharing a name
    // would fail, since the lookup can return just one of them. An empty result compares unequal
    // to the value, so it fails without a crash.
    for (int v = 0; v < Skill::kBuffTypeCount; ++v) {
        const auto type = static_cast<BuffType>(v);
        EXPECT_EQ(Skill::BuffTypeFromName(Skill::BuffTypeName(type)), type) << v;
    }
    EXPECT_FALSE(Skill::BuffTypeFromName("hero_unknown"));
    EXPECT_EQ(CUtil::StringToEnum<BuffType>("hero_boom"), BuffType::hero_boom);
    EXPECT_EQ(CUtil::StringToEnum<Skill::CardBattleDamageType>("heal"),
              Skill::CardBattleDamageType::heal);
    // The two lookups treat an unknown name differently: BuffTypeFromName returns an empty
    // optional, StringToEnum throws.
    EXPECT_THROW(CUtil::StringToEnum<BuffType>("nope"), std::invalid_argument);
}

TEST(CCardBattleSkillDefine, DamageTypeNames) {
    using Damage = Skill::CardBattleDamageType;
    // The near misses keep the length and change the last letter, swap the parts, change the case,
    // or add or drop a character. Only an exact match of the full name passes.
    struct Case {
        const char* name;
        std::optional<Damage> type;
    } cases[] = {
        {"normal_dmg", Damage::normal_dmg},
        {"direct_dmg", Damage::direct_dmg},
        {"heal", Damage::heal},
        {"support", Damage::support},
        {"normal_dmX", std::nullopt},
        {"direct_dmX", std::nullopt},
        {"dmg_normal", std::nullopt},
        {"Heal", std::nullopt},
        {"heal ", std::nullopt},
        {"suppor", std::nullopt},
        {"supporx", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // The brackets make the empty name and the trailing space visible in a failure message.
        EXPECT_EQ(Skill::DamageTypeFromName(c.name), c.type) << "[" << c.name << "]";
        // Reading the type from a row's SkillDamageType column must agree with the direct name
        // lookup, also for unknown names.
        const auto row = SkillRow({{"SkillDamageType", c.name}});
        EXPECT_EQ(Skill::GetDamageType(*row), c.type) << "[" << c.name << "]";
    }
}

TEST(CCardBattleSkillDefine, RangeTexts) {
    EXPECT_EQ(Skill::GetSkillRangeName(0), "近战");
    // Different indexes may share a text, as 0 and 12 do here, so a text can't be turned back into
    // an index.
    EXPECT_EQ(Skill::GetSkillRangeName(12), "近战");
    EXPECT_EQ(Skill::GetSkillRangeName(15), "任意");
    EXPECT_EQ(Skill::GetSkillRangeName(16), "任意");
    EXPECT_EQ(Skill::GetSkillRangeName(21), "任意自身以外己方");
    EXPECT_EQ(Skill::GetSkillRangeName(28), "自身");
    // 28 still has a text; 29 and -1 lie outside the range and give an empty string.
    EXPECT_EQ(Skill::GetSkillRangeName(29), "");
    EXPECT_EQ(Skill::GetSkillRangeName(-1), "");
    EXPECT_EQ(Skill::GetSkillRangeShortDesc(4), "直线目标(中间无障碍可隔1格攻击，但伤害会减弱)");
    EXPECT_EQ(Skill::GetSkillRangeShortDesc(10), "隔1格及隔2格的目标");
    EXPECT_EQ(Skill::GetSkillRangeShortDesc(26), "除自身外所有己方目标");
    EXPECT_EQ(Skill::GetSkillRangeShortDesc(29), "");
    // The overload for a range key returns the same kind of text as the index one, and an empty
    // string for an unknown key.
    EXPECT_EQ(Skill::GetSkillRangeName(std::string("two_horse")), "隔2格及斜前方");
    EXPECT_EQ(Skill::GetSkillRangeName(std::string("nowhere")), "");
}

TEST_F(SkillDefineTest, DescriptionFillsTheParameters) {
    // Gives "2017" a card name, so that a parameter holding this id can appear as "圣剑" in the
    // description below.
    tables.Card(battle_test::CardRow({{"CardId", "2017"}, {"Name", "圣剑"}}));
    struct Case {
        const char* behaverType;
        const char* p1;
        const char* p2;
        const char* p3;
        const char* desc;
        // Extras added to the three parameters in order, for whole numbers only: "30" with 5 gives
        // 35, while "30%", "x" and an empty parameter stay unchanged. Values replaced by a card or
        // range name take no extra either.
        int e1, e2, e3;
        const char* expected;
    } cases[] = {
        {"hero_add_atk", "30", "", "", "攻击+[BehaverParam1]", 5, 0, 0, "攻击+35"},
        {"hero_add_atk", "30%", "", "", "攻击+[BehaverParam1]", 5, 0, 0, "攻击+30%"},
        {"hero_add_atk", "30", "2", "", "[BehaverParam1]/[BehaverParam2]/[BehaverParam1]", 1, 2, 0,
         "31/4/31"},
        {"hero_add_atk", "-3", "x", "", "[BehaverParam1][BehaverParam2][BehaverParam3]", 0, 9, 9,
         "-3x"},
        {"hero_m_skill_range", "line", "2", "3", "[BehaverParam1],[BehaverParam2],[BehaverParam3]",
         7, 1, 1, "直线,3,4"},
        {"passive_blade_and_sword", "2017", "4040", "horse",
         "[BehaverParam1]+[BehaverParam2]:[BehaverParam3]", 1, 1, 1, "圣剑+4041:斜前方"},
        {"", "5", "", "", "无参数", 3, 3, 3, "无参数"},
        {"hero_m_skill_range", "far", "", "", "[BehaverParam1]", 0, 0, 0, "far"},
    };
    for (const auto& c : cases) {
        const auto row = SkillRow({{"SkillName", "x"},
                                   {"SkillLevel", "1"},
                                   {"BehaverType", c.behaverType},
                                   {"BehaverParam1", c.p1},
                                   {"BehaverParam2", c.p2},
                                   {"BehaverParam3", c.p3},
                                   {"SkillDesc", c.desc}});
        // A placeholder is filled wherever it occurs: "30" and "2" with extras 1 and 2 give
        // "31/4/31". An unknown range key such as "far" is shown as it stands.
        EXPECT_EQ(Skill::GetSkillDesc(*row, c.e1, c.e2, c.e3), c.expected) << c.desc;
    }
    const auto row = SkillRow({{"BehaverParam1", "8"}});
    // An unknown column name gives an empty string, not the extra by itself.
    EXPECT_EQ(Skill::GetConfigParamValue(*row, "BehaverParam4", 1), "");
    // 8 with an extra of -10 gives "-2": the sum is not held at zero.
    EXPECT_EQ(Skill::GetConfigParamValue(*row, "BehaverParam1", -10), "-2");
}

}  // namespace
