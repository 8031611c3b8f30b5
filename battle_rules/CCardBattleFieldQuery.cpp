#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardHeroData.h"

// Queries of the presentation and the computer player: lookups, lists, placement,
// movement, skills and cards. Not yet filled in: each refuses (false, 0, empty).

namespace {

template <typename T>
T& EmptyList() {
    static T list;
    list.clear();
    return list;
}

}  // namespace

int CCardBattleField::GetCardGroupCount(const std::string&) {
    return 0;
}
CCardBattleField::CardList& CCardBattleField::GetCardList(const std::string&) {
    return EmptyList<CardList>();
}
CCardBattleField::HeroList& CCardBattleField::GetHeroList(const std::string&) {
    return EmptyList<HeroList>();
}
int CCardBattleField::GetHeroCount(const std::string&) {
    return 0;
}
int CCardBattleField::GetHeroCountByDId(const std::string&, const std::string&) {
    return 0;
}
CCardBattleField::CardPtr CCardBattleField::GetCard(const std::string&, const std::string&) {
    return nullptr;
}
CCardBattleField::CardPtr CCardBattleField::GetCard(const FakeCardParam&) {
    return nullptr;
}
std::vector<std::vector<std::string>> CCardBattleField::GetHeroBuffList(const std::string&,
                                                                        const std::string&) {
    return {};
}
CCardBattlePosDefine::PosList CCardBattleField::GetCardOccupyPosList() {
    return {};
}
std::shared_ptr<FakeMasterData> CCardBattleField::GetMasterData(const std::string&) {
    return nullptr;
}
CCardBattlePosDefine::PosList CCardBattleField::GetCanPlaceGrids(const std::string&,
                                                                 const std::string&) {
    return {};
}
CCardBattlePosDefine::PosList CCardBattleField::GetCanPlaceGridsBySide(const std::string&, bool) {
    return {};
}
bool CCardBattleField::IsEnoughEnergyPlaceCard(CCardBattleMaster*) {
    return false;
}
bool CCardBattleField::IsCardCanPlace(const std::string&, const std::string&) {
    return false;
}
bool CCardBattleField::IsAnyCardCanPlace(const std::string&) {
    return false;
}
CCardBattlePosDefine::PosList CCardBattleField::GetCanSwitchGrids(const std::string&,
                                                                  const std::string&) {
    return {};
}
bool CCardBattleField::IsHeroCanMove(const std::string&, const std::string&) {
    return false;
}
bool CCardBattleField::IsAnyHeroCanMove(const std::string&) {
    return false;
}
int CCardBattleField::IsHeroCanUseSkill(const std::string&, const std::string&, const std::string&,
                                        int) {
    return -1;
}
bool CCardBattleField::IsEnoughEneryUseSkill(const HeroPtr&, const std::string&, int, int) {
    return false;
}
bool CCardBattleField::IsEnoughEneryUseSkill(const std::string&, const std::string&,
                                             const std::string&) {
    return false;
}
bool CCardBattleField::IsForbidUseSkill(const HeroPtr&, const std::string&, int) {
    return true;
}
CCardBattlePosDefine::PosList CCardBattleField::GetHeroCanAttackGrids(const std::string&,
                                                                      const std::string&,
                                                                      const std::string&, int,
                                                                      const std::string&) {
    return {};
}
bool CCardBattleField::IsHeroCanAttackGrid(const std::string&, int, const std::string&, int,
                                           const std::string&, int) {
    return false;
}
int CCardBattleField::IsHeroCanAttack(const std::string&, const std::string&, const std::string&) {
    return -1;
}
bool CCardBattleField::IsHeroCanAttack(const std::string&, const std::string&) {
    return false;
}
bool CCardBattleField::IsHeroCanAttack(const std::string&, const std::string&, int,
                                       const std::string&) {
    return false;
}
bool CCardBattleField::IsAnyHeroCanAttack(const std::string&) {
    return false;
}
bool CCardBattleField::IsHeroCanUnderAttack(const std::string&, const std::string&) {
    return false;
}
int CCardBattleField::IsCardCanUse(const std::string&, const std::string&) {
    return -1;
}
bool CCardBattleField::IsEnoughEneryUseSkillCard(const CardPtr&) {
    return false;
}
CCardBattlePosDefine::PosList CCardBattleField::GetCardCanAttackGrids(const std::string&,
                                                                      const std::string&, int) {
    return {};
}
bool CCardBattleField::IsAnyCardCanUse(const std::string&) {
    return false;
}
bool CCardBattleField::IsCardProposeUse(const std::string&, const std::string&) {
    return false;
}
bool CCardBattleField::IsAnyCardProposeUse(const std::string&) {
    return false;
}
CCardBattlePosDefine::PosList CCardBattleField::GetCanAttackGrids(const std::string&,
                                                                  const std::string&,
                                                                  const std::string&) {
    return {};
}
bool CCardBattleField::IsAnyHeroCanAction(const std::string&) {
    return false;
}
std::vector<std::string> CCardBattleField::GetCanActionHeroList(const std::string&) {
    return {};
}
int CCardBattleField::GetHeroUpgradeEnergy(const std::string&) {
    return 0;
}
int CCardBattleField::GetHeroUpgradeEnergy(CCardBattleMaster*) {
    return 0;
}
bool CCardBattleField::IsEnoughEnergyUpgradeCard(CCardBattleMaster*) {
    return false;
}
