#include "battle_rules/CCardBattleBuff.h"

#include "battle_rules/CCardBattleSkillDefine.h"

int CCardBattleBuff::buffUnqueId = 0;

CCardBattleBuff::CCardBattleBuff(CCardBattleField* field, const std::string& side,
                                 const std::string& cardId, const std::string& name, int level,
                                 int turnIndex)
    : cardBattleField(field),
      useTurnIndex(turnIndex),
      attachSide(side),
      attachCardId(cardId),
      skillName(name),
      skillLevel(level),
      buffId(buffUnqueId++) {}

const CCardHeroSkillDesignDataDetail* CCardBattleBuff::GetSkillConfig() {
    config = CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel);
    return config;
}

std::string CCardBattleBuff::GetBuffType() {
    const auto* row = GetSkillConfig();
    return row ? row->BehaverType : std::string();
}

bool CCardBattleBuff::IsCanDispelBuff() {
    const auto* row = GetSkillConfig();
    return row && row->IsDispel == "0";
}

bool CCardBattleBuff::IsForbidFrontSkillBuff() {
    return GetBuffType().find("passive_silence_front") != std::string::npos;
}

// Not yet: lifetime, targets, use counting, triggers, effects and the card operations
// are filled in by the buff rules. Until then a buff never expires and does nothing.
bool CCardBattleBuff::IsBuffValid(int) {
    return true;
}
bool CCardBattleBuff::IsBuffEffective() {
    return effectTurnIndex == 0;
}
CCardBattleBuff::HeroPtr CCardBattleBuff::GetEffectTargetHeroData() {
    return nullptr;
}
CCardBattleMaster* CCardBattleBuff::GetEffectTargetMaster() {
    return nullptr;
}
std::shared_ptr<CardExtBehaverList> CCardBattleBuff::GetBehaverList() {
    return std::make_shared<CardExtBehaverList>();
}
void CCardBattleBuff::CheckPowerBuff() {}
void CCardBattleBuff::CheckShieldBuff() {}
void CCardBattleBuff::CheckRangeBuff() {}
void CCardBattleBuff::BuffTriggerAfterInit() {}
void CCardBattleBuff::BuffTriggerAfterPlace() {}
void CCardBattleBuff::BuffTriggerAfterMove() {}
void CCardBattleBuff::BuffTriggerAfterUseSkill() {}
void CCardBattleBuff::BuffTriggerAfterAttack(int) {}
void CCardBattleBuff::BuffTriggerAfterHeal() {}
void CCardBattleBuff::BuffTriggerAfterDefend(int, bool, const HeroPtr&) {}
void CCardBattleBuff::BuffTriggerAfterDamage(int, bool, const HeroPtr&) {}
void CCardBattleBuff::BuffTriggerAfterBeHeal(const HeroPtr&) {}
void CCardBattleBuff::BuffTriggerAfterDead(const HeroPtr&) {}
void CCardBattleBuff::BuffTriggerAfterRoundInit() {}
void CCardBattleBuff::BuffTriggerAfterRoundStart() {}
void CCardBattleBuff::BuffTriggerAfterRoundEnd() {}
void CCardBattleBuff::DoBuffEffect() {}
void CCardBattleBuff::UndoBuffEffect() {}
int CCardBattleBuff::GetEffectTargetTotalAtk() {
    return 0;
}
int CCardBattleBuff::GetEffectTargetBaseAtk() {
    return 0;
}
void CCardBattleBuff::PopAttachSkillName() {}
