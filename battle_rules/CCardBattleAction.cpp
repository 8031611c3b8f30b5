#include "battle_rules/CCardBattleAction.h"

#include <string_view>

#include "battle_rules/CCardBattleDefine.h"

namespace {

// The type's length is known where the name is a constant: no strlen per record.
FakeActionDataPtr Envelope(const std::string& side, std::string_view type, FakeActionValue value) {
    auto record = std::make_shared<FakeActionData>();
    record->side = side;
    record->type.assign(type.data(), type.size());
    record->value = std::move(value);
    return record;
}

}  // namespace

// --- The queue ---

std::optional<FakeActionList> CCardBattleAction::GetActionList() {
    FakeActionList batch;
    if (!TakeActionList(batch)) return std::nullopt;
    return batch;
}

bool CCardBattleAction::TakeActionList(FakeActionList& batch) {
    batch.clear();
    if (actionList.empty()) return false;
    batch.swap(actionList);
    if (batchObserver) batchObserver(batch);
    return true;
}

void CCardBattleAction::ClearActionList() {
    actionList.clear();
}

void CCardBattleAction::AddActionData(const FakeActionDataPtr& actionData) {
    if (actionData) actionList.push_back(actionData);
}

FakeActionDataPtr CCardBattleAction::Append(FakeActionDataPtr record) {
    AddActionData(record);
    return record;
}

// --- Builders ---

FakeActionDataPtr CCardBattleAction::CreatePlaceCardOper(const std::string& side,
                                                         const std::string& cardId, int posId) {
    // Every member given, so the default cell is never made only to be replaced.
    auto payload = std::make_shared<FakePlaceCardOper>(
        FakePlaceCardOper{side, cardId, std::make_shared<FakeGridPosition>(side, posId)});
    return Envelope(side, CCardBattleDefine::ACTION_PLACE_CARD, std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateSwitchHeroOper(const std::string& side1, int posId1,
                                                          const std::string& side2, int posId2) {
    auto payload = std::make_shared<FakeSwitchHeroOper>();
    payload->pos1 = std::make_shared<FakeGridPosition>(side1, posId1);
    payload->pos2 = std::make_shared<FakeGridPosition>(side2, posId2);
    return Envelope(side1, CCardBattleDefine::ACTION_SWITCH_HERO, std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateHeroDoAttackOper(
    const std::string& attackSide, const std::string& heroId, const std::string& skillName,
    FakeDamageList dmgs, bool isHit, const std::string& popSkillName,
    const std::shared_ptr<FakeSkillTipsList>& tips) {
    // Every member given, so the default tip list is never made only to be replaced.
    auto payload = std::make_shared<FakeHeroDoAttackOper>(FakeHeroDoAttackOper{
        attackSide, heroId, skillName, popSkillName, isHit, std::move(dmgs), tips});
    return Envelope(attackSide, CCardBattleDefine::ACTION_HERO_DO_ATTACK, std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateHeroBackDamageOper(const std::string& attackSide,
                                                              const std::string& heroId,
                                                              const std::string& skillName,
                                                              const FakeDamageList& dmgs,
                                                              const std::string& popSkillName) {
    auto payload = std::make_shared<FakeHeroDoAttackOper>();
    payload->side = attackSide;
    payload->heroId = heroId;
    payload->skillName = skillName;
    payload->dmgs = dmgs;
    payload->isHit = true;
    payload->popSkillName = popSkillName;
    return Envelope(attackSide, CCardBattleDefine::ACTION_HERO_BACK_DAMAGE, std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateCardDoAttackOper(const std::string& attackSide,
                                                            const std::string& cardId,
                                                            const FakeDamageList& dmgs) {
    auto payload = std::make_shared<FakeCardDoAttackOper>();
    payload->side = attackSide;
    payload->cardId = cardId;
    payload->dmgs = dmgs;
    return Envelope(attackSide, CCardBattleDefine::ACTION_CARD_DO_ATTACK, std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateCardDoAttackNoCardOper(const std::string& attackSide,
                                                                  const std::string& cardDId,
                                                                  const FakeDamageList& dmgs) {
    auto payload = std::make_shared<FakeCardDoAttackOper>();
    payload->side = attackSide;
    payload->cardId = cardDId;
    payload->dmgs = dmgs;
    return Envelope(attackSide, CCardBattleDefine::ACTION_CARD_DO_ATTACK_NO_CARD,
                    std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateTurnFinishOper(const std::string& side) {
    return Envelope(side, CCardBattleDefine::ACTION_TURN_FINISH, std::monostate{});
}

FakeActionDataPtr CCardBattleAction::CreateEndActionOper(const std::string& side) {
    return Envelope(side, CCardBattleDefine::ACTION_END_ACTION, std::monostate{});
}

FakeActionDataPtr CCardBattleAction::CreateDrawCardOper(const std::string& side, int oper) {
    auto payload = std::make_shared<FakeDrawCardData>();
    payload->oper = oper;
    return Envelope(side, CCardBattleDefine::ACTION_DRAW_CARD, std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateHeroUpgradeOper(const std::string& side,
                                                           const std::string& heroId) {
    auto payload = std::make_shared<FakeHeroUpgradeOper>();
    payload->side = side;
    payload->heroId = heroId;
    payload->isConfirm = false;
    return CreateHeroUpgradeOper(payload);
}

FakeActionDataPtr CCardBattleAction::CreateHeroUpgradeOper(
    const std::shared_ptr<FakeHeroUpgradeOper>& payload) {
    return Envelope(payload ? payload->side : std::string(), CCardBattleDefine::ACTION_HERO_UPGRADE,
                    payload);
}

FakeActionDataPtr CCardBattleAction::CreateHeroSummonOper(const std::string& side,
                                                          const std::string& heroId,
                                                          const std::string& supperCardId) {
    auto payload = std::make_shared<FakeHeroSummonOper>();
    payload->side = side;
    payload->heroId = heroId;
    payload->supperCardId = supperCardId;
    payload->isConfirm = false;
    return CreateHeroSummonOper(payload);
}

FakeActionDataPtr CCardBattleAction::CreateHeroSummonOper(
    const std::shared_ptr<FakeHeroSummonOper>& payload) {
    return Envelope(payload ? payload->side : std::string(), CCardBattleDefine::ACTION_HERO_SUMMON,
                    payload);
}

FakeActionDataPtr CCardBattleAction::CreateBattleResultOper(
    const std::string& winSide, const std::shared_ptr<RewardList>& rewards) {
    auto payload = std::make_shared<FakeRewards>();
    payload->rewards = rewards;
    return Envelope(winSide, CCardBattleDefine::ACTION_BATTLE_RESULT, std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateHeroReviveOper(const std::string& side,
                                                          const std::string& heroId,
                                                          const std::string& passiveSkillName) {
    auto payload = std::make_shared<FakeHeroReviveOper>();
    payload->side = side;
    payload->heroId = heroId;
    payload->passiveSkillName = passiveSkillName;
    return Envelope(side, CCardBattleDefine::ACTION_HERO_REVIVE, std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateRoundStepChangeOper(const std::string& side, int round,
                                                               int step) {
    auto payload = std::make_shared<FakeRoundStepData>();
    payload->side = side;
    payload->round = round;
    payload->step = step;
    return Envelope(side, CCardBattleDefine::ACTION_ROUND_STEP_CHANGE, std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateErrorTipsOper(const std::string& side, int errorCode) {
    auto payload = std::make_shared<FakeErrorTipsData>();
    payload->errorCode = errorCode;
    return Envelope(side, CCardBattleDefine::ACTION_ERROR_TIPS, std::move(payload));
}

FakeActionDataPtr CCardBattleAction::CreateSkillTipsOper(const std::string& side,
                                                         const std::string& heroId, int posId,
                                                         const std::string& tips, int tipsType) {
    return Envelope(side, CCardBattleDefine::ACTION_SKILL_TIPS,
                    CreateSkillTipsData(side, heroId, posId, tips, tipsType));
}

FakeSkillTipsDataPtr CCardBattleAction::CreateSkillTipsData(const std::string& side,
                                                            const std::string& heroId, int posId,
                                                            const std::string& tips, int tipsType) {
    auto data = std::make_shared<FakeSkillTipsData>();
    data->side = side;
    data->heroId = heroId;
    data->posId = posId;
    data->tips = tips;
    data->tipsType = tipsType;
    return data;
}

// --- Appending builders ---

FakeActionDataPtr CCardBattleAction::AddEndActionOper(const std::string& side) {
    return Append(CreateEndActionOper(side));
}

FakeActionDataPtr CCardBattleAction::AddPlaceCardOper(const std::string& side,
                                                      const std::string& cardId, int posId) {
    return Append(CreatePlaceCardOper(side, cardId, posId));
}

FakeActionDataPtr CCardBattleAction::AddSwitchHeroOper(const std::string& side1, int posId1,
                                                       const std::string& side2, int posId2) {
    return Append(CreateSwitchHeroOper(side1, posId1, side2, posId2));
}

FakeActionDataPtr CCardBattleAction::AddDrawCardOper(const std::string& side, int oper) {
    return Append(CreateDrawCardOper(side, oper));
}

FakeActionDataPtr CCardBattleAction::AddHeroUpgradeOper(const std::string& side,
                                                        const std::string& heroId) {
    return Append(CreateHeroUpgradeOper(side, heroId));
}

FakeActionDataPtr CCardBattleAction::AddHeroUpgradeOper(
    const std::shared_ptr<FakeHeroUpgradeOper>& payload) {
    return Append(CreateHeroUpgradeOper(payload));
}

FakeActionDataPtr CCardBattleAction::AddHeroSummonOper(const std::string& side,
                                                       const std::string& heroId,
                                                       const std::string& supperCardId) {
    return Append(CreateHeroSummonOper(side, heroId, supperCardId));
}

FakeActionDataPtr CCardBattleAction::AddHeroSummonOper(
    const std::shared_ptr<FakeHeroSummonOper>& payload) {
    return Append(CreateHeroSummonOper(payload));
}

FakeActionDataPtr CCardBattleAction::AddBattleResultOper(
    const std::string& winSide, const std::shared_ptr<RewardList>& rewards) {
    return Append(CreateBattleResultOper(winSide, rewards));
}

FakeActionDataPtr CCardBattleAction::AddHeroReviveOper(const std::string& side,
                                                       const std::string& heroId,
                                                       const std::string& passiveSkillName) {
    return Append(CreateHeroReviveOper(side, heroId, passiveSkillName));
}

FakeActionDataPtr CCardBattleAction::AddHeroDoAttackOper(
    const std::string& attackSide, const std::string& heroId, const std::string& skillName,
    const FakeDamageList& dmgs, bool isHit, const std::string& popSkillName,
    const std::shared_ptr<FakeSkillTipsList>& tips) {
    return Append(
        CreateHeroDoAttackOper(attackSide, heroId, skillName, dmgs, isHit, popSkillName, tips));
}

FakeActionDataPtr CCardBattleAction::AddHeroBackDamageOper(const std::string& attackSide,
                                                           const std::string& heroId,
                                                           const std::string& skillName,
                                                           const FakeDamageList& dmgs,
                                                           const std::string& popSkillName) {
    return Append(CreateHeroBackDamageOper(attackSide, heroId, skillName, dmgs, popSkillName));
}

FakeActionDataPtr CCardBattleAction::AddRoundStepChangeOper(const std::string& side, int round,
                                                            int step) {
    return Append(CreateRoundStepChangeOper(side, round, step));
}

FakeActionDataPtr CCardBattleAction::AddErrorTipsOper(const std::string& side, int errorCode) {
    return Append(CreateErrorTipsOper(side, errorCode));
}

FakeActionDataPtr CCardBattleAction::AddSkillTipsOper(const std::string& side,
                                                      const std::string& heroId, int posId,
                                                      const std::string& tips, int tipsType) {
    return Append(CreateSkillTipsOper(side, heroId, posId, tips, tipsType));
}
