#include "battle_rules/CCardBattleField.h"

#include <algorithm>
#include <cctype>

#include "battle_rules/CCardBattleAI.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardHeroData.h"

std::function<void()> CCardBattleField::updateTopBarHook;
std::function<void()> CCardBattleField::updateMainStoryTitleHook;

CCardBattleField::CCardBattleField() = default;
CCardBattleField::~CCardBattleField() = default;

CCardBattleAction* CCardBattleField::GetCardBattleAction() {
    if (!cardBattleAction) cardBattleAction = std::make_unique<CCardBattleAction>();
    return cardBattleAction.get();
}

CCardBattleAI* CCardBattleField::GetCardBattleAI() {
    if (!cardBattleAI) cardBattleAI = std::make_unique<CCardBattleAI>(this);
    return cardBattleAI.get();
}

CCardBattleMaster* CCardBattleField::GetMasterBySide(const std::string& side) {
    std::string lower = side;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "blue") return blueBattleMaster.get();
    if (lower == "red") return redBattleMaster.get();
    return nullptr;
}

std::string CCardBattleField::GetRoundTurnSide() {
    if (blueBattleMaster && blueBattleMaster->IsStartAction()) return blueBattleMaster->side;
    return redBattleMaster ? redBattleMaster->side : std::string("red");
}

CCardBattleMaster* CCardBattleField::GetTurnMaster() {
    return GetMasterBySide(GetRoundTurnSide());
}

bool CCardBattleField::IsRoundTurnNow(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    return master && master->IsStartAction();
}

bool CCardBattleField::IsAllowAction(const std::string& side) {
    return isStart && !isFinish && IsRoundTurnNow(side);
}

void CCardBattleField::AddEndActionOper(const std::string& side) {
    GetCardBattleAction()->AddEndActionOper(side);
}

void CCardBattleField::AddErrorTipsOper(const std::string& side, int errorCode) {
    GetCardBattleAction()->AddErrorTipsOper(side, errorCode);
}

void CCardBattleField::AddDrawCardOper(const std::string& side, int oper) {
    GetCardBattleAction()->AddDrawCardOper(side, oper);
}

// ---------------------------------------------------------------------------------------
// Not yet: everything below is filled in by the turn flow, the actions, the queries, the
// result, the attack and damage rules, the magic cards and the kill rewards. Until then
// each refuses (false, 0, empty) and changes nothing.
// ---------------------------------------------------------------------------------------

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
