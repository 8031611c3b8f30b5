#pragma once
// The typed bodies of the field's hero-attack queries, shared by the field's own files: the
// field's functions that take side names, cell numbers and skill names look the hero and
// the skill's record up and call these, and an attack in progress calls them on what it
// has already found.

#include <memory>
#include <string>

#include "battle_rules/CBattleDesign.h"
#include "battle_rules/CCardBattlePosDefine.h"

class CCardBattleField;
class CCardBattleHeroData;
class CCardBattleMaster;

namespace CardBattleFieldRules {

// The reason code IsHeroCanUseSkill gives, for the hero and the skill's record already
// found (either may be null).
int HeroCanUseSkill(CCardBattleField& field, const std::string& side, CCardBattleHeroData* hero,
                    const CBattleDesign::SkillRecord* record, int usedEnergy);

// Whether the hero, standing on its cell, reaches the defender's cell with the skill.
bool HeroReachesCell(CCardBattleField& field, const CCardBattleHeroData& attacker,
                     const CBattleDesign::SkillRecord& record, const std::string& defendSide,
                     int defendPos);

// The cells GetHeroCanAttackGrids lists, for the hero and the skill's record already found
// (either may be null): candidates receives the cells the range reaches and kept those of
// them the skill may aim at, read in place; false when none is kept.
bool HeroAttackCells(CCardBattleField& field, CCardBattleHeroData* hero,
                     const CBattleDesign::SkillRecord* record, const std::string& skillName,
                     const std::string& assginSkillRange,
                     CCardBattlePosDefine::CellRefs& candidates,
                     CCardBattlePosDefine::CellRefs& kept);

// The cells GetCardCanAttackGrids lists, for the magic card skill's row already found (null:
// none), in the same way.
bool CardAttackCells(CCardBattleField& field, const std::string& side,
                     const CCardHeroSkillDesignDataDetail* row,
                     CCardBattlePosDefine::CellRefs& candidates,
                     CCardBattlePosDefine::CellRefs& kept);

// The attacker's hooks, its kill reward and the battle's end test after an attack with the
// skill's record; a null record (a skill without a row) still runs the hooks' lookups, for
// their log lines.
void AfterHeroDoAttack(CCardBattleField& field, CCardBattleMaster* attackCardBattleMaster,
                       const std::shared_ptr<CCardBattleHeroData>& attackBattleHeroData,
                       const CBattleDesign::SkillRecord* record, const std::string& skillName,
                       int skillLevel, int oldHeroLevel, int totalDamage, bool isFromBackDamage);

}  // namespace CardBattleFieldRules
