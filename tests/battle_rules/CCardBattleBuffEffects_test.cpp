/*
 * Checks what each buff type does when it is made, when a later battle event reaches it and when
 * it is undone. A test registers a skill row in a BuffWorld, places heroes and calls Hit, which
 * makes the buff and lets it act; passive types are then woken by calling the CheckBuffAfter hooks
 * by hand. HeroValues and SideValues take snapshots that Diff turns into short text, so an
 * unexpected change to a listed value fails a test just as a missing one does. Records drains the
 * queued actions, and ScriptedRandom supplies the random draws.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "tests/battle_rules/kit/BuffWorld.h"
#include "tests/battle_rules/kit/ScriptedRandom.h"

namespace {

using battle_test::BuffColumns;
using battle_test::BuffWorld;
using battle_test::ScriptedRandom;
using HeroPtr = BuffWorld::HeroPtr;
using Draws = std::vector<std::array<int, 3>>;

// Every hero value a buff may touch, by name.
std::map<std::string, std::string> HeroValues(const CCardBattleHeroData& h) {
    // Flags are turned into "0" or "1" by the int parameter. The values are the raw fields, not
    // the getters, and base attack and added attack are separate entries, so a test can tell a
    // level change (atk) from a buff (buffAddAtk). A new field that a buff can change has to be
    // listed here, or the tables below will not notice it.
    auto n = [](int v) { return std::to_string(v); };
    return {{"hp", n(h.hp)},
            {"maxHp", n(h.maxHp)},
            {"atk", n(h.atk)},
            {"level", n(h.level)},
            {"status", n(h.status)},
            {"buffAddAtk", n(h.buffAddAtk)},
            {"buffAddMaxHP", n(h.buffAddMaxHP)},
            {"def", n(h.def)},
            {"dmgReduce", n(h.dmgReduce)},
            {"dmgReducePer", n(h.dmgReducePer)},
            {"critRate", n(h.critRate)},
            {"dodgeRate", n(h.dodgeRate)},
            {"doubleAttackRate", n(h.doubleAttackRate)},
            {"backAttackRate", n(h.backAttackRate)},
            {"leechHPRate", n(h.leechHPRate)},
            {"skillCostModify", n(h.skillCostModify)},
            {"skillCostModifyPer", n(h.skillCostModifyPer)},
            {"skillMissRate", n(h.skillMissRate)},
            {"maxAction", n(h.maxActionCountPerRound)},
            {"maxUnderAttack", n(h.maxUnderAttackCountPerRound)},
            {"maxSkillAttack", n(h.maxSkillAttackCount)},
            {"range", h.skillRangeModify},
            {"passiveRange", h.passiveSkillRangeModify},
            {"notAttack", n(h.isNotAllowAttack)},
            {"notUnderAttack", n(h.isNotAllowUnderAttack)},
            {"notMove", n(h.isNotAllowMove)},
            {"notChangeLevel", n(h.isNotAllowChangeLevel)},
            {"notEscape", n(h.isNotAllowEscape)},
            {"notUseSkill", n(h.isNotAllowUseSkill)},
            {"sleep", n(h.sleepFlag)},
            {"underAttackAddAtk", n(h.underAttackAddAtk)},
            {"revive", n(h.reviveFlag)}};
}

// Does for a side what HeroValues does for a hero.
std::map<std::string, std::string> SideValues(const CCardBattleMaster& m) {
    auto n = [](int v) { return std::to_string(v); };
    return {{"energy", n(m.masterEnergy)},
            {"maxEnergy", n(m.maxMasterEnergy)},
            {"hp", n(m.masterHP)},
            {"maxHp", n(m.maxMasterHP)},
            {"upgradeFree", n(m.isUpgradeNotUseEnergy)}};
}

// "name before>after" for each value that changed, in name order; "" for none.
std::string Diff(const std::map<std::string, std::string>& before,
                 const std::map<std::string, std::string>& after) {
    // Walks the later map, so names come out in byte order and expected texts must list them that
    // way, as in "atk ... level ... maxHp". Both maps must come from the same snapshot function,
    // since at() throws on a name that is not there. An empty old value leaves nothing before the
    // arrow: "range >all_enemy".
    std::string text;
    for (const auto& [name, value] : after) {
        const std::string& old = before.at(name);
        if (old == value) continue;
        if (!text.empty()) text += " ";
        text += name + " " + old + ">" + value;
    }
    return text;
}

// --- Hero attribute, status and rate types: effect, isBuff, tip, undo ---

struct HeroCase {
    // One row of the hero table. The setup runs before the first snapshot, and the draws are
    // triples of lower bound, upper bound and result. The draws come last and have a default, so
    // rows without randomness can leave them out.
    const char* name;
    BuffColumns row;
    std::function<void(CCardBattleHeroData&)> setup;
    const char* effect;  // the values changed by the effect
    bool isBuff;
    const char* tips;   // the tip records, "" for none
    bool undoRestores;  // false: the undo leaves the effect in place
    Draws draws = {};
};

void NoSetup(CCardBattleHeroData&) {}

// Runs every row through the same course: make a world, prepare the hero, snapshot, hit the hero
// with its own skill, compare, undo, compare again.
TEST(CCardBattleBuffEffects, HeroTypesActUndoAndTip) {
    // The common start of a tip record: the side, then the hero as side, card id and cell. The
    // hero is the first card dealt in its world and stands on cell 1, hence #1@1.
    const std::string tipOn = "SkillTips blue blue#1@1 ";
    // The placed hero has attack 100, HP 50 of 50, defence 5 and level 1. "Set" types store the
    // difference: 120 gives +20, 50% gives 50 - 100 = -50. "Add" types with a percent take it from
    // attack, rounded down but at least 1: 10% of 5 is 0.5 and gives 1, while "ceil" turns 30% of
    // 5, or 1.5, into 2. Reductions stop at a floor: 50 off a maximum of 30 takes 29 and leaves 1,
    // and 7 off defence 5 takes 5. An extBehaverList entry adds to P1, so 7 + 3 gives 10.
    const std::vector<HeroCase> cases = {
        {"set atk up",
         {"hero_atk", "120"},
         NoSetup,
         "buffAddAtk 0>20",
         true,
         "'攻击力提升20' kind=1",
         true},
        {"set atk down",
         {"hero_atk", "80"},
         NoSetup,
         "buffAddAtk 0>-20",
         false,
         "'攻击力下降20' kind=2",
         true},
        {"set atk by percent",
         {"hero_atk", "50%"},
         NoSetup,
         "buffAddAtk 0>-50",
         false,
         "'攻击力下降50' kind=2",
         true},
        {"add atk",
         {"hero_add_atk", "7"},
         NoSetup,
         "buffAddAtk 0>7",
         true,
         "'攻击力提升7' kind=1",
         true},
        {"add atk percent",
         {"hero_add_atk", "15%"},
         NoSetup,
         "buffAddAtk 0>15",
         true,
         "'攻击力提升15' kind=1",
         true},
        {"add atk percent floor 0 is 1",
         {"hero_add_atk", "10%"},
         [](CCardBattleHeroData& h) { h.atk = 5; },
         "buffAddAtk 0>1",
         true,
         "'攻击力提升1' kind=1",
         true},
        {"add atk percent ceil",
         {"hero_add_atk", "30%", "", "ceil"},
         [](CCardBattleHeroData& h) { h.atk = 5; },
         "buffAddAtk 0>2",
         true,
         "'攻击力提升2' kind=1",
         true},
        {"add atk star-gem bonus",
         {"hero_add_atk", "7"},
         [](CCardBattleHeroData& h) {
             (*h.extBehaverList)["hero_add_atk"] = {3, 0, 0};
         },
         "buffAddAtk 0>10",
         true,
         "'攻击力提升10' kind=1",
         true},
        {"sub atk",
         {"hero_sub_atk", "3"},
         NoSetup,
         "buffAddAtk 0>-3",
         false,
         "'攻击力下降3' kind=2",
         true},
        {"sub atk percent",
         {"hero_sub_atk", "25%"},
         NoSetup,
         "buffAddAtk 0>-25",
         false,
         "'攻击力下降25' kind=2",
         true},
        {"set max hp up", {"hero_maxhp", "80"}, NoSetup, "buffAddMaxHP 0>30", true, "", true},
        {"set max hp down", {"hero_maxhp", "20"}, NoSetup, "buffAddMaxHP 0>-30", false, "", true},
        {"add max hp", {"hero_add_maxhp", "10"}, NoSetup, "buffAddMaxHP 0>10", true, "", true},
        {"sub max hp cut at 1",
         {"hero_sub_maxhp", "50"},
         [](CCardBattleHeroData& h) { h.hp = h.maxHp = 30; },
         "buffAddMaxHP 0>-29",
         false,
         "",
         true},
        {"add max hp and atk",
         {"hero_add_maxhp_atk", "10", "4"},
         NoSetup,
         "buffAddAtk 0>4 buffAddMaxHP 0>10",
         true,
         "",
         true},
        {"sub max hp and atk",
         {"hero_sub_maxhp_atk", "10", "4"},
         NoSetup,
         "buffAddAtk 0>-4 buffAddMaxHP 0>-10",
         false,
         "",
         true},
        {"set def up", {"hero_def", "9"}, NoSetup, "def 5>9", true, "", true},
        {"set def down", {"hero_def", "2"}, NoSetup, "def 5>2", false, "", true},
        {"add def", {"hero_add_def", "3"}, NoSetup, "def 5>8", true, "", true},
        {"sub def floor 0", {"hero_sub_def", "7"}, NoSetup, "def 5>0", false, "", true},
        {"shield",
         {"hero_add_dmg_reduce", "6"},
         NoSetup,
         "dmgReduce 0>6",
         true,
         "'护盾+6' kind=1",
         true},
        {"shield percent",
         {"hero_add_dmg_reduce_per", "25%"},
         NoSetup,
         "dmgReducePer 0>25",
         true,
         "'护盾减免25%伤害' kind=1",
         true},
        {"shield of atk",
         {"hero_add_dmg_reduce_atk_per", "10%"},
         NoSetup,
         "dmgReduce 0>10",
         true,
         "'护盾+10' kind=1",
         true},
        {"shield of atk at least 1",
         {"hero_add_dmg_reduce_atk_per", "10%"},
         [](CCardBattleHeroData& h) { h.atk = 5; },
         "dmgReduce 0>1",
         true,
         "'护盾+1' kind=1",
         true},
        {"set level",
         {"hero_level", "3"},
         NoSetup,
         "atk 100>120 level 1>3 maxHp 50>70",
         true,
         "",
         true},
        {"add level",
         {"hero_add_level", "1"},
         NoSetup,
         "atk 100>110 level 1>2 maxHp 50>60",
         true,
         "",
         true},
        {"add level barred",
         {"hero_add_level", "1"},
         [](CCardBattleHeroData& h) { h.isNotAllowChangeLevel = true; },
         "",
         false,
         "",
         true},
        {"sub level",
         {"hero_sub_level", "1"},
         [](CCardBattleHeroData& h) { h.ModifyLevel(1); },
         "atk 110>100 level 2>1 maxHp 60>50",
         false,
         "",
         true},
        {"random level up",
         {"hero_rm_level", "1"},
         NoSetup,
         "atk 100>110 level 1>2 maxHp 50>60",
         true,
         "",
         true,
         {{0, 2, 0}}},
        {"random level down",
         {"hero_rm_level", "1"},
         [](CCardBattleHeroData& h) { h.ModifyLevel(2); },
         "atk 120>110 level 3>2 maxHp 70>60",
         false,
         "",
         true,
         {{0, 2, 1}}},
        {"add skill cost",
         {"hero_add_skill_cost", "2"},
         NoSetup,
         "skillCostModify 0>2",
         false,
         "",
         true},
        {"sub skill cost",
         {"hero_sub_skill_cost", "2"},
         NoSetup,
         "skillCostModify 0>-2",
         true,
         "",
         true},
        {"add skill cost percent",
         {"hero_add_skill_cost_per", "50%"},
         NoSetup,
         "skillCostModifyPer 0>50",
         false,
         "",
         true},
        {"sub skill cost percent",
         {"hero_sub_skill_cost_per", "50%"},
         NoSetup,
         "skillCostModifyPer 0>-50",
         true,
         "",
         true},
        {"skill range",
         {"hero_m_skill_range", "all_enemy"},
         NoSetup,
         "range >all_enemy",
         true,
         "'攻击距离变化' kind=1",
         true},
        {"change status", {"hero_c_status", "2", "3"}, NoSetup, "status 2>3", false, "", false},
        {"change status of a ready hero",
         {"hero_c_status", "1", "2"},
         [](CCardBattleHeroData& h) { h.status = CCardBattleDefine::Ready; },
         "status 1>2",
         false,
         "",
         false},
        {"change status other status", {"hero_c_status", "3", "2"}, NoSetup, "", false, "", false},
        {"no attack", {"hero_not_allow_attack"}, NoSetup, "notAttack 0>1", false, "", true},
        {"no under attack",
         {"hero_not_allow_underattack"},
         NoSetup,
         "notUnderAttack 0>1",
         false,
         "",
         true},
        {"no move", {"hero_not_allow_move"}, NoSetup, "notMove 0>1", false, "", true},
        {"no level change",
         {"hero_not_allow_change_level"},
         NoSetup,
         "notChangeLevel 0>1",
         false,
         "",
         true},
        {"no escape", {"hero_not_allow_escape"}, NoSetup, "notEscape 0>1", false, "", true},
        {"no skill", {"hero_not_allow_use_skill"}, NoSetup, "notUseSkill 0>1", false, "", true},
        {"sleep", {"hero_sleep"}, NoSetup, "sleep 0>1", false, "", true},
        {"level damage does nothing", {"hero_level_damage", "2"}, NoSetup, "", false, "", true},
        {"crit", {"hero_add_crit_rate", "10"}, NoSetup, "critRate 0>10", true, "", true},
        {"dodge", {"hero_add_dodge_rate", "10%"}, NoSetup, "dodgeRate 0>10", true, "", true},
        {"double attack",
         {"hero_add_double_attack_rate", "10"},
         NoSetup,
         "doubleAttackRate 0>10",
         true,
         "",
         true},
        {"counter rate",
         {"hero_add_back_attack_rate", "20"},
         NoSetup,
         "backAttackRate 0>20",
         true,
         "",
         true},
        {"leech rate",
         {"hero_add_leech_hp_rate", "30"},
         NoSetup,
         "leechHPRate 0>30",
         true,
         "",
         true},
        {"reduce damage rate",
         {"hero_add_reduce_dmg_rate", "15"},
         NoSetup,
         "dmgReducePer 0>15",
         true,
         "",
         true},
        {"attack adds atk",
         {"hero_attack_add_atk", "4"},
         NoSetup,
         "buffAddAtk 0>4 underAttackAddAtk 0>1",
         true,
         "'攻击力提升4' kind=1",
         true},
        {"attack adds atk once",
         {"hero_attack_add_atk", "4"},
         [](CCardBattleHeroData& h) { h.underAttackAddAtk = true; },
         "",
         false,
         "",
         false},
        {"shield and counter",
         {"hero_dmg_reduce_and_attack_back", "3", "40%"},
         NoSetup,
         "backAttackRate 0>40 dmgReduce 0>3",
         true,
         "'护盾+3' kind=1",
         true},
        {"furious",
         {"hero_furious", "3", "2"},
         NoSetup,
         "buffAddAtk 0>3",
         true,
         "'攻击力提升3' kind=1",
         true},
        {"action more", {"passive_action_more", "2"}, NoSetup, "maxAction 1>2", false, "", true},
        {"like dead", {"passive_like_dead", "2"}, NoSetup, "maxUnderAttack 999>2", false, "", true},
        {"like dead empty is once",
         {"passive_like_dead"},
         NoSetup,
         "maxUnderAttack 999>1",
         false,
         "",
         true},
        {"skill attack limit",
         {"passive_skill_attack_count_limit", "1"},
         NoSetup,
         "maxSkillAttack 999>1",
         false,
         "",
         true},
        {"skill miss",
         {"passive_skill_miss", "30%"},
         NoSetup,
         "skillMissRate 0>30",
         false,
         "",
         true},
        {"silence front does nothing", {"passive_silence_front"}, NoSetup, "", false, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuffWorld w;
        w.Skill("效果", c.row);
        HeroPtr hero = w.Place("b1");
        // Must come before the snapshot, so that what the setup changes is not mistaken for the
        // effect. The row that lowers a level first raises it to 2 and then expects "level 2>1".
        c.setup(*hero);
        const auto before = HeroValues(*hero);
        ScriptedRandom random;
        // Fixes the outcome of the random level rows: a draw of 0 from (0, 2) raises the level and
        // a draw of 1 lowers it.
        for (const auto& d : c.draws) random.Expect(d[0], d[1], d[2]);
        auto buff = w.Hit("效果", hero, hero);
        const auto afterEffect = HeroValues(*hero);
        // A level is worth 10 attack and 10 maximum HP here, which is why going from level 1 to 3
        // reads "atk 100>120 level 1>3 maxHp 50>70". Those are base values; current HP does not
        // move with them.
        EXPECT_EQ(Diff(before, afterEffect), c.effect);
        // Tells a benefit from a burden, not a rise from a fall: a higher skill cost gives false
        // and a lower one true. Rows whose effect is blocked also expect false.
        EXPECT_EQ(buff->isBuff, c.isBuff);
        // A buff counts as active once it has acted, even when the row expects no change, such as
        // a level change that is barred or a status that does not match.
        EXPECT_TRUE(buff->isActive);
        EXPECT_EQ(w.Records(), std::string(c.tips).empty() ? "" : tipOn + c.tips + "\n");
        buff->UndoBuffEffect();
        EXPECT_FALSE(buff->isActive);
        // Normally the undo brings back the first snapshot, including amounts cut by a floor:
        // defence that went from 5 to 0 returns to 5, not 7. Where undoRestores is false, the text
        // must equal that of the effect, so a status change stays in force.
        EXPECT_EQ(Diff(before, HeroValues(*hero)), c.undoRestores ? "" : Diff(before, afterEffect));
        // Nothing may be left over: a scripted draw that was not asked for means the random branch
        // did not run.
        EXPECT_EQ(random.Pending(), 0u);
    }
}

// Covers the types that look at the target's status first. The row gives P1 3 and P2 1 to all of
// them, so they would have something to do if the hero were active.
TEST(CCardBattleBuffEffects, HeroTypesNeedAnActiveTarget) {
    // A Ready hero (just placed) is not active: the marked types change nothing but
    // the buff counts as applied.
    for (const char* type :
         {"hero_add_atk", "hero_add_maxhp", "hero_add_def", "hero_add_dmg_reduce", "hero_add_level",
          "hero_m_skill_range", "hero_not_allow_attack", "hero_sleep", "hero_add_crit_rate",
          "hero_furious", "hero_hp_curse", "hero_escape"}) {
        SCOPED_TRACE(type);
        BuffWorld w;
        w.Skill("效果", {type, "3", "1"});
        HeroPtr hero = w.Place("b1", "1300", CCardBattleDefine::Ready);
        const auto before = HeroValues(*hero);
        auto buff = w.Hit("效果", hero, hero);
        EXPECT_EQ(Diff(before, HeroValues(*hero)), "");
        EXPECT_TRUE(buff->isActive);
        EXPECT_EQ(w.Records(), "");
        // Matters for hero_escape, which would otherwise have taken the hero off the grid.
        EXPECT_EQ(w.Blue().fieldCardList.size(), 1u);
    }
}

TEST(CCardBattleBuffEffects, RatesReadWithinBoundsWhileFieldsGoBeyond) {
    BuffWorld w;
    w.Skill("暴击", {"hero_add_crit_rate", "70"});
    w.Skill("暴击2", {"hero_add_crit_rate", "60"});
    HeroPtr hero = w.Place("b1");
    w.Hit("暴击", hero, hero);
    auto second = w.Hit("暴击2", hero, hero);
    // The field keeps the full sum, 70 + 60 = 130, and the cap of 100 is applied on reading. That
    // is what makes the undo exact: 130 - 60 leaves 70, whereas a field cut to 100 would drop to
    // 40.
    EXPECT_EQ(hero->critRate, 130);
    EXPECT_EQ(hero->GetCritRate(), 100);
    second->UndoBuffEffect();
    EXPECT_EQ(hero->GetCritRate(), 70);
}

// --- Summoner types: effect and undo on the side ---

struct SideCase {
    // The counterpart of HeroCase for types that act on a side. There is no tip or isBuff column,
    // because the test expects no record and a false isBuff for all rows.
    const char* name;
    BuffColumns row;
    std::function<void(CCardBattleMaster&)> setup;
    const char* effect;
    bool undoRestores;
    Draws draws = {};
};

void NoSide(CCardBattleMaster&) {}

TEST(CCardBattleBuffEffects, SummonerTypesActAndUndo) {
    // Fills the columns the rows have in common. The last one is the range, and self_master makes
    // blue, the side these buffs are made for, the one that changes.
    auto self = [](const char* type, const char* p1 = "", const char* p2 = "") {
        return BuffColumns{type, p1, p2, "", "1", "", "self_master"};
    };
    // A side starts with energy 2 of 5 and HP 5 of 5. Results are kept between 0 and the maximum:
    // setting energy to 7 gives 5, and taking 3 from 2 gives 0. The undo returns just what was
    // really changed, so that 0 goes back to 2. Percent types round up, so 50% of 3 is 1.5 and
    // counts as 2, giving 5 or 1; their undo leaves the energy as it is.
    const std::vector<SideCase> cases = {
        {"set energy capped by max", self("master_energy", "7"), NoSide, "energy 2>5", true},
        {"set energy", self("master_energy", "1"), NoSide, "energy 2>1", true},
        {"add energy", self("master_add_energy", "2"), NoSide, "energy 2>4", true},
        {"sub energy floor 0", self("master_sub_energy", "3"), NoSide, "energy 2>0", true},
        {"add energy percent rounds up", self("master_add_energy_per", "50%"),
         [](CCardBattleMaster& m) { m.masterEnergy = 3; }, "energy 3>5", false},
        {"sub energy percent rounds up", self("master_sub_energy_per", "50%"),
         [](CCardBattleMaster& m) { m.masterEnergy = 3; }, "energy 3>1", false},
        {"random energy",
         self("master_rm_energy", "1", "3"),
         NoSide,
         "energy 2>4",
         true,
         {{1, 3, 2}}},
        {"add max energy", self("master_add_max_energy", "2"), NoSide, "maxEnergy 5>7", true},
        {"sub max energy", self("master_sub_max_energy", "2"), NoSide, "maxEnergy 5>3", true},
        {"add summoner hp capped", self("master_add_hp", "2"),
         [](CCardBattleMaster& m) { m.masterHP = 4; }, "hp 4>5", true},
        {"sub summoner hp floor 0", self("master_sub_hp", "3"),
         [](CCardBattleMaster& m) { m.masterHP = 2; }, "hp 2>0", true},
        {"free upgrades", self("master_upgrade_not_cost_energy"), NoSide, "upgradeFree 0>1", true},
        {"sub hand card does nothing", self("master_sub_hand_card", "1"), NoSide, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuffWorld w;
        w.Skill("召唤", c.row);
        c.setup(w.Blue());
        const auto before = SideValues(w.Blue());
        const auto redBefore = SideValues(w.Red());
        ScriptedRandom random;
        for (const auto& d : c.draws) random.Expect(d[0], d[1], d[2]);
        // No hero takes part, neither as source nor as target.
        auto buff = w.Hit("召唤", nullptr, nullptr);
        const auto afterEffect = SideValues(w.Blue());
        EXPECT_EQ(Diff(before, afterEffect), c.effect);
        EXPECT_FALSE(buff->isBuff);
        EXPECT_EQ(w.Records(), "");
        buff->UndoBuffEffect();
        EXPECT_EQ(Diff(before, SideValues(w.Blue())),
                  c.undoRestores ? "" : Diff(before, afterEffect));
        // Read after the undo, so it covers both the effect and its reversal on the other side.
        EXPECT_EQ(Diff(redBefore, SideValues(w.Red())), "");
    }
}

// The range is relative to the side the buff is attached to, so enemy_master on a red buff changes
// blue. The spelling "RED" in the last row shows that the side name is matched without regard to
// case.
TEST(CCardBattleBuffEffects, SummonerRangesChooseTheSide) {
    struct Case {
        const char* range;
        const char* attachSide;
        const char* blue;
        const char* red;
    };
    for (const Case& c : std::vector<Case>{{"self_master", "blue", "energy 2>4", ""},
                                           {"self_master", "red", "", "energy 2>4"},
                                           {"enemy_master", "blue", "", "energy 2>4"},
                                           {"enemy_master", "RED", "energy 2>4", ""}}) {
        SCOPED_TRACE(std::string(c.range) + " " + c.attachSide);
        BuffWorld w;
        w.Skill("召唤", {"master_add_energy", "2", "", "", "1", "", c.range});
        const auto blue = SideValues(w.Blue());
        const auto red = SideValues(w.Red());
        CCardBattleBuff buff(&w.field, c.attachSide, "", "召唤", 1, 5);
        // The constructor gets no hero and no target here, and this call makes the buff act. It is
        // the direct form of what the other tests do through Hit.
        buff.BuffTriggerAfterInit();
        EXPECT_EQ(Diff(blue, SideValues(w.Blue())), c.blue);
        EXPECT_EQ(Diff(red, SideValues(w.Red())), c.red);
        EXPECT_EQ(buff.GetEffectTargetHeroData(), nullptr);
    }
}

// In a type 2 battle the summoner also stands on the grid as a hero, here on b5. The side's HP and
// that hero's HP must move together, down from 5 to 3 with the effect and back to 5 with the undo.
TEST(CCardBattleBuffEffects, SummonerHpReachesTheSummonerHero) {
    BuffWorld w(2);
    HeroPtr summoner = w.Place("b5", "8001");
    w.Skill("回血", {"master_sub_hp", "2", "", "", "1", "", "self_master"});
    auto buff = w.Hit("回血", nullptr, nullptr);
    EXPECT_EQ(w.Blue().masterHP, 3);
    EXPECT_EQ(summoner->hp, 3);
    buff->UndoBuffEffect();
    EXPECT_EQ(summoner->hp, 5);
}

// --- Hero action types ---

TEST(CCardBattleBuffEffects, LeechHealsTheSourceByTheDamage) {
    // The healed amount is the damage times P1 plus the source's own leech rate, rounded down.
    // With 30 damage, 50% heals 15; with a leech rate of 25 it is 75%, or 22.5, which heals 22. P1
    // works without a percent sign too: "10" on 40 damage heals 4. An amount of 0 gives no tip.
    struct Case {
        const char* p1;
        int leechRate;
        int sourceHp;
        int damage;
        int healed;
        const char* tips;
    };
    for (const Case& c :
         std::vector<Case>{{"50%", 0, 20, 30, 15, "SkillTips red red#2@1 '15' kind=4\n"},
                           {"50%", 25, 20, 30, 22, "SkillTips red red#2@1 '22' kind=4\n"},
                           {"50%", 0, 20, 1, 0, ""},  // 0.5 rounds down to nothing
                           {"10", 0, 45, 40, 4, "SkillTips red red#2@1 '4' kind=4\n"}}) {
        SCOPED_TRACE(c.p1 + std::to_string(c.damage));
        BuffWorld w;
        w.Skill("吸血", {"hero_leach_hp", c.p1});
        HeroPtr target = w.Place("b1");
        HeroPtr source = w.Place("r1");
        // The source starts below its maximum of 50 so that the heal has room to show.
        source->hp = c.sourceHp;
        source->leechHPRate = c.leechRate;
        w.Hit("吸血", source, target, c.damage);
        EXPECT_EQ(source->hp, std::min(50, c.sourceHp + c.healed));
        EXPECT_EQ(w.Records(), c.tips);
    }
}

TEST(CCardBattleBuffEffects, DispelRemovesOnlyDispellableBenefits) {
    BuffWorld w;
    w.Skill("加攻", {"hero_add_atk", "5", "", "", "2"});
    // Differs from the other rows by the "1" near its end, which keeps this buff from being
    // dispelled although it is a benefit.
    w.Skill("护甲", {"hero_add_def", "3", "", "", "2", "", "melee", "1"});
    w.Skill("减攻", {"hero_sub_atk", "2", "", "", "2"});
    w.Skill("驱散", {"hero_dispel_buff", "", "", "", ""});
    HeroPtr hero = w.Place("b1");
    w.Hit("加攻", hero, hero);
    w.Hit("护甲", hero, hero);
    w.Hit("减攻", hero, hero);
    w.Hit("驱散", hero, hero, 0, false);
    // Attack stood at 5 - 2 = 3 and the dispel undid the 5, so -2 remains. This shows that a
    // dispelled buff is properly undone and not just dropped from the list. Defence keeps its 5 +
    // 3.
    EXPECT_EQ(hero->buffAddAtk, -2);
    EXPECT_EQ(hero->def, 8);
    std::vector<std::string> left;
    for (const auto& b : hero->buffList) left.push_back(b->skillName);
    EXPECT_EQ(left, (std::vector<std::string>{"护甲", "减攻"}));
}

TEST(CCardBattleBuffEffects, SwitchFrontAndBackSwapsTheTargetsSide) {
    BuffWorld w;
    w.Skill("换位", {"hero_switch_fron_back_pos"});
    HeroPtr front = w.Place("r1");
    HeroPtr back = w.Place("r2");
    // The buff comes from a blue hero but its target is red, and the swap happens on red's side.
    // The source is placed last, inside the call, and stays out of the swap.
    w.Hit("换位", w.Place("b1"), front);
    EXPECT_EQ(front->posId, 2);
    EXPECT_EQ(back->posId, 1);
    EXPECT_EQ(w.Records(), "SwitchHero red from=r1 to=r2\n");
}

// The gain is given once, when the buff is made and no attacker is involved. The defend and damage
// hooks both carry an attacker and must not add it again, so the values stay at 3 and 40 instead
// of growing.
TEST(CCardBattleBuffEffects, ShieldAndCounterActsOnlyWithoutAnAttacker) {
    BuffWorld w;
    w.Skill("反甲", {"hero_dmg_reduce_and_attack_back", "3", "40", "", "2"});
    HeroPtr hero = w.Place("b1");
    HeroPtr enemy = w.Place("r1");
    w.Hit("反甲", hero, hero);
    // Throws away the tip from the making of the buff, so that the empty text below speaks for the
    // two hooks alone.
    w.Records();
    hero->CheckBuffAfterDefend(0, false, enemy);
    hero->CheckBuffAfterDamage(0, false, enemy);
    EXPECT_EQ(hero->dmgReduce, 3);
    EXPECT_EQ(hero->backAttackRate, 40);
    EXPECT_EQ(w.Records(), "");
    // The buff must not hold on to the attacker once the hooks are done.
    EXPECT_EQ(hero->buffList.front()->buffTriggerAttacker, nullptr);
}

// The making of the buff gives the attack and costs nothing. Each later skill use costs P2 in HP,
// 50 - 2 - 2 = 46, and does not add the attack a second time. Undoing it takes the attack back.
TEST(CCardBattleBuffEffects, FuriousCostsHpAtEachLaterUse) {
    BuffWorld w;
    w.Skill("狂暴", {"hero_furious", "3", "2", "", "3"});
    HeroPtr hero = w.Place("b1");
    auto buff = w.Hit("狂暴", hero, hero);
    w.Records();
    hero->CheckBuffAfterUseSkill();
    hero->CheckBuffAfterUseSkill();
    EXPECT_EQ(hero->hp, 46);
    EXPECT_EQ(hero->buffAddAtk, 3);
    EXPECT_EQ(w.Records(),
              "SkillTips blue blue#1@1 '2' kind=3\nSkillTips blue blue#1@1 '2' kind=3\n");
    buff->UndoBuffEffect();
    EXPECT_EQ(hero->buffAddAtk, 0);
}

TEST(CCardBattleBuffEffects, FuriousDeathChargesTheSpeedSummoner) {
    BuffWorld w;
    // A cost of 60 is more than the hero's 50 HP, so the first skill use kills it.
    w.Skill("狂暴", {"hero_furious", "3", "60", "", "3"});
    HeroPtr hero = w.Place("b1");
    w.Place("b2");
    w.Hit("狂暴", hero, hero);
    hero->CheckBuffAfterUseSkill();
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(w.Blue().GetHeroFromFieldCardList(hero->cardId), nullptr);
    // The death has the usual price for the side although no enemy caused it: one summoner HP is
    // lost, from 5 to 4, and maximum energy rises from 5 to 6.
    EXPECT_EQ(w.Blue().masterHP, 4);
    EXPECT_EQ(w.Blue().maxMasterEnergy, 6);
}

// Both types end with a hero that counts as dead and not merely moved away. Escape can be barred
// by the hero's isNotAllowEscape flag, in which case the hit changes nothing about it.
TEST(CCardBattleBuffEffects, EscapeAndSacrificeLeaveTheGrid) {
    {
        BuffWorld w;
        w.Skill("逃跑", {"hero_escape"});
        HeroPtr hero = w.Place("b1");
        w.Hit("逃跑", hero, hero);
        EXPECT_TRUE(hero->IsDead());
        EXPECT_EQ(w.Blue().deadFieldCardList.size(), 1u);
    }
    {
        BuffWorld w;
        w.Skill("逃跑", {"hero_escape"});
        HeroPtr hero = w.Place("b1");
        hero->isNotAllowEscape = true;
        w.Hit("逃跑", hero, hero);
        EXPECT_FALSE(hero->IsDead());
    }
    {
        BuffWorld w;
        w.Skill("献祭", {"hero_sacrifice", "20%", "10%"});
        HeroPtr victim = w.Place("b2");
        HeroPtr source = w.Place("b1");
        // The source is wounded so that the heal can be seen: 20% of 50 is 10, which takes it from
        // 20 to 30. The second percentage is of attack, 10% of 100. The source was placed after
        // the victim, so its tips name card #2 on cell 1.
        source->hp = 20;
        w.Hit("献祭", source, victim);
        EXPECT_TRUE(victim->IsDead());
        EXPECT_EQ(source->hp, 30);
        EXPECT_EQ(source->buffAddAtk, 10);
        EXPECT_EQ(w.Records(),
                  "SkillTips blue blue#2@1 '10' kind=4\n"
                  "SkillTips blue blue#2@1 '攻击力提升10' kind=1\n");
    }
}

// The source pays with its own HP. An empty P1 means it pays the damage it dealt, 12, while a
// number is a fixed price, 7. If the price is more than it has, 12 against 10, it dies: no tip is
// queued and its own side loses a summoner HP.
TEST(CCardBattleBuffEffects, SelfBoomCostsTheSource) {
    struct Case {
        const char* p1;
        int damage;
        int sourceHp;
        bool dies;
        const char* tips;
    };
    for (const Case& c :
         std::vector<Case>{{"", 12, 50, false, "SkillTips red red#2@1 '12' kind=3\n"},
                           {"7", 12, 50, false, "SkillTips red red#2@1 '7' kind=3\n"},
                           {"", 12, 10, true, ""}}) {
        SCOPED_TRACE(std::string(c.p1) + "/" + std::to_string(c.sourceHp));
        BuffWorld w;
        w.Skill("自爆", {"hero_self_boom", c.p1});
        HeroPtr target = w.Place("b1");
        HeroPtr source = w.Place("r1");
        source->hp = c.sourceHp;
        w.Hit("自爆", source, target, c.damage);
        EXPECT_EQ(source->IsDead(), c.dies);
        EXPECT_EQ(w.Records(), c.tips);
        EXPECT_EQ(w.Red().masterHP, c.dies ? 4 : 5);
        EXPECT_EQ(w.Blue().masterHP, 5);
    }
}

// P1 is the HP the hero is brought down to, and the tip shows the loss: 50 - 1 = 49 when the buff
// is made, then 20 - 1 = 19. The next act after the first also ends the curse, whatever number of
// turns it has left.
TEST(CCardBattleBuffEffects, HpCurseLowersHpAndLeavesAfterOneMoreAct) {
    BuffWorld w;
    w.Skill("诅咒", {"hero_hp_curse", "1", "", "", "3"});
    HeroPtr hero = w.Place("b1");
    auto buff = w.Hit("诅咒", hero, hero);
    EXPECT_EQ(hero->hp, 1);
    EXPECT_EQ(w.Records(), "SkillTips blue blue#1@1 '49' kind=3\n");
    ASSERT_EQ(hero->buffList.size(), 1u);  // made before it was in the list
    // Raised by hand so that the second act has something to take away.
    hero->hp = 20;
    hero->CheckBuffAfterMove();
    EXPECT_EQ(hero->hp, 1);
    EXPECT_EQ(w.Records(), "SkillTips blue blue#1@1 '19' kind=3\n");
    EXPECT_TRUE(hero->buffList.empty());
}

TEST(CCardBattleBuffEffects, HpCurseAtOneStillLeaves) {
    BuffWorld w;
    w.Skill("诅咒", {"hero_hp_curse", "1", "", "", "3"});
    HeroPtr hero = w.Place("b1");
    w.Hit("诅咒", hero, hero);
    w.Records();
    // The hero is already at 1, so there is no loss and no tip, but this still counts as the one
    // further act and the curse goes. A skill use triggers it here, where the test above uses a
    // move.
    hero->CheckBuffAfterUseSkill();
    EXPECT_EQ(hero->hp, 1);
    EXPECT_EQ(w.Records(), "");
    EXPECT_TRUE(hero->buffList.empty());
}

// --- Passive types ---

TEST(CCardBattleBuffEffects, HealAddsAtkOnTheFirstHealOnly) {
    BuffWorld w;
    w.Skill("愈战", {"passive_heal_add_atk", "10%", "", "", ""});
    HeroPtr hero = w.Place("b1");
    auto buff = w.Hit("愈战", hero, hero);
    // Making the buff only arms it. The first heal turns it active and gives 10% of 100 attack,
    // and the second heal finds it active and adds nothing. The tips come in that order: the
    // passive's name, then the gain.
    EXPECT_FALSE(buff->isActive);
    hero->CheckBuffAfterBeHeal(nullptr);
    hero->CheckBuffAfterBeHeal(nullptr);
    EXPECT_EQ(hero->buffAddAtk, 10);
    EXPECT_TRUE(buff->isBuff);
    EXPECT_EQ(
        w.Records(),
        "SkillTips blue blue#1@1 '愈战' kind=1\nSkillTips blue blue#1@1 '攻击力提升10' kind=1\n");
    // Undoing also arms the passive again, so the next heal gives the 10 once more.
    buff->UndoBuffEffect();
    EXPECT_EQ(hero->buffAddAtk, 0);
    hero->CheckBuffAfterBeHeal(nullptr);
    EXPECT_EQ(hero->buffAddAtk, 10);
}

// Costs the attacker a tenth of the damage it dealt: 10% of 35 is 3.5, rounded down to 3, which
// leaves 47. While an attack is under way the hero's fakeActionData points to its record, and the
// tips go into that record instead of being queued on their own.
TEST(CCardBattleBuffEffects, NormalAttackSelfBoomTipsIntoTheAttackRecord) {
    BuffWorld w;
    w.Skill("血怒", {"passive_normal_attack_self_boom", "10%", "", "", ""});
    HeroPtr hero = w.Place("b1");
    auto buff = w.Hit("血怒", hero, hero);
    EXPECT_EQ(hero->hp, 50);  // acts only at the attack hook
    auto record = CCardBattleAction::CreateHeroDoAttackOper("blue", hero->cardId, "斩击", {}, true,
                                                            "", nullptr);
    hero->fakeActionData = record;
    hero->CheckBuffAfterAttack(35);
    EXPECT_EQ(hero->hp, 47);
    const auto tips = record->GetValue<FakeHeroDoAttackOper>()->tips;
    ASSERT_TRUE(tips);
    // Stops the test before the two indexed reads. The passive's name comes first with kind 1, and
    // the HP loss follows with kind 3.
    ASSERT_EQ(tips->size(), 2u);
    EXPECT_EQ((*tips)[0]->tips, "血怒");
    EXPECT_EQ((*tips)[0]->tipsType, 1);
    EXPECT_EQ((*tips)[1]->tips, "3");
    EXPECT_EQ((*tips)[1]->tipsType, 3);
    // From here there is no attack record to write to, and the HP cost must still be charged.
    hero->fakeActionData = nullptr;
    hero->CheckBuffAfterAttack(5);  // 0.5 rounds down, at least 1
    EXPECT_EQ(hero->hp, 46);
}

TEST(CCardBattleBuffEffects, ReviveMarksTheDeadHeroOnce) {
    BuffWorld w;
    w.Skill("复活", {"passive_revive", "", "", "", ""});
    HeroPtr hero = w.Place("b1");
    auto buff = w.Hit("复活", hero, hero);
    EXPECT_FALSE(buff->isActive);
    // Repeats the steps of a real death in order: HP to 0, off the grid, then the death hook. The
    // hook runs twice, and the single HeroRevive record shows that the second run does nothing.
    // The hero is marked here, not yet put back.
    hero->hp = 0;
    w.Blue().RemoveFieldCard(hero);
    hero->CheckBuffAfterDead(nullptr);
    hero->CheckBuffAfterDead(nullptr);
    EXPECT_TRUE(hero->reviveFlag);
    EXPECT_EQ(w.Records(), "HeroRevive blue side=blue hero=1 passive=复活\n");
}

TEST(CCardBattleBuffEffects, PassiveCountsSetBackOnUndo) {
    BuffWorld w;
    w.Skill("多动", {"passive_action_more", "2", "", "", ""});
    HeroPtr hero = w.Place("b1");
    auto buff = w.Hit("多动", hero, hero);
    EXPECT_EQ(hero->maxActionCountPerRound, 2);
    // The row asks for a limit of 2, but the buff remembers the difference from the old value, 2 -
    // 1 = 1, and the undo takes just that away.
    EXPECT_EQ(buff->add_value, 1);
    buff->UndoBuffEffect();
    EXPECT_EQ(hero->maxActionCountPerRound, 1);
}

TEST(CCardBattleBuffEffects, UseSkillEscapeAndMoveBack) {
    {
        BuffWorld w;
        w.Skill("遁走", {"passive_use_skill_escape", "", "", "", ""});
        HeroPtr hero = w.Place("b1");
        w.Hit("遁走", hero, hero);
        EXPECT_FALSE(hero->IsDead());
        // The hero stays when the buff is made and leaves at its first skill use, with the
        // passive's name as the tip.
        hero->CheckBuffAfterUseSkill();
        EXPECT_TRUE(hero->IsDead());
        EXPECT_EQ(w.Records(), "SkillTips blue blue#1@1 '遁走' kind=1\n");
    }
    {
        // A "normal" row does not escape at the use-skill hook, only at a heal.
        BuffWorld w;
        w.Skill("遁走", {"passive_use_skill_escape", "", "", "", "", "", "melee", "0", "normal"});
        HeroPtr hero = w.Place("b1");
        w.Hit("遁走", hero, hero);
        hero->CheckBuffAfterUseSkill();
        EXPECT_FALSE(hero->IsDead());
        hero->CheckBuffAfterHeal();
        EXPECT_TRUE(hero->IsDead());
    }
    // Each type answers to one of the three hooks called below, so running all of them must move
    // the hero exactly once. A type that answered twice would leave a second SwitchHero record.
    // The move is recorded before the tip, which is why the tip already shows cell 2.
    for (const char* type : {"passive_use_skill_move_back", "passive_under_attack_move_back",
                             "passive_round_move_back"}) {
        SCOPED_TRACE(type);
        BuffWorld w;
        w.Skill("后撤", {type, "", "", "", ""});
        HeroPtr hero = w.Place("b1");
        auto buff = w.Hit("后撤", hero, hero);
        EXPECT_EQ(hero->posId, 1);  // nothing at creation
        hero->CheckBuffAfterUseSkill();
        hero->CheckBuffAfterDamage(0, false, nullptr);
        hero->CheckBuffAfterRoundInit();
        EXPECT_EQ(hero->posId, 2);
        EXPECT_EQ(w.Records(),
                  "SwitchHero blue from=b1 to=b2\nSkillTips blue blue#1@2 '后撤' kind=1\n");
    }
}

TEST(CCardBattleBuffEffects, HpCursePassiveCursesTheKiller) {
    BuffWorld w;
    // P1 names the skill that is put on the killer, here the attack loss registered on the next
    // line.
    w.Skill("亡咒", {"passive_hp_curse", "减攻", "", "", ""});
    w.Skill("减攻", {"hero_sub_atk", "5", "", "", "1"});
    HeroPtr hero = w.Place("b1");
    HeroPtr killer = w.Place("r1");
    w.Hit("亡咒", hero, hero);
    hero->hp = 0;
    w.Blue().RemoveFieldCard(hero);
    hero->CheckBuffAfterDead(killer);
    // The curse hangs on the killer but belongs to the dead hero: its attach side and card id are
    // blue's. It starts one turn later, so the killer's attack has not changed yet.
    ASSERT_EQ(killer->buffList.size(), 1u);
    const auto curse = killer->buffList.front();
    EXPECT_EQ(curse->effectTurnIndex, 6);
    EXPECT_EQ(curse->attachSide, "blue");
    EXPECT_EQ(curse->attachCardId, hero->cardId);
    EXPECT_EQ(killer->buffAddAtk, 0);  // acts from the next turn on
}

// In both rows the cell in front holds no fitting hero: the striking passive has a cell of its own
// side before it, and the healing one an enemy cell. The passive still announces itself with its
// name, then finds nobody to act on and drops back to inactive.
TEST(CCardBattleBuffEffects, FrontPassivesStopWithoutTheRightNeighbour) {
    struct Case {
        const char* type;
        const char* cell;
        bool active;
    };
    // b2's front cell is its own b1; b1's front cell is the enemy's r1.
    for (const Case& c : std::vector<Case>{{"passive_auto_attack_front", "b2", false},
                                           {"passive_under_attack_heal_front", "b1", false}}) {
        SCOPED_TRACE(c.type);
        BuffWorld w;
        w.Skill("被动", {c.type, "斩击", "", "", ""});
        HeroPtr hero = w.Place(c.cell);
        auto buff = w.Hit("被动", hero, hero);
        hero->CheckBuffAfterDamage(0, false, nullptr);
        EXPECT_EQ(buff->isActive, c.active);
        // Adding 1 to the cell text skips its letter, so "b2" gives the cell number "2".
        EXPECT_EQ(w.Records(),
                  std::string("SkillTips blue blue#1@") + (c.cell + 1) + " '被动' kind=1\n");
    }
}

// A draw of 0 raises attack by 20% of 100 and a draw of 1 lowers it by as much. The change lasts
// for one turn: the end hook takes it back, and a second call must not take it back twice, which
// would leave the value at -20 or 20.
TEST(CCardBattleBuffEffects, RoundRandomAtkGoesUpOrDownAndBackAtTurnFinish) {
    struct Case {
        int draw;
        int change;
        const char* tip;
    };
    for (const Case& c :
         std::vector<Case>{{0, 20, "'攻击力提升20' kind=1"}, {1, -20, "'攻击力下降20' kind=2"}}) {
        BuffWorld w;
        w.Skill("狂乱", {"passive_round_rm_atk", "20%", "", "", ""});
        HeroPtr hero = w.Place("b1");
        auto buff = w.Hit("狂乱", hero, hero);
        EXPECT_EQ(hero->buffAddAtk, 0);
        {
            // Lives in a block of its own, so the script covers the round start and nothing after
            // it.
            ScriptedRandom random;
            random.Expect(0, 2, c.draw);
            hero->CheckBuffAfterRoundStart();
        }
        EXPECT_EQ(hero->buffAddAtk, c.change);
        EXPECT_EQ(w.Records(), std::string("SkillTips blue blue#1@1 ") + c.tip + "\n");
        hero->CheckBuffAfterRoundEnd();
        EXPECT_EQ(hero->buffAddAtk, 0);
        hero->CheckBuffAfterRoundEnd();  // a second turn finish takes nothing more
        EXPECT_EQ(hero->buffAddAtk, 0);
    }
}

// The first two parameters are the design ids that form a pair, the third is the range both get.
// The red 2018 stands on the grid from the start, and blade's empty range shows that a partner on
// the other side does not count.
TEST(CCardBattleBuffEffects, BladeAndSwordPairsTheRange) {
    BuffWorld w;
    w.tables.Card(battle_test::HeroCard("2017", "2", "1", "20,10", "", "", "斩击"));
    w.tables.Card(battle_test::HeroCard("2018", "1", "1", "20,10", "", "", "斩击"));
    w.Skill("剑", {"passive_blade_and_sword", "2017", "2018", "all_enemy", ""});
    HeroPtr blade = w.Place("b2", "2017");
    HeroPtr other = w.Place("r1", "2018");  // on the other side: no pair
    w.Hit("剑", blade, blade);
    EXPECT_EQ(blade->passiveSkillRangeModify, "");
    HeroPtr sword = w.Place("b1", "2018");
    // The second hero's buff sets the range on both, so the one that was placed first does not
    // need a new hit.
    w.Hit("剑", sword, sword);
    EXPECT_EQ(blade->passiveSkillRangeModify, "all_enemy");
    EXPECT_EQ(sword->passiveSkillRangeModify, "all_enemy");
    EXPECT_EQ(other->passiveSkillRangeModify, "");
    sword->hp = 0;
    w.Blue().RemoveFieldCard(sword);
    // The death hook of one partner also takes the range from the survivor.
    sword->CheckBuffAfterDead(nullptr);
    EXPECT_EQ(blade->passiveSkillRangeModify, "");
}

// --- Types that start the field's attacks and casts ---

// "type side" of each queued record, joined by ", ", emptying the queue.
std::string Kinds(BuffWorld& w) {
    // Leaves out the details of the records, for tests that care just about which actions were
    // started and in what order. As the queue is emptied, calling it before a hook makes the next
    // call show what that hook did.
    std::string text;
    const auto batch = w.field.GetCardBattleAction()->GetActionList();
    if (!batch) return text;
    for (const auto& r : *batch) {
        if (!text.empty()) text += ", ";
        text += r->type + " " + r->side;
    }
    return text;
}

TEST(CCardBattleBuffEffects, BoomSplashesAroundTheTarget) {
    BuffWorld w;
    w.Skill("爆裂", {"hero_boom", "50%"});
    HeroPtr target = w.Place("b1");
    HeroPtr beside = w.Place("b2");
    HeroPtr source = w.Place("r1");
    // The 20 is a figure handed to the buff; Hit does not deal it, so the target keeps its 50 HP.
    // Half of it, 10, goes to the hero beside the target.
    w.Hit("爆裂", source, target, 20);
    EXPECT_EQ(beside->hp, 40);
    EXPECT_EQ(target->hp, 50);
    EXPECT_EQ(source->hp, 50);
    w.Hit("爆裂", source, target, 1);  // 0.5 rounds down: no splash
    EXPECT_EQ(beside->hp, 40);
}

TEST(CCardBattleBuffEffects, FrontPassivesStrikeTheHeroInFront) {
    {
        // An enemy in front: the holder strikes it with its first skill.
        BuffWorld w;
        // P1 is left empty, so the holder falls back on its own first skill for the strike.
        w.Skill("反击阵", {"passive_auto_attack_front", "", "", "", ""});
        HeroPtr hero = w.Place("b1");
        HeroPtr enemy = w.Place("r1");
        auto buff = w.Hit("反击阵", hero, hero);
        hero->CheckBuffAfterDamage(0, true, enemy);  // a counter-attack's hit: nothing
        EXPECT_EQ(Kinds(w), "");
        hero->CheckBuffAfterDamage(0, false, enemy);
        // The first hook call queued nothing because it was marked as coming from a
        // counter-attack. The second one queues the passive's name and then the strike, which is
        // recorded as HeroBackDamage and not as a normal attack.
        EXPECT_EQ(Kinds(w), "SkillTips blue, HeroBackDamage blue");
        EXPECT_TRUE(buff->isActive);
    }
    {
        // An ally in front: the holder casts P1 on it.
        BuffWorld w;
        w.tables.Skill(battle_test::AttackSkill("治愈", "1", "normal", "heal", "all_self"));
        w.Skill("援护", {"passive_under_attack_heal_front", "治愈", "", "", ""});
        HeroPtr hero = w.Place("b2");
        w.Place("b1");
        w.Hit("援护", hero, hero);
        hero->CheckBuffAfterDamage(0, false, nullptr);
        const auto batch = w.field.GetCardBattleAction()->GetActionList();
        ASSERT_TRUE(batch);
        // Entry 0 is the tip with the passive's name and entry 1 the cast. Even a healing skill is
        // recorded as HeroBackDamage when this passive starts it.
        ASSERT_EQ(batch->size(), 2u);
        const auto counter = (*batch)[1]->GetValue<FakeHeroDoAttackOper>();
        ASSERT_TRUE(counter);
        EXPECT_EQ((*batch)[1]->type, "HeroBackDamage");
        EXPECT_EQ(counter->heroId, hero->cardId);
        EXPECT_EQ(counter->skillName, "治愈");
    }
}

TEST(CCardBattleBuffEffects, RoundPassivesAttackAndCast) {
    {
        BuffWorld w;
        w.Skill("连击", {"passive_round_use_skill", "斩击", "1", "melee", ""});
        HeroPtr hero = w.Place("b1");
        w.Place("r1");
        w.Hit("连击", hero, hero);
        EXPECT_EQ(Kinds(w), "");
        // Being placed is enough to set off this passive. Its parameters name the skill, and the
        // attack is an ordinary HeroDoAttack by the holder.
        hero->CheckBuffAfterPlace();
        const auto batch = w.field.GetCardBattleAction()->GetActionList();
        ASSERT_TRUE(batch);
        ASSERT_FALSE(batch->empty());
        const auto attack = batch->front()->GetValue<FakeHeroDoAttackOper>();
        ASSERT_TRUE(attack);
        EXPECT_EQ(batch->front()->type, "HeroDoAttack");
        EXPECT_EQ(attack->heroId, hero->cardId);
        EXPECT_EQ(attack->skillName, "斩击");
    }
    for (const char* type : {"passive_round_use_card", "master_passive_round_use_card"}) {
        SCOPED_TRACE(type);
        BuffWorld w;
        // True when the type name starts with "master". Such a buff has the self_master range and
        // no hero as its target, and it is woken through the side's hook instead of the hero's.
        const bool summoner = std::string(type).rfind("master", 0) == 0;
        w.tables.Card(battle_test::CardRow({{"CardId", "3201"},
                                            {"Type", "3"},
                                            {"Quality", "1"},
                                            {"MaxLevel", "1"},
                                            {"AttrLv1", "0,5"},
                                            {"SkillConf1", "群火"},
                                            {"Finish", "1"}}));
        w.tables.Skill(battle_test::AttackSkill("群火", "1", "magic", "normal_dmg", "all_enemy"));
        w.Skill("天火", {type, "3201", "", "", "", "", summoner ? "self_master" : "melee"});
        HeroPtr hero = w.Place("b1");
        w.Place("r1");
        auto buff = w.Hit("天火", hero, summoner ? nullptr : hero);
        if (summoner) {
            // A summoner buff also casts when made, then at each round start.
            EXPECT_EQ(Kinds(w).rfind("CardDoAttackNoCard blue", 0), 0u);
            // The side's round-start check goes through the buffs it holds, so this one has to be
            // added by hand first.
            w.Blue().AddBuff(buff);
            w.Blue().CheckMasterBuffAfterRoundStart();
        } else {
            EXPECT_EQ(Kinds(w), "");
            hero->CheckBuffAfterRoundStart();
        }
        // Compares just the start of the text, because the card hits every enemy and further
        // records may follow the cast.
        EXPECT_EQ(Kinds(w).rfind("CardDoAttackNoCard blue", 0), 0u);
    }
}

// These types wait for an event such as a heal, a death or a round start. Right after the hit they
// must be inactive, with no hero value changed and nothing queued. A new type of this kind belongs
// in the list.
TEST(CCardBattleBuffEffects, LaterEventTypesDoNothingWhenMade) {
    for (const char* type :
         {"passive_heal_add_atk", "passive_normal_attack_self_boom", "passive_revive",
          "passive_use_skill_escape", "passive_hp_curse", "passive_auto_attack_front",
          "passive_round_rm_atk", "passive_use_skill_move_back", "passive_under_attack_move_back",
          "passive_under_attack_heal_front", "passive_round_move_back", "passive_round_use_skill",
          "passive_round_use_card", "passive_add_behaver_round"}) {
        SCOPED_TRACE(type);
        BuffWorld w;
        w.Skill("被动", {type, "10", "1", "", ""});
        HeroPtr hero = w.Place("b1");
        const auto before = HeroValues(*hero);
        auto buff = w.Hit("被动", hero, hero);
        EXPECT_FALSE(buff->isActive);
        EXPECT_EQ(Diff(before, HeroValues(*hero)), "");
        EXPECT_EQ(w.Records(), "");
    }
}

// --- Summoner card operations act on the buff's own side and cards ---

TEST(CCardBattleBuffEffects, ComputerSideCardBuffsMoveTheComputersCards) {
    // Hero-swap made by a skill hit on a red hero: red's cells 1 and 2 swap.
    {
        BuffWorld w;
        // The range any_self_hero lets the skill aim at a hero of its caster's side, so source and
        // target are both red here. Blue has the same two cells filled to show that it is left
        // alone.
        w.Skill("换阵", {"master_c_hero_hero", "", "", "", "", "", "any_self_hero"});
        HeroPtr blueFront = w.Place("b1");
        w.Place("b2");
        HeroPtr front = w.Place("r1");
        HeroPtr back = w.Place("r2");
        w.Hit("换阵", front, front, 0, false);
        EXPECT_EQ(front->posId, 2);
        EXPECT_EQ(back->posId, 1);
        EXPECT_EQ(blueFront->posId, 1);
        EXPECT_EQ(w.Records(), "SwitchHero red from=r1 to=r2\n");
    }
    // Remove-and-draw from a red magic card: its own source card goes, one is drawn.
    {
        BuffWorld w;
        w.Skill("换牌", {"master_remove_and_draw_card", "", "", "", "", "", "self_master"});
        w.Blue().InitCardList({std::make_shared<CCardHeroData>("", "1003")});
        w.Blue().DrawCard(1);
        w.Red().InitCardList({std::make_shared<CCardHeroData>("", "1003"),
                              std::make_shared<CCardHeroData>("", "3001"),
                              std::make_shared<CCardHeroData>("", "2003")});
        // Draws the top two of three cards, so the hand holds 2 and the deck 1. The last one
        // drawn, a 3001, serves as the source. It is discarded and the remaining card takes its
        // place, so the hand is 2 again. This setup draw queues no record; the one expected below
        // is the buff's own.
        w.Red().DrawCard(2);
        const std::string source = w.Red().handCardList.back()->cardId;
        CCardBattleBuff buff(&w.field, "red", source, "换牌", 1, 5);
        buff.BuffTriggerAfterInit();
        EXPECT_EQ(w.Red().GetCardFromHandCardList(source), nullptr);
        EXPECT_EQ(w.Red().GetHandCardCount(), 2);
        EXPECT_EQ(w.Red().removeCardList.size(), 1u);
        EXPECT_EQ(w.Blue().GetHandCardCount(), 1);
        EXPECT_EQ(w.Records(), "DrawCard red oper=0\n");
    }
    // Take-back of a red hero just placed (Ready): to the bottom of red's deck.
    {
        BuffWorld w;
        w.Skill("收回", {"master_readyhero_to_bottom", "", "", "", "", "", "any_self_hero"});
        // The status has to be Ready, as a hero that can already act is not taken back.
        HeroPtr ready = w.Place("r1", "1300", CCardBattleDefine::Ready);
        w.Red().InitCardList({std::make_shared<CCardHeroData>("", "1003")});
        w.Hit("收回", ready, ready, 0, false);
        EXPECT_EQ(w.Red().GetHeroFromFieldCardList(ready->cardId), nullptr);
        ASSERT_EQ(w.Red().cardList.size(), 2u);
        EXPECT_EQ(w.Red().cardList.front()->cardId, ready->cardId);
    }
    // Hand-hero exchange on red's first two cards dealt.
    {
        BuffWorld w;
        w.Skill("换手", {"master_c_handcard_hero", "", "", "", "", "", "self_master"});
        HeroPtr first = w.Place("r1");
        w.Red().InitCardList({std::make_shared<CCardHeroData>("", "2003")});
        w.Red().DrawCard(1);
        const std::string second = w.Red().handCardList.back()->cardId;
        // The exchange works on the first two cards dealt to the side, so the hero and the hand
        // card must have neighbouring ids. The check stops the test here if the setup ever deals
        // them differently.
        ASSERT_EQ(second, std::to_string(std::stoi(first->cardId) + 1));
        CCardBattleBuff buff(&w.field, "red", "", "换手", 1, 5);
        buff.BuffTriggerAfterInit();
        HeroPtr placed = w.Red().GetHeroFromFieldCardList(second);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->posId, 1);
        // The new hero takes over the old one's cell and has finished its turn. The old hero is
        // back in the hand, which is recorded as a draw ahead of the placing.
        EXPECT_EQ(placed->status, CCardBattleDefine::Finish);
        EXPECT_TRUE(w.Red().GetCardFromHandCardList(first->cardId));
        EXPECT_EQ(w.Records(),
                  "DrawCard red oper=0\nPlaceCard red side=red card=" + second + " pos=r1\n");
    }
}

}  // namespace
