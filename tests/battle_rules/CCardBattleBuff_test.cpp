/*
 * Checks how battle buffs are attached, counted, refused, undone and removed, using small worlds
 * for which the tests write their own skill rows. A typical test adds a row, places a hero,
 * attaches a buff, then sets turnIndex by hand and calls a validity check or a hook. It then
 * compares two things that have to move together: the buff list and the numbers the buff changed
 * on the hero or summoner. The turn has to be set before the call, because the checks read it from
 * the field. The last tests start whole battles, first with starting summoner buffs and then with
 * seeded random play over sample tables.
 */
#include "battle_rules/CCardBattleBuff.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "platform/random/Random.h"
#include "tests/battle_rules/kit/BuffWorld.h"
#include "tests/battle_rules/kit/SampleBattleData.h"

namespace {

using battle_test::BuffColumns;
using battle_test::BuffWorld;
using HeroPtr = BuffWorld::HeroPtr;

// Keeps the list order and any duplicates, so comparing names also checks the order in which buffs
// are held.
std::vector<std::string> Names(const std::vector<CCardBattleHeroData::BuffPtr>& list) {
    std::vector<std::string> names;
    for (const auto& buff : list) names.push_back(buff->skillName);
    return names;
}

// --- Lifetime on the battle clock ---

TEST(CCardBattleBuff, SkillBuffLapsesAtTheTurnItsRoundsEnd) {
    // The two turn columns are neighbours on purpose: a lifetime that is off by one turn in either
    // direction fails one of them.
    struct Case {
        int madeTurn;
        const char* rounds;
        int lastHeldTurn;  // still held, its effect in place
        int goneTurn;      // undone and removed at this turn's start
    };
    // A round spans two turns, so a buff goes at its counting turn plus twice its rounds. Made in
    // turn 5 with 2 rounds, it goes at 5 + 4 = 9 and turn 8 is the last one held. Turns 1 and 2
    // are moved up to 3: made in turn 2 with 2 rounds, it goes at 3 + 4 = 7.
    const Case cases[] = {
        {5, "1", 6, 7}, {5, "2", 8, 9},
        {6, "1", 7, 8}, {1, "1", 4, 5},  // placement: counted from turn 3
        {2, "2", 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("made " + std::to_string(c.madeTurn) + " rounds " + c.rounds);
        BuffWorld w(1, c.madeTurn);
        // The columns are the type, three parameters, the rounds, the uses and the target range.
        // Trailing columns may be left out, and an empty rounds or uses column sets no limit.
        w.Skill("加攻", {"hero_add_atk", "5", "", "", c.rounds});
        HeroPtr hero = w.Place("b1");
        ASSERT_TRUE(w.field.AddSkillBuff("red", "9", "加攻", 1, hero, 0, 0));
        // Walks through every turn up to the removal instead of jumping there, so a buff that
        // lapses early is noticed as well as one that stays too long.
        for (int turn = c.madeTurn + 1; turn <= c.goneTurn; ++turn) {
            w.field.turnIndex = turn;
            w.field.CheckAllBuffValid();
            const bool held = turn <= c.lastHeldTurn;
            EXPECT_EQ(hero->buffList.size(), held ? 1u : 0u) << "turn " << turn;
            EXPECT_EQ(hero->buffAddAtk, held ? 5 : 0) << "turn " << turn;
        }
    }
}

TEST(CCardBattleBuff, SideBuffsCountFromTheirOwnTurn) {
    // A summoner magic card counts from the turn it was played; a starting buff from
    // the first action turn.
    struct Case {
        const char* name;
        int useTurn;
        int lastHeldTurn;
        int goneTurn;
    };
    // The turn handed to the constructor is used as it is, without the move to turn 3 that
    // AddSkillBuff makes. A card played in turn 1 with one round therefore goes at 1 + 2 = 3,
    // while a skill buff made in turn 1 goes at 5.
    for (const Case& c : std::vector<Case>{{"magic card in turn 4", 4, 5, 6},
                                           {"magic card in turn 1", 1, 2, 3},
                                           {"starting list", 3, 4, 5}}) {
        SCOPED_TRACE(c.name);
        BuffWorld w(1, c.useTurn);
        w.Skill("充能", {"master_add_max_energy", "2", "", "", "1", "", "self_master"});
        auto buff = std::make_shared<CCardBattleBuff>(&w.field, "blue", "7", "充能", 1, c.useTurn);
        // The effect comes from this call and AddBuff just holds the buff. The maximum goes from 5
        // to 7 once; if AddBuff acted too, it would be 9.
        buff->BuffTriggerAfterInit();
        w.Blue().AddBuff(buff);
        EXPECT_EQ(w.Blue().maxMasterEnergy, 7);
        for (int turn = c.useTurn + 1; turn <= c.goneTurn; ++turn) {
            w.field.turnIndex = turn;
            w.field.CheckAllBuffValid();
            const bool held = turn <= c.lastHeldTurn;
            EXPECT_EQ(w.Blue().buffList.size(), held ? 1u : 0u) << "turn " << turn;
            EXPECT_EQ(w.Blue().maxMasterEnergy, held ? 7 : 5) << "turn " << turn;
        }
    }
}

TEST(CCardBattleBuff, StartingListCountsFromTheFirstActionTurn) {
    // The world stands at turn 0, so the useTurnIndex of 3 expected below cannot have been copied
    // from the current turn.
    BuffWorld w(1, 0);
    w.Skill("充能", {"master_add_max_energy", "2", "", "", "1", "", "self_master"});
    w.Skill("无期", {"master_add_energy", "1", "", "", "", "", "self_master"});
    // Four kinds of entry: one with a lifetime, one without, one whose skill has no row, and one
    // whose level is not a number. The last two are skipped without stopping the list. Had the
    // second 充能 acted as well, the maximum energy would be 9 and not 7.
    const std::vector<std::vector<std::string>> list = {
        {"充能", "1"}, {"无期", "1"}, {"不存在", "1"}, {"充能", "x"}};
    w.Blue().InitBuffList(&list);
    ASSERT_EQ(w.Blue().buffList.size(), 1u);  // no lifetime: acted once, not kept
    const auto& buff = *w.Blue().buffList.front();
    EXPECT_EQ(buff.useTurnIndex, 3);
    EXPECT_EQ(buff.attachSide, "blue");
    EXPECT_EQ(buff.attachCardId, "");
    EXPECT_TRUE(buff.targets.empty());
    EXPECT_EQ(w.Blue().maxMasterEnergy, 7);
    EXPECT_EQ(w.Blue().masterEnergy, 3);
    // A null list is accepted and adds nothing, and it does not clear the buffs already held.
    w.Blue().InitBuffList(nullptr);
    EXPECT_EQ(w.Blue().buffList.size(), 1u);
}

TEST(CCardBattleBuff, ValidityByRoundsAndUses) {
    struct Case {
        const char* rounds;
        const char* times;
        int addEffectRound;
        int useTimes;
        int turn;
        bool valid;
    };
    // Both limits have to hold, and a blank column sets none. For a buff made in turn 5 the rounds
    // limit is turn < 5 + 2 * (rounds + addEffectRound): 1 round and 1 extra give 9, so turn 8 is
    // valid and turn 9 is not. The uses limit is useTimes < times, so "2"/"1" with one use fails
    // in turn 6 although its rounds still run.
    const Case cases[] = {
        {"1", "", 0, 0, 6, true},   {"1", "", 0, 0, 7, false},  {"1", "", 1, 0, 8, true},
        {"1", "", 1, 0, 9, false},  {"", "2", 0, 1, 99, true},  {"", "2", 0, 2, 5, false},
        {"2", "1", 0, 0, 8, true},  {"2", "1", 0, 1, 6, false}, {"2", "5", 0, 0, 9, false},
        {"", "", 0, 50, 999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rounds) + "/" + c.times + " turn " + std::to_string(c.turn));
        BuffWorld w;
        w.Skill("加攻", {"hero_add_atk", "5", "", "", c.rounds, c.times});
        // The buff is not attached to anything. IsBuffValid gets the turn as an argument, so the
        // field's own turnIndex can stay where it is.
        CCardBattleBuff buff(&w.field, "blue", "1", "加攻", 1, 5);
        buff.addEffectRound = c.addEffectRound;
        buff.useTimes = c.useTimes;
        EXPECT_EQ(buff.IsBuffValid(c.turn), c.valid);
    }
}

// --- Use counting ---

TEST(CCardBattleBuff, PowerAndRangeBuffsCountUses) {
    // One action may run several hooks, and each hook that counts adds a use. That is why the
    // number of uses a buff survives differs from the number of actions.
    enum Use { kNormalAttack, kSkill, kHeal };
    struct Case {
        const char* name;
        const char* type;
        const char* times;
        std::vector<Use> uses;
        std::vector<bool> heldAfter;
    };
    // With 3 uses, a normal attack brings the count to 2 and the buff stays; the next skill makes
    // it 3 and the buff goes. Two heals count 2 and then 4, so a count that jumps past the limit
    // also has to end the buff. The hero_add_def row shows that a type outside the counted groups
    // keeps its buff even with a limit of 1.
    const std::vector<Case> cases = {
        {"power 2: one normal attack is two uses", "hero_add_atk", "2", {kNormalAttack}, {false}},
        {"power 2: a plain skill is one use", "hero_add_atk", "2", {kSkill, kSkill}, {true, false}},
        {"power 3: survives one attack, ends at the next use",
         "hero_add_atk",
         "3",
         {kNormalAttack, kSkill},
         {true, false}},
        {"power 3: a heal is two uses", "hero_add_atk", "3", {kHeal, kHeal}, {true, false}},
        {"range 1", "hero_m_skill_range", "1", {kSkill}, {false}},
        {"not a counted group", "hero_add_def", "1", {kNormalAttack, kHeal}, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuffWorld w;
        w.Skill("增益", {c.type, "5", "", "", "", c.times});
        HeroPtr hero = w.Place("b1");
        ASSERT_TRUE(w.field.AddSkillBuff("blue", hero->cardId, "增益", 1, hero, 0, 0));
        for (size_t i = 0; i < c.uses.size(); ++i) {
            // Runs for all three kinds of use, since an attack and a heal are skills as well.
            // Their own hook follows and adds the second use.
            hero->CheckBuffAfterUseSkill();
            if (c.uses[i] == kNormalAttack) hero->CheckBuffAfterAttack(10);
            if (c.uses[i] == kHeal) hero->CheckBuffAfterHeal();
            EXPECT_EQ(!hero->buffList.empty(), c.heldAfter[i]) << "after use " << i;
        }
    }
}

TEST(CCardBattleBuff, ShieldCountsNormalHitsOnly) {
    BuffWorld w;
    w.Skill("护盾", {"hero_add_dmg_reduce", "4", "", "", "", "2"});
    HeroPtr hero = w.Place("b1");
    HeroPtr enemy = w.Place("r1");
    ASSERT_TRUE(w.field.AddSkillBuff("blue", hero->cardId, "护盾", 1, hero, 0, 0));
    // The first argument decides whether the hit counts: 1 leaves useTimes alone, 0 adds one.
    // After this call and the next the count is 1 of 2, so the shield is still held.
    hero->CheckBuffAfterDefend(1, false, enemy);  // direct damage: not counted
    hero->CheckBuffAfterDefend(0, false, enemy);
    ASSERT_EQ(hero->buffList.size(), 1u);
    EXPECT_EQ(hero->buffList.front()->useTimes, 1);
    // The buff must not keep pointing at the attacker once the hook has returned.
    EXPECT_EQ(hero->buffList.front()->buffTriggerAttacker, nullptr);
    hero->CheckBuffAfterDefend(0, false, enemy);
    EXPECT_TRUE(hero->buffList.empty());
    // Using up the last use also undoes the effect; the reduction of 4 must not outlive the buff.
    EXPECT_EQ(hero->dmgReduce, 0);
}

// --- Conflicts ---

TEST(CCardBattleBuff, ConflictsBySameTypeShieldOrPower) {
    struct Case {
        const char* held;
        const char* offered;
        bool conflict;
    };
    // Two buffs conflict when they have the same type, when both are shields, or when both are
    // power buffs. Raising and lowering attack share the power group, so hero_sub_atk blocks
    // hero_add_atk. Defence has no such group: hero_add_def blocks itself but not hero_sub_def.
    // hero_add_reduce_dmg_rate does not count as a shield, despite its similar name.
    const Case cases[] = {
        {"hero_add_dmg_reduce", "hero_dmg_reduce_and_attack_back", true},
        {"hero_add_dmg_reduce_per", "hero_add_dmg_reduce_atk_per", true},
        {"hero_add_dmg_reduce", "hero_add_atk", false},
        {"hero_add_atk", "hero_add_atk", true},
        {"hero_atk", "hero_furious", true},
        {"hero_sub_atk", "hero_add_atk", true},
        {"hero_add_def", "hero_add_def", true},
        {"hero_add_def", "hero_sub_def", false},
        {"hero_add_reduce_dmg_rate", "hero_add_dmg_reduce_per", false},
        {"hero_m_skill_range", "hero_m_skill_range", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " / " + c.offered);
        BuffWorld w;
        // The two skills have different names, so a refusal can come from the types alone.
        w.Skill("旧", {c.held, "1", "1", "", "2"});
        w.Skill("新", {c.offered, "1", "1", "", "2"});
        HeroPtr hero = w.Place("b1");
        ASSERT_TRUE(w.field.AddSkillBuff("red", "9", "旧", 1, hero, 0, 0));
        // The question and the actual attempt have to agree: where a conflict is reported,
        // AddSkillBuff returns false and the held buff stays as the only one.
        EXPECT_EQ(hero->IsExistConflictBuff(c.offered), c.conflict);
        EXPECT_EQ(w.field.AddSkillBuff("red", "9", "新", 1, hero, 0, 0), !c.conflict);
        EXPECT_EQ(hero->buffList.size(), c.conflict ? 1u : 2u);
    }
}

TEST(CCardBattleBuff, SkillBuffWithoutLifetimeActsOnceAndIsNotKept) {
    BuffWorld w;
    // With neither rounds nor uses there is nothing that could end the buff later. It acts at once
    // and is dropped without an undo, so the 4 attack is permanent and still there in turn 50.
    w.Skill("一次", {"hero_add_atk", "4", "", "", ""});
    HeroPtr hero = w.Place("b1");
    ASSERT_TRUE(w.field.AddSkillBuff("red", "9", "一次", 1, hero, 0, 0));
    EXPECT_EQ(hero->buffAddAtk, 4);
    EXPECT_TRUE(hero->buffList.empty());
    w.field.turnIndex = 50;
    w.field.CheckAllBuffValid();
    EXPECT_EQ(hero->buffAddAtk, 4);
}

TEST(CCardBattleBuff, DelayedBuffWaitsForItsTurn) {
    BuffWorld w;
    w.Skill("诅咒", {"hero_hp_curse", "10", "", "", "2"});
    HeroPtr hero = w.Place("b1");
    // The last argument is the turn from which the buff may act; the 0 used by other tests means
    // no wait. The buff is held from now on but leaves the hero's hp alone until turn 6.
    ASSERT_TRUE(w.field.AddSkillBuff("red", "9", "诅咒", 1, hero, 0, 6));
    EXPECT_EQ(hero->hp, 50);
    ASSERT_EQ(hero->buffList.size(), 1u);
    EXPECT_FALSE(hero->buffList.front()->IsBuffEffective());
    hero->CheckBuffAfterMove();  // still turn 5
    EXPECT_EQ(hero->hp, 50);
    w.field.turnIndex = 6;
    EXPECT_TRUE(hero->buffList.front()->IsBuffEffective());
    hero->CheckBuffAfterMove();
    EXPECT_EQ(hero->hp, 10);
    // The curse is spent by acting. It leaves the list in turn 6 although its 2 rounds, counted
    // from turn 5, would last through turn 8, and the lowered hp is not given back.
    EXPECT_TRUE(hero->buffList.empty());
}

// --- Dispel and sleep ---

TEST(CCardBattleBuff, SleepEndsOneSleepBuffAtATime) {
    BuffWorld w;
    w.Skill("催眠", {"hero_sleep", "", "", "", "3"});
    w.Skill("催眠2", {"hero_sleep", "", "", "", "3"});
    w.Skill("加攻", {"hero_add_atk", "2", "", "", "3"});
    HeroPtr hero = w.Place("b1");
    // The other buff sits between the two sleep buffs, so the clearing has to pick by type and
    // cannot simply take the end of the list twice.
    w.Hit("催眠", hero, hero);
    w.Hit("加攻", hero, hero);
    w.Hit("催眠2", hero, hero);
    hero->ClearSleepSkillBuff();
    // The newest sleep buff, 催眠2, goes first and the older one stays listed.
    EXPECT_EQ(Names(hero->buffList), (std::vector<std::string>{"催眠", "加攻"}));
    EXPECT_FALSE(hero->sleepFlag);  // the undo of the last one
    hero->ClearSleepSkillBuff();
    EXPECT_EQ(Names(hero->buffList), (std::vector<std::string>{"加攻"}));
    // Clearing sleep must not touch the attack buff or its effect.
    EXPECT_EQ(hero->buffAddAtk, 2);
}

TEST(CCardBattleBuff, SubMaxHpAndAtkStaysThroughADispel) {
    BuffWorld w;
    w.Skill("虚弱", {"hero_sub_maxhp_atk", "5", "5", "", "3"});
    w.Skill("强化", {"hero_add_maxhp_atk", "5", "5", "", "3"});
    HeroPtr hero = w.Place("b1");
    w.Hit("虚弱", hero, hero);
    w.Hit("强化", hero, hero);
    // While both buffs are held their changes cancel out: -5 + 5 = 0. The dispel undoes just 强化,
    // which leaves -5 for attack and for maximum hp.
    hero->DispelBuff();
    EXPECT_EQ(Names(hero->buffList), (std::vector<std::string>{"虚弱"}));
    EXPECT_EQ(hero->buffAddAtk, -5);
    EXPECT_EQ(hero->buffAddMaxHP, -5);
}

// --- Passive and star-gem buffs ---

TEST(CCardBattleBuff, ReadyHeroGetsPassiveAndStarGemBuffsWithTheRoundBonus) {
    BuffWorld w(1, 7);
    // The card row names three passives, and 未知 has no skill row. It must be skipped without
    // losing the others. The world starts in turn 7, so the lifetimes below count from there.
    w.tables.Card(battle_test::CardRow({{"CardId", "1400"},
                                        {"Type", "1"},
                                        {"Quality", "1"},
                                        {"MaxLevel", "2"},
                                        {"AttrLv1", "50,100"},
                                        {"AttrLv2", "60,110"},
                                        {"SkillConf1", "斩击"},
                                        {"SkillConf2", "斩击"},
                                        {"PassiveSkillConf", "坚韧,延时,未知"},
                                        {"Finish", "1"}}));
    w.Skill("坚韧", {"hero_add_def", "2", "", "", ""});
    // This passive names another skill and a number of rounds: 星攻 lasts 1 round longer for this
    // hero.
    w.Skill("延时", {"passive_add_behaver_round", "星攻", "1", "", ""});
    w.Skill("星攻", {"hero_add_atk", "3", "", "", "1"});
    HeroPtr hero = w.Place("b1", "1400", CCardBattleDefine::Ready);
    // Star-gem entries are pairs of skill name and level. The second one has no skill row and is
    // skipped.
    hero->extBuffList->push_back({"星攻", "1"});
    hero->extBuffList->push_back({"没有", "1"});
    // Passive and star-gem buffs are attached when the hero goes from Ready to Idle, so both the
    // card row and extBuffList have to be filled in before this call.
    w.Blue().CardStatusReadyToIdle();
    // Passives come first, in the order of the card row, then the star-gem buffs. 坚韧 and 延时 are
    // kept although they have no lifetime, unlike a skill buff of that kind, which acts once and
    // is dropped.
    EXPECT_EQ(Names(hero->buffList), (std::vector<std::string>{"坚韧", "延时", "星攻"}));
    for (const auto& buff : hero->buffList) {
        EXPECT_EQ(buff->skillLevel, 1);
        EXPECT_EQ(buff->useTurnIndex, 7);
        EXPECT_EQ(buff->attachCardId, hero->cardId);
        // The hero is both the source and the sole target of these buffs.
        EXPECT_EQ(buff->targets, (std::vector<std::vector<std::string>>{{"blue", hero->cardId}}));
    }
    EXPECT_EQ(hero->def, 7);
    EXPECT_EQ(hero->buffAddAtk, 3);
    // One round and one more: made in turn 7, ends at the start of turn 11.
    w.field.turnIndex = 10;
    w.field.CheckAllBuffValid();
    EXPECT_EQ(hero->buffAddAtk, 3);
    w.field.turnIndex = 11;
    w.field.CheckAllBuffValid();
    EXPECT_EQ(Names(hero->buffList), (std::vector<std::string>{"坚韧", "延时"}));
    EXPECT_EQ(hero->buffAddAtk, 0);
    w.field.turnIndex = 99;
    w.field.CheckAllBuffValid();
    EXPECT_EQ(hero->def, 7);  // a passive without lifetime stays
}

TEST(CCardBattleBuff, PassiveNeedsSkillsAtTheHerosLevel) {
    BuffWorld w;
    // The row names a passive and the passive's skill row exists, but the card has no SkillConf
    // columns. Without skills of its own the hero gets no passive at all.
    w.tables.Card(battle_test::CardRow({{"CardId", "1401"},
                                        {"Type", "1"},
                                        {"MaxLevel", "1"},
                                        {"AttrLv1", "50,100"},
                                        {"PassiveSkillConf", "坚韧"},
                                        {"Finish", "1"}}));
    w.Skill("坚韧", {"hero_add_def", "2", "", "", ""});
    HeroPtr hero = w.Place("b1", "1401", CCardBattleDefine::Ready);
    w.Blue().CardStatusReadyToIdle();
    EXPECT_TRUE(hero->buffList.empty());
}

TEST(CCardBattleBuff, BuffIdsKeepRising) {
    // The counter is shared by all fields and a new world does not reset it. Earlier tests may
    // have raised it, so the ids are compared with the first one and not with fixed numbers.
    // buffUnqueId holds the id that the next buff will get.
    BuffWorld first;
    CCardBattleBuff a(&first.field, "blue", "", "x", 1, 3);
    CCardBattleBuff b(&first.field, "blue", "", "x", 1, 3);
    BuffWorld second;
    CCardBattleBuff c(&second.field, "red", "", "x", 1, 3);
    EXPECT_EQ(b.buffId, a.buffId + 1);
    EXPECT_EQ(c.buffId, a.buffId + 2);
    EXPECT_EQ(CCardBattleBuff::buffUnqueId, c.buffId + 1);
}

TEST(CCardBattleBuff, MissingRowMakesAnEmptyTypeAndNoEffect) {
    BuffWorld w;
    HeroPtr hero = w.Place("b1");
    CCardBattleBuff buff(&w.field, "blue", hero->cardId, "不存在", 1, 5);
    // The target is a real hero, so the missing row is the one reason why nothing happens.
    buff.targets = {{"blue", hero->cardId}};
    EXPECT_EQ(buff.GetBuffType(), "");
    EXPECT_FALSE(buff.IsCanDispelBuff());
    buff.BuffTriggerAfterInit();
    EXPECT_FALSE(buff.isActive);
    // Without a row there are no limits to read, so the buff counts as valid in any turn.
    EXPECT_TRUE(buff.IsBuffValid(100));
}

TEST(CCardBattleBuff, RowAddedAfterTheFirstLookIsSeen) {
    // A buff on a field remembers its row; a row added to the sheet later still counts.
    BuffWorld w;
    HeroPtr hero = w.Place("b1");
    CCardBattleBuff buff(&w.field, "blue", hero->cardId, "后来", 1, 5);
    buff.targets = {{"blue", hero->cardId}};
    // A failed lookup must not be remembered, or the row added below would never be found. The
    // type value is empty until then.
    EXPECT_EQ(buff.GetSkillConfig(), nullptr);
    EXPECT_FALSE(buff.GetBuffTypeValue());
    w.Skill("后来", {"hero_add_dmg_reduce", "4", "", "", "2", "", "enemy_master"});
    ASSERT_NE(buff.GetSkillConfig(), nullptr);
    EXPECT_EQ(buff.GetBuffType(), "hero_add_dmg_reduce");
    EXPECT_EQ(buff.GetBuffTypeValue(), CCardBattleBuff::BuffType::hero_add_dmg_reduce);
    EXPECT_TRUE(buff.IsShieldBuff());
    EXPECT_FALSE(buff.IsPowerBuff());
    // The row's range decides what kind of target is looked up. The hero is still named in
    // targets, yet enemy_master on a blue buff leads to red's summoner.
    EXPECT_EQ(buff.GetEffectTargetHeroData(), nullptr);  // aimed at a summoner now
    EXPECT_EQ(buff.GetEffectTargetMaster(), &w.Red());
}

TEST(CCardBattleBuff, TargetsAndStarGemTableOfTheSource) {
    BuffWorld w;
    w.Skill("加攻", {"hero_add_atk", "5", "", "", "1"});
    HeroPtr hero = w.Place("b1");
    (*hero->extBehaverList)["hero_add_atk"] = {2, 0, 0};
    CCardBattleBuff buff(&w.field, "blue", hero->cardId, "加攻", 1, 5);
    // With no targets listed, both lookups give null and do not fall back to the source hero.
    EXPECT_EQ(buff.GetEffectTargetHeroData(), nullptr);
    EXPECT_EQ(buff.GetEffectTargetMaster(), nullptr);
    // The summoner is found by the side alone; the card id next to it need not exist.
    buff.targets = {{"red", "99"}};
    EXPECT_EQ(buff.GetEffectTargetMaster(), &w.Red());
    buff.targets = {{"blue", hero->cardId}};
    EXPECT_EQ(buff.GetEffectTargetHeroData(), hero);
    EXPECT_EQ(buff.GetEffectTargetTotalAtk(), 100);
    // The table belongs to the card that made the buff, found through the side and card id given
    // to the constructor, and not to the target.
    EXPECT_EQ(buff.GetBehaverList(), hero->extBehaverList);
    // A dead hero is still found, in the dead list.
    hero->hp = 0;
    w.Blue().RemoveFieldCard(hero);
    EXPECT_EQ(buff.GetEffectTargetHeroData(), hero);
    // A hand card of the source comes first.
    auto card = std::make_shared<CCardHeroData>("", "1300");
    w.Red().InitCardList({card});
    w.Red().DrawCard(1);
    CCardBattleBuff fromCard(&w.field, "red", card->cardId, "加攻", 1, 5);
    EXPECT_EQ(fromCard.GetBehaverList(), card->extBehaverList);
    // A source without a card id gets an empty table, not a null one, so the result can be read
    // without a check.
    CCardBattleBuff fromNothing(&w.field, "red", "", "加攻", 1, 5);
    EXPECT_TRUE(fromNothing.GetBehaverList()->empty());
}

// --- Hooks of the sides ---

TEST(CCardBattleBuff, SideHooksSkipHeroesThatAreNotActive) {
    // Both heroes stand in cell 1 with the same buff, and their status is the difference that
    // counts. The Idle hero moves back to cell 2, the Ready one stays.
    BuffWorld w;
    w.Skill("狂乱", {"passive_round_move_back", "", "", "", ""});
    HeroPtr idle = w.Place("b1");
    HeroPtr ready = w.Place("r1", "1300", CCardBattleDefine::Ready);
    w.Hit("狂乱", idle, idle);
    w.Hit("狂乱", ready, ready);
    w.Blue().CheckCardBuffAfterRoundInit();
    w.Red().CheckCardBuffAfterRoundInit();
    EXPECT_EQ(idle->posId, 2);
    EXPECT_EQ(ready->posId, 1);
}

TEST(CCardBattleBuff, SideChecksReachABuffedHeroBehindHeroesWithoutBuffs) {
    BuffWorld w(1, 5);
    w.Skill("加攻", {"hero_add_atk", "5", "", "", "1"});
    // The hero without buffs is placed first. A check that stopped at an empty buff list would
    // never reach the second hero.
    HeroPtr plain = w.Place("b1");
    HeroPtr buffed = w.Place("b2");
    ASSERT_TRUE(w.field.AddSkillBuff("red", "9", "加攻", 1, buffed, 0, 0));
    ASSERT_EQ(buffed->buffAddAtk, 5);
    // Made in turn 5 with one round, so 5 + 2 = 7 is the first turn in which the buff is no longer
    // valid.
    w.field.turnIndex = 7;
    w.Blue().CheckCardBuffValid();
    EXPECT_TRUE(buffed->buffList.empty());
    EXPECT_EQ(buffed->buffAddAtk, 0);
    EXPECT_TRUE(plain->buffList.empty());
}

TEST(CCardBattleBuff, SideRoundHooksReachAnActingBuffBehindBuffsThatDoNotAct) {
    // The attack buffs on the first heroes have nothing to do in the round hooks. The loop over a
    // side must go on past them to the buff that does act.
    BuffWorld w;
    w.Skill("加攻", {"hero_add_atk", "5", "", "", "3"});
    w.Skill("后撤", {"passive_round_move_back", "", "", "", ""});
    w.Skill("削攻", {"passive_round_rm_atk", "10", "", "", ""});
    HeroPtr plain = w.Place("b3");
    HeroPtr mover = w.Place("b1");
    HeroPtr redPlain = w.Place("r3");
    HeroPtr weakened = w.Place("r1");
    // Each side lists the hero whose buff does not act first.
    w.Hit("加攻", plain, plain);
    w.Hit("后撤", mover, mover);
    w.Hit("加攻", redPlain, redPlain);
    w.Hit("削攻", weakened, weakened);
    ASSERT_EQ(plain->buffAddAtk, 5);

    w.Blue().CheckCardBuffAfterRoundInit();
    EXPECT_EQ(mover->posId, 2);
    EXPECT_EQ(plain->posId, 3);

    w.Red().CheckCardBuffAfterRoundStart();
    // This checks the size of the change and leaves its sign open. The round-end hook then has to
    // bring the value back to exactly 0.
    EXPECT_EQ(std::abs(weakened->buffAddAtk), 10);
    w.Red().CheckCardBuffAfterRoundEnd();
    EXPECT_EQ(weakened->buffAddAtk, 0);
    EXPECT_EQ(redPlain->buffAddAtk, 5);
    EXPECT_EQ(plain->buffAddAtk, 5);
}

// --- The starting summoner buffs of a battle ---

CCardBattleField::CardList Deck(int count) {
    // Every entry is a separate card object, so the cards of a deck share no state even though
    // they have the same did.
    CCardBattleField::CardList cards;
    for (int i = 0; i < count; ++i) cards.push_back(std::make_shared<CCardHeroData>("", "1003"));
    return cards;
}

TEST(CCardBattleBuff, StartingSummonerBuffsActOnTheFinalValuesAtTheStart) {
    struct Case {
        const char* name;
        int battleType;
        bool setBlue;       // the creator sets the summoner afterwards
        int blueMaxEnergy;  // at the start, with the buff
        int redHp;
    };
    // The rows differ in when the summoner's values are final. In the pro case the maximum energy
    // is set to 6 after creation, and 6 + 2 = 8 is expected at the start. In the speed case the
    // created values stand.
    for (const Case& c : std::vector<Case>{{"speed", 1, false, 3, 4}, {"pro", 2, true, 8, 9}}) {
        SCOPED_TRACE(c.name);
        battle_test::FixtureTables tables;
        tables.Standard();
        tables.Skill(battle_test::SkillRow({{"SkillName", "充能"},
                                            {"SkillLevel", "1"},
                                            {"SkillRange", "self_master"},
                                            {"BehaverType", "master_add_max_energy"},
                                            {"BehaverRound", "1"},
                                            {"BehaverParam1", "2"},
                                            {"Finish", "1"}}));
        tables.Skill(battle_test::SkillRow({{"SkillName", "削弱"},
                                            {"SkillLevel", "1"},
                                            {"SkillRange", "enemy_master"},
                                            {"BehaverType", "master_sub_hp"},
                                            {"BehaverRound", "1"},
                                            {"BehaverParam1", "1"},
                                            {"Finish", "1"}}));
        CCardBattleField field;
        field.battleType = c.battleType;
        const CCardBattleField::BuffEntryList buffs = {{"充能", "1"}, {"削弱", "1"}};
        // The buffs are handed over here but must wait for BattleStart. If they acted now,
        // SetBlueMaster would overwrite the 2 extra energy with 6, and the later undo would bring
        // it down to 4.
        field.CreateBlueMaster(Deck(6), &buffs, 0);
        field.CreateRedMaster(Deck(6), nullptr, 0);
        field.firstRoundTurn = "blue";
        if (c.setBlue) field.SetBlueMaster(10, 0, 6, 3);
        CCardBattleMaster& blue = *field.blueBattleMaster;
        CCardBattleMaster& red = *field.redBattleMaster;
        // Taken after the summoner's values are final and before the start, as the level to which
        // the undo has to return.
        const int blueMax = blue.maxMasterEnergy;
        const int redHp = red.masterHP;
        EXPECT_TRUE(blue.buffList.empty());  // nothing before the start
        field.BattleStart();
        // Both buffs are held by blue, including the one that lowers red's hp: the list belongs to
        // the source side, not to the target.
        EXPECT_EQ(blue.buffList.size(), 2u);
        EXPECT_EQ(blue.maxMasterEnergy, c.blueMaxEnergy);
        EXPECT_EQ(red.masterHP, c.redHp);
        // Made before the first turn: they end at the start of turn 5, taking back
        // exactly what they gave.
        field.turnIndex = 5;
        field.CheckAllBuffValid();
        EXPECT_TRUE(blue.buffList.empty());
        EXPECT_EQ(blue.maxMasterEnergy, blueMax);
        EXPECT_EQ(red.masterHP, redHp);
    }
}

// --- Whole battles over the sample tables, whose skills use every buff type ---

class SampleBuffBattleTest : public battle_test::SampleBattleTest {};

TEST_F(SampleBuffBattleTest, RandomTrainingBattlesPlayToTheEnd) {
    // Each pass seeds the generator before the battle is created, so a seed named in a failure
    // message can be run again alone.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        platform::Random::Seed(seed);
        CCardBattle* battle = CCardBattle::CreateTrainSpeedBattle();
        ASSERT_NE(battle, nullptr);
        battle->bDebugMode = true;
        // The test feeds in no actions: the whole battle runs inside this call, and isFinish can
        // be checked right after it.
        CCardBattle::StartCardBattle();
        CCardBattleField* field = Field();
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isFinish);
        // Ends the pass, so the next seed starts with a battle of its own.
        CCardBattle::DestroyBattle();
    }
}

}  // namespace
