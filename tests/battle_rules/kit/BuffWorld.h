#pragma once
// A small battle for buff tests: both sides made by hand (no turn flow), a hero card
// "1300" (HP 50 and attack 100 at level 1, 60/110 at 2, 70/120 at 3) placed where a test
// wants it, skill rows that carry buff columns, and buffs made on a hero as a skill hit
// makes them.

#include <memory>
#include <string>

#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "tests/battle_rules/kit/BattleFixtures.h"

namespace battle_test {

struct BuffColumns {
    const char* type = "";
    const char* p1 = "";
    const char* p2 = "";
    const char* p3 = "";
    const char* round = "1";
    const char* times = "";
    const char* range = "melee";
    const char* dispel = "0";
    const char* skillType = "skill";
};

class BuffWorld {
public:
    using HeroPtr = CCardBattleField::HeroPtr;

    // battleType 1 speed, 2 pro; the field's turn is `turn`; each side has summoner HP
    // 5 of 5 and energy 2 of 5.
    explicit BuffWorld(int battleType = 1, int turn = 5);

    FixtureTables tables;
    CCardBattleField field;

    CCardBattleMaster& Blue() { return *field.blueBattleMaster; }
    CCardBattleMaster& Red() { return *field.redBattleMaster; }

    // Places a new card of that design id on the cell ("b1", "r2") with the status, with
    // HP 50 of 50, attack 100 and defence 5 (the level-1 values of "1300").
    HeroPtr Place(const char* cell, const char* did = "1300", int status = CCardBattleDefine::Idle);
    // Adds a level-1 skill row of that name with the buff columns.
    void Skill(const char* name, const BuffColumns& columns);
    // A buff of the skill from `source` on `target` (either may be null), as a skill hit
    // makes it: counted from the current turn (at least 3), the initial trigger run.
    // Added to the target's list when `keep`.
    std::shared_ptr<CCardBattleBuff> Hit(const char* skill, const HeroPtr& source,
                                         const HeroPtr& target, int skillDamage = 0,
                                         bool keep = true);
    // The records queued since the last call, one line each.
    std::string Records();
};

}  // namespace battle_test
