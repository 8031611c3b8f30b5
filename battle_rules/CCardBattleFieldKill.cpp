#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardHeroData.h"

// Kill rewards, upgrades, summons, counter-attacks and buff-started attacks. Not yet
// filled in: each does nothing.

void CCardBattleField::AfterHeroAttack(CCardBattleMaster*, const HeroPtr&, const HeroPtr&, bool) {}
void CCardBattleField::CheckAfterHeroDoAttack(CCardBattleMaster*, const HeroPtr&,
                                              const std::string&, int, int, int, bool) {}
bool CCardBattleField::HeroDoUpgrade(CCardBattleMaster*, const HeroPtr&) {
    return true;
}
bool CCardBattleField::HeroDoSummon(CCardBattleMaster*, const HeroPtr&, std::string& supperCardId) {
    supperCardId.clear();
    return false;
}
void CCardBattleField::HeroDoBackAttack(const HeroPtr&, const HeroPtr&) {}
void CCardBattleField::HeroDoBackSkill(const HeroPtr&, const HeroPtr&, const std::string&,
                                       const std::string&) {}
bool CCardBattleField::HeroDoAttack(const HeroPtr&, const FakeGridPosition*, const std::string&,
                                    int, const std::string&, bool, const std::string&) {
    return true;
}
bool CCardBattleField::HeroDoAttack(const HeroPtr&, const std::string&, int, const std::string&,
                                    bool) {
    return false;
}
void CCardBattleField::DoHeroRoundPosDamage(const FakeGridPosition*, const FakeGridPosition*, int) {
}
