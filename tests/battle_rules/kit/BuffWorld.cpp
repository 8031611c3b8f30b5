/*
 * Sets up a two-sided battle on the standard tables, then lets a test place heroes, add buff
 * skills, apply them and read the resulting records. A skill row has to be added before Hit uses
 * its name, and heroes come from Place.
 */
#include "tests/battle_rules/kit/BuffWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle_rules/CCardBattleAction.h"
#include "tests/battle_rules/kit/BattleTestKit.h"
#include "tests/battle_rules/kit/HandBuiltField.h"
#include "tests/battle_rules/kit/RecordPrinter.h"

namespace battle_test {

BuffWorld::BuffWorld(int battleType, int turn) {
    tables.Standard();
    tables.Card(HeroCard("1300", "1", "3", "50,100", "60,110", "70,120", "斩击"));
    field.turnIndex = turn;
    MakeSides(field, battleType, {.hp = 5, .maxEnergy = 5, .energy = 2});
}

// The stats are overwritten after placing, so any design id ends up with the same numbers: "1003",
// with 10 HP in its own row, also stands at 50.
BuffWorld::HeroPtr BuffWorld::Place(const char* cell, const char* did, int status) {
    CCardBattleMaster& master = *field.GetMasterBySide(Cell(cell)->side);
    HeroPtr hero = PlayOnto(field, cell, DrawToHand(master, did)->cardId, status);
    hero->hp = hero->maxHp = 50;
    hero->atk = 100;
    hero->def = 5;
    return hero;
}

// The level is fixed at "1" to match the level Hit passes when it makes the buff.
void BuffWorld::Skill(const char* name, const BuffColumns& c) {
    tables.Skill(SkillRow({{"SkillName", name},
                           {"SkillLevel", "1"},
                           {"SkillType", c.skillType},
                           {"SkillDamageType", "normal_dmg"},
                           {"SkillRange", c.range},
                           {"SkillPowAtk", "100"},
                           {"BehaverType", c.type},
                           {"BehaverRound", c.round},
                           {"BehaverTimes", c.times},
                           {"BehaverParam1", c.p1},
                           {"BehaverParam2", c.p2},
                           {"BehaverParam3", c.p3},
                           {"IsDispel", c.dispel},
                           {"Finish", "1"}}));
}

std::shared_ptr<CCardBattleBuff> BuffWorld::Hit(const char* skill, const HeroPtr& source,
                                                const HeroPtr& target, int skillDamage, bool keep) {
    // Without a source the buff counts as blue's, with an empty card id. The turn is raised to at
    // least 3: turn 1 gives 3, turn 5 stays 5.
    auto buff = std::make_shared<CCardBattleBuff>(&field, source ? source->side : "blue",
                                                  source ? source->cardId : "", skill, 1,
                                                  std::max(field.turnIndex, 3));
    if (target) buff->targets = {{target->side, target->cardId}};
    buff->skillDamage = skillDamage;
    // Target and damage are set before this trigger so that it can use them, and the buff joins
    // the target's list only afterwards.
    buff->BuffTriggerAfterInit();
    if (keep && target) target->AddBuff(buff);
    return buff;
}

std::string BuffWorld::Records() {
    const auto batch = field.GetCardBattleAction()->GetActionList();
    return batch ? RecordsText(*batch) : "";
}

}  // namespace battle_test
