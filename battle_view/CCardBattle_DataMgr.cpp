/*
 * Answers questions about the running battle and passes actions to it, both through the field that
 * CCardBattle hands out. Queries fetch that field on each call and fall back to an empty, zero or
 * false value without one, or to -1 where 0 would mean yes. Cards and heroes are wrapped in Fake
 * records by From before they leave. In the other direction a SendAction method fills an operation
 * record, Envelope adds the acting side and the type, and Send gives the result to DoAction and
 * reports the answer to the observer.
 */
#include "battle_view/CCardBattle_DataMgr.h"

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_view/CCardBattleA.h"
#include "core/CDebug.h"

// Shared by all instances and empty until someone sets it, so Send tests it before calling.
CCardBattle_DataMgr::SendObserver CCardBattle_DataMgr::sendObserver;

namespace {

// Wraps an operation in the common record. The value is taken by copy and moved in, so callers can
// pass their operation pointer directly as long as it converts to FakeActionValue.
FakeActionDataPtr Envelope(const std::string& side, const char* type, FakeActionValue value) {
    return MakeFake<FakeActionData>(side, std::string(type), std::move(value));
}

}  // namespace

// Fetch the pointer afresh for each use instead of storing it, so that a change of the current
// battle is noticed at once.
CCardBattleField* CCardBattle_DataMgr::Field() {
    return CCardBattle::GetCardBattleField();
}

// ---- queries ----

std::string CCardBattle_DataMgr::GetRoundTurningSide() const {
    CCardBattleField* f = Field();
    return f ? f->GetRoundTurnSide() : std::string();
}

int CCardBattle_DataMgr::GetRoundTurningSideIndex() const {
    // Without a battle SideIndex receives an empty text, so the result is whatever it gives for a
    // text that names no side.
    return CCardBattleA::SideIndex(GetRoundTurningSide());
}

// The 0 given without a battle is also the value for which CCardBattle_Commander::NextTurn leaves
// out its turn commands.
int CCardBattle_DataMgr::GetRoundCount() const {
    CCardBattleField* f = Field();
    return f ? f->roundIndex : 0;
}

int CCardBattle_DataMgr::GetTurnCount() const {
    CCardBattleField* f = Field();
    return f ? f->turnIndex : 0;
}

bool CCardBattle_DataMgr::IsTurn(const std::string& side) const {
    // The field is tested first because the turning side is empty without a battle; IsTurn with an
    // empty side would otherwise answer true.
    return Field() && GetRoundTurningSide() == side;
}

int CCardBattle_DataMgr::GetCardGroupCount(const std::string& side) const {
    CCardBattleField* f = Field();
    return f ? f->GetCardGroupCount(side) : 0;
}

// Null entries are skipped, so the list can be shorter than the engine's and an index into it need
// not match the engine's index. Identify a card by its id instead.
CCardBattle_DataMgr::CardDataList CCardBattle_DataMgr::GetCardList(const std::string& side) const {
    CardDataList out;
    if (CCardBattleField* f = Field()) {
        for (const auto& card : f->GetCardList(side))
            if (card) out.push_back(FakeCardData::From(card));
    }
    return out;
}

// Null heroes are dropped as in GetCardList, with the same effect on indexes.
CCardBattle_DataMgr::HeroDataList CCardBattle_DataMgr::GetHeroList(const std::string& side) const {
    HeroDataList out;
    if (CCardBattleField* f = Field()) {
        for (const auto& hero : f->GetHeroList(side))
            if (hero) out.push_back(FakeHeroData::From(hero));
    }
    return out;
}

// Null has two causes the caller cannot tell apart: no current battle, or no such card from the
// field.
std::shared_ptr<FakeCardData> CCardBattle_DataMgr::GetCardData(const std::string& side,
                                                               const std::string& cardId) const {
    CCardBattleField* f = Field();
    auto card = f ? f->GetCard(side, cardId) : nullptr;
    return card ? FakeCardData::From(card) : nullptr;
}

std::shared_ptr<FakeHeroData> CCardBattle_DataMgr::GetHeroData(const std::string& side,
                                                               const std::string& heroId) const {
    CCardBattleField* f = Field();
    auto hero = f ? f->GetHero(side, heroId) : nullptr;
    return hero ? FakeHeroData::From(hero) : nullptr;
}

int CCardBattle_DataMgr::GetHeroCount(const std::string& side) const {
    CCardBattleField* f = Field();
    return f ? f->GetHeroCount(side) : 0;
}

// Passed on as the field returns it, without the From step that cards and heroes go through.
std::shared_ptr<FakeMasterData> CCardBattle_DataMgr::GetMasterData(const std::string& side) const {
    CCardBattleField* f = Field();
    return f ? f->GetMasterData(side) : nullptr;
}

// The const covers only this object. Since the call takes records out of the engine, a second
// reader would miss what the first one took. The missing value covers the case without a battle
// too.
std::optional<FakeActionList> CCardBattle_DataMgr::GetRoundActions() const {
    CCardBattleField* f = Field();
    if (!f) return std::nullopt;
    return f->GetCardBattleAction()->GetActionList();
}

// The side is not a parameter: the card is looked up for the side whose turn it is.
// GetCanSwitchGrids and GetCanAttackGrids follow the same rule, so none of them can be asked on
// behalf of the waiting side.
CCardBattle_DataMgr::PosList CCardBattle_DataMgr::GetCanPlaceGrids(
    const std::string& cardId) const {
    CCardBattleField* f = Field();
    return f ? f->GetCanPlaceGrids(GetRoundTurningSide(), cardId) : PosList{};
}

CCardBattle_DataMgr::PosList CCardBattle_DataMgr::GetCanSwitchGrids(
    const std::string& heroId) const {
    CCardBattleField* f = Field();
    return f ? f->GetCanSwitchGrids(GetRoundTurningSide(), heroId) : PosList{};
}

// Forwards to the overload below, so both share one engine call and one rule for the side.
CCardBattle_DataMgr::PosList CCardBattle_DataMgr::GetCanAttackGrids(const std::string& id) const {
    return GetCanAttackGrids(id, std::string());
}

CCardBattle_DataMgr::PosList CCardBattle_DataMgr::GetCanAttackGrids(
    const std::string& id, const std::string& skillName) const {
    CCardBattleField* f = Field();
    return f ? f->GetCanAttackGrids(GetRoundTurningSide(), id, skillName) : PosList{};
}

std::vector<std::string> CCardBattle_DataMgr::GetCanActionHeroList(const std::string& side) const {
    CCardBattleField* f = Field();
    return f ? f->GetCanActionHeroList(side) : std::vector<std::string>{};
}

std::vector<std::vector<std::string>> CCardBattle_DataMgr::GetHeroBuffList(
    const std::string& side, const std::string& heroId) const {
    CCardBattleField* f = Field();
    return f ? f->GetHeroBuffList(side, heroId) : std::vector<std::vector<std::string>>{};
}

// Goes straight to the field and not through Send, so asking builds no record and does not reach
// the observer.
FakeDamageList CCardBattle_DataMgr::GetAttackPreDamage(const std::string& side1,
                                                       const std::string& heroId1,
                                                       const std::string& side2,
                                                       const std::string& heroId2,
                                                       const std::string& skillName) const {
    CCardBattleField* f = Field();
    return f ? f->GetAttackPreDamage(side1, heroId1, side2, heroId2, skillName) : FakeDamageList{};
}

int CCardBattle_DataMgr::GetHeroUpgradeEnergy(const std::string& side) const {
    CCardBattleField* f = Field();
    return f ? f->GetHeroUpgradeEnergy(side) : 0;
}

// Compare the result with 0 and do not use it as a bool: -1, the answer without a battle, would
// convert to true although the hero cannot attack.
int CCardBattle_DataMgr::IsHeroCanAttack(const std::string& side, const std::string& heroId,
                                         const std::string& skillName) const {
    CCardBattleField* f = Field();
    return f ? f->IsHeroCanAttack(side, heroId, skillName) : -1;
}

bool CCardBattle_DataMgr::IsHeroCanMove(const std::string& side, const std::string& heroId) const {
    CCardBattleField* f = Field();
    return f && f->IsHeroCanMove(side, heroId);
}

bool CCardBattle_DataMgr::IsHeroCanAttackGrid(const std::string& attackSide, int attackPos,
                                              const std::string& defendSide, int defendPos,
                                              const std::string& skillName, int skillLevel) const {
    CCardBattleField* f = Field();
    return f && f->IsHeroCanAttackGrid(attackSide, attackPos, defendSide, defendPos, skillName,
                                       skillLevel);
}

bool CCardBattle_DataMgr::IsPlacable(const std::string& side) const {
    CCardBattleField* f = Field();
    return f && f->IsAnyCardCanPlace(side);
}

// Uses the same scale as IsHeroCanAttack, with -1 when there is no battle.
int CCardBattle_DataMgr::IsCardCanUse(const std::string& side, const std::string& cardId) const {
    CCardBattleField* f = Field();
    return f ? f->IsCardCanUse(side, cardId) : -1;
}

bool CCardBattle_DataMgr::IsCardProposUse(const std::string& side,
                                          const std::string& cardId) const {
    CCardBattleField* f = Field();
    return f && f->IsCardProposeUse(side, cardId);
}

bool CCardBattle_DataMgr::IsAnyCardProposeUse(const std::string& side) const {
    CCardBattleField* f = Field();
    return f && f->IsAnyCardProposeUse(side);
}

bool CCardBattle_DataMgr::IsAnyHeroCanAction(const std::string& side) const {
    CCardBattleField* f = Field();
    return f && f->IsAnyHeroCanAction(side);
}

// False also comes back without a battle, so it does not prove that one is still running.
bool CCardBattle_DataMgr::IsBattleFinish() const {
    CCardBattleField* f = Field();
    return f && f->isFinish;
}

bool CCardBattle_DataMgr::IsAutoAction(const std::string& side) const {
    CCardBattleField* f = Field();
    return f && f->IsAutoAction(side);
}

// The flag is kept by the field, which is why the method can be const. Without a battle the
// request is dropped and the caller is not told.
void CCardBattle_DataMgr::SetAutoAction(const std::string& side, bool flag) const {
    if (CCardBattleField* f = Field()) f->SetAutoAction(side, flag);
}

// ---- replies ----

bool CCardBattle_DataMgr::Send(const FakeActionDataPtr& record) const {
    CCardBattleField* f = Field();
    // Without a field DoAction is not called and the record counts as refused.
    const bool accepted = f && f->DoAction(record);
    // Runs after the engine has answered, so the observer also sees refused records and those sent
    // without a battle. Changes DoAction made to the record are visible to it.
    if (sendObserver) sendObserver(record, accepted);
    return accepted;
}

bool CCardBattle_DataMgr::SendActionPlaceCard(const std::string& cardId,
                                              const std::string& targetSide, int targetCell) const {
    // Read once, so that the operation and the envelope name the same acting side. Example: on the
    // turn of "blue", card "c1" for cell 3 of "red" gives an operation of blue and c1 with the
    // grid position red 3, in an envelope for blue.
    const std::string side = GetRoundTurningSide();
    auto oper = MakeFake<FakePlaceCardOper>(side, cardId,
                                            MakeFake<FakeGridPosition>(targetSide, targetCell));
    return Send(Envelope(side, CCardBattleDefine::ACTION_PLACE_CARD, oper));
}

bool CCardBattle_DataMgr::SendActionHeroAttack(const std::string& heroId,
                                               const std::string& targetSide,
                                               const std::string& targetHeroId,
                                               const std::string& skillName) const {
    const std::string side = GetRoundTurningSide();
    auto oper = MakeFake<FakeHeroDoAttackOper>();
    oper->side = side;
    oper->heroId = heroId;
    oper->skillName = skillName;
    // The damage entry serves only to name the target. Nothing else in it is set here, so its
    // other fields keep their defaults.
    auto target = MakeFake<FakeDamageData>();
    target->side = targetSide;
    target->heroId = targetHeroId;
    oper->dmgs.push_back(target);
    return Send(Envelope(side, CCardBattleDefine::ACTION_HERO_DO_ATTACK, oper));
}

bool CCardBattle_DataMgr::SendActionCardAttack(const std::string& cardId,
                                               const std::string& targetSide,
                                               const std::string& targetHeroId) const {
    const std::string side = GetRoundTurningSide();
    auto oper = MakeFake<FakeCardDoAttackOper>();
    oper->side = side;
    oper->cardId = cardId;
    // The hero id alone decides whether there is a target; with an empty id targetSide is ignored.
    if (!targetHeroId.empty()) {
        auto target = MakeFake<FakeDamageData>();
        target->side = targetSide;
        target->heroId = targetHeroId;
        oper->dmgs.push_back(target);
    }
    return Send(Envelope(side, CCardBattleDefine::ACTION_CARD_DO_ATTACK, oper));
}

// The side and cell say where the hero stands, while the envelope carries the turning side; the
// two need not be equal. The destination is copied into a new record, so the caller's object need
// not outlive the call.
bool CCardBattle_DataMgr::SendActionSwitchHeroPosition(const std::string& side, int cell,
                                                       const FakeGridPosition& destination) const {
    auto oper = MakeFake<FakeSwitchHeroOper>(MakeFake<FakeGridPosition>(side, cell),
                                             MakeFake<FakeGridPosition>(destination));
    // Kept in a local because its type is logged again after Send.
    auto record = Envelope(GetRoundTurningSide(), CCardBattleDefine::ACTION_SWITCH_HERO, oper);
    CDebug::LogFormat("发送换位置请求 {0}{1} {2}{3}", side, cell, destination.side,
                      destination.index);
    const bool accepted = Send(record);
    CDebug::LogFormat("DoAction {0} 返回值{1}", record->type, accepted);
    return accepted;
}

// Here the caller names the acting side, and it goes into both the operation and the envelope.
// Summon, revive and the round step work the same way, whereas the four methods above take the
// side from the current turn.
bool CCardBattle_DataMgr::SendActionHeroUpgrade(const std::string& side,
                                                const std::string& heroId) const {
    auto oper = MakeFake<FakeHeroUpgradeOper>(side, heroId, true);
    return Send(Envelope(side, CCardBattleDefine::ACTION_HERO_UPGRADE, oper));
}

bool CCardBattle_DataMgr::SendActionHeroSummon(const std::string& side,
                                               const std::string& heroId) const {
    auto oper = MakeFake<FakeHeroSummonOper>(side, heroId, std::string(), true);
    return Send(Envelope(side, CCardBattleDefine::ACTION_HERO_SUMMON, oper));
}

bool CCardBattle_DataMgr::SendActionHeroRevive(const std::string& side,
                                               const std::string& heroId) const {
    auto oper = MakeFake<FakeHeroReviveOper>(side, heroId, std::string());
    return Send(Envelope(side, CCardBattleDefine::ACTION_HERO_REVIVE, oper));
}

// Envelope is skipped because the record already has its side and type. It still passes through
// Send, so the observer is told.
bool CCardBattle_DataMgr::SendActionHeroBackDamage(const FakeActionDataPtr& record) const {
    return Send(record);
}

// Round and step are not checked here; the engine's answer is the only sign that they were
// accepted.
bool CCardBattle_DataMgr::SendActionRoundStepChange(const std::string& side, int round,
                                                    int step) const {
    auto data = MakeFake<FakeRoundStepData>(side, round, step);
    return Send(Envelope(side, CCardBattleDefine::ACTION_ROUND_STEP_CHANGE, data));
}
