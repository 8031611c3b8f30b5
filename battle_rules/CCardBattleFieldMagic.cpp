#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardHeroData.h"

// Magic cards: their attacks, heals and summoner buffs. Not yet filled in: each
// refuses and changes nothing.

bool CCardBattleField::CardDoAttack(const FakeActionDataPtr&) {
    return false;
}
bool CCardBattleField::CardDoAttack(const std::string&, const std::string&) {
    return false;
}
bool CCardBattleField::CardDoAttack(const HeroPtr&, const std::string&) {
    return false;
}
bool CCardBattleField::DoCardAttack(const CardPtr&, const FakeActionDataPtr&) {
    return false;
}
FakeDamageList CCardBattleField::GetCardAttackDamageList(const CardPtr&, const FakeGridPosition*,
                                                         const std::string&, int) {
    return {};
}
bool CCardBattleField::DoCardDamage(const CardPtr&, const FakeGridPosition*, const std::string&,
                                    int, const FakeActionDataPtr&) {
    return false;
}
bool CCardBattleField::AddMasterSkillBuff(const std::string&, const std::string&,
                                          const std::string&, int, const FakeDamageList&) {
    return false;
}
void CCardBattleField::ModifyHeroPassiveRange(const std::string&, const std::string&,
                                              const std::string&) {}
