// The one entry of every change a side makes and every answer of the presentation:
// DoAction and its handlers. A refused action changes nothing.

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "core/CDebug.h"

namespace {

// The side a payload names, or null for a payload that names none. Read in place: this
// runs for every request.
template <typename T>
const T* Payload(const FakeActionData& record) {
    // get_if yields null when the variant holds another payload type, and the shared pointer
    // inside may itself be empty. Both cases come out as null, so callers need one test.
    const auto* held = std::get_if<std::shared_ptr<T>>(&record.value);
    return held ? held->get() : nullptr;
}

// Tries the payload types in turn; a variant holds one at a time, so at most one branch matches.
// The result points into the record and is valid only as long as the record is. A new payload type
// that names a side needs a line here, or DoAction can't compare its side.
const std::string* PayloadSide(const FakeActionData& record) {
    if (auto p = Payload<FakePlaceCardOper>(record)) return &p->side;
    // A switch names its side through its first position. Without one the answer is null, and
    // SwitchHero later refuses the request.
    if (auto p = Payload<FakeSwitchHeroOper>(record)) return p->pos1 ? &p->pos1->side : nullptr;
    if (auto p = Payload<FakeHeroDoAttackOper>(record)) return &p->side;
    if (auto p = Payload<FakeCardDoAttackOper>(record)) return &p->side;
    if (auto p = Payload<FakeHeroUpgradeOper>(record)) return &p->side;
    if (auto p = Payload<FakeHeroSummonOper>(record)) return &p->side;
    if (auto p = Payload<FakeHeroReviveOper>(record)) return &p->side;
    if (auto p = Payload<FakeRoundStepData>(record)) return &p->side;
    return nullptr;
}

// Accepts a hero that is waiting or has finished its action. Any other status, Ready included,
// blocks upgrading, summoning and being the target of back damage.
bool IsUp(const CCardBattleHeroData& hero) {
    return hero.status == CCardBattleDefine::Idle || hero.status == CCardBattleDefine::Finish;
}

}  // namespace

// Checks the sides, picks a handler by kind, runs it if the turn allows, then tests for the end of
// the battle. The return value tells whether the handler accepted the request.
bool CCardBattleField::DoAction(const FakeActionDataPtr& fakeActionData) {
    if (isFinish || !fakeActionData) return false;
    const FakeActionData& record = *fakeActionData;
    // A request may act only for its own side: the turn check reads the envelope, the
    // handlers read the payload, so the two must agree.
    const std::string* payloadSide = PayloadSide(record);
    // A payload that names no side passes this test and is left to its handler. With an envelope
    // for blue and a payload for red, the request stops here; otherwise blue's turn would let
    // red's cards be moved.
    if (payloadSide && !CCardBattleDefine::SameSide(*payloadSide, record.side)) {
        CDebug::LogErrorFormat("action side mismatch, type:{0}, side:{1}, payload side:{2}",
                               record.type, record.side, *payloadSide);
        return false;
    }
    bool needsTurn = true;
    // The pointer's type selects the right overload of HeroDoAttack and CardDoAttack, both of
    // which have several.
    bool (CCardBattleField::*handler)(const FakeActionDataPtr&) = nullptr;
    switch (record.Kind()) {
        case FakeActionKind::RoundStepChange:
            handler = &CCardBattleField::RoundStepChangeCallBack;
            needsTurn = false;
            break;
        case FakeActionKind::HeroDoAttack:
            handler = &CCardBattleField::HeroDoAttack;
            break;
        case FakeActionKind::PlaceCard:
            handler = &CCardBattleField::PlaceCard;
            break;
        case FakeActionKind::SwitchHero:
            handler = &CCardBattleField::SwitchHero;
            break;
        case FakeActionKind::CardDoAttack:
            handler = &CCardBattleField::CardDoAttack;
            break;
        case FakeActionKind::HeroUpgrade:
            handler = &CCardBattleField::HeroUpgrade;
            break;
        case FakeActionKind::HeroSummon:
            handler = &CCardBattleField::HeroSummon;
            break;
        case FakeActionKind::HeroBackDamage:
            handler = &CCardBattleField::HeroBackDamage;
            needsTurn = false;
            break;
        case FakeActionKind::HeroRevive:
            handler = &CCardBattleField::HeroRevive;
            needsTurn = false;
            break;
        default:
            // Unknown kinds leave before the end-of-battle test, so they have no effect at all.
            return false;
    }
    bool result = false;
    if (!needsTurn || IsAllowAction(record.side)) result = (this->*handler)(fakeActionData);
    // Runs even when the turn check refused the request, and after the handler, so deaths caused
    // by this action are counted. The handler's result is kept and returned unchanged.
    CheckBattleFinish();
    return result;
}

bool CCardBattleField::PlaceCard(const FakeActionDataPtr& fakeActionData) {
    auto oper = fakeActionData ? fakeActionData->GetValue<FakePlaceCardOper>() : nullptr;
    if (!oper || !oper->pos) return false;
    // The cell number comes from the request, so it is checked against this battle type's grid
    // before the master uses it.
    if (!CCardBattlePosDefine::IsExistPosId(battleType, oper->pos->index)) return false;
    CCardBattleMaster* master = GetMasterBySide(oper->side);
    if (!master) return false;
    if (master->masterEnergy < 0) {
        CDebug::LogError("行动点不足");
        return false;
    }
    // The card enters the field as Ready in every stage; what follows decides whether it stays
    // that way.
    if (!master->PlaceHandCard(oper->cardId, oper->pos->index, CCardBattleDefine::Ready)) {
        return false;
    }
    // Queued before the status change and the buff check, so records those steps may add come
    // after the placement itself.
    GetCardBattleAction()->AddActionData(fakeActionData);
    // In the Ready stage the card keeps its status and its placement buffs aren't checked here.
    if (roundStage == static_cast<int>(CCardBattleDefine::CardBattleRound::Ready)) return true;
    master->CardStatusReadyToIdle();
    // The hero is fetched again by card id and may be missing, in which case the placement still
    // counts as done.
    if (HeroPtr hero = master->GetHeroFromFieldCardList(oper->cardId)) hero->CheckBuffAfterPlace();
    return true;
}

bool CCardBattleField::SwitchHero(const FakeActionDataPtr& fakeActionData) {
    auto oper = fakeActionData ? fakeActionData->GetValue<FakeSwitchHeroOper>() : nullptr;
    if (!oper || !oper->pos1 || !oper->pos2) return false;
    CCardBattleMaster* master = GetMasterBySide(oper->pos1->side);
    // Both positions must carry the same side text, so a hero can't be switched onto the other
    // side's cells.
    if (!master || oper->pos2->side != oper->pos1->side) return false;
    if (!master->SwitchFieldCard(oper->pos1->index, oper->pos2->index)) return false;
    GetCardBattleAction()->AddActionData(fakeActionData);
    return true;
}

bool CCardBattleField::HeroUpgrade(const FakeActionDataPtr& fakeActionData) {
    auto oper = fakeActionData ? fakeActionData->GetValue<FakeHeroUpgradeOper>() : nullptr;
    if (!oper) return false;
    CCardBattleMaster* master = GetMasterBySide(oper->side);
    HeroPtr hero = GetHero(oper->side, oper->heroId);
    // reviveFlag is tested separately from the status, so a hero marked with it is refused even
    // when Idle.
    if (!master || !hero || hero->reviveFlag || !IsUp(*hero) || !hero->IsCanUpgrade()) {
        return false;
    }
    if (!master->isUpgradeNotUseEnergy && master->masterEnergy < 0) return false;
    HeroDoUpgrade(master, hero);
    // Written to the payload the record shares, before queuing, so the record goes out with
    // isConfirm false whatever the request contained.
    oper->isConfirm = false;
    GetCardBattleAction()->AddActionData(fakeActionData);
    return true;
}

bool CCardBattleField::HeroSummon(const FakeActionDataPtr& fakeActionData) {
    auto oper = fakeActionData ? fakeActionData->GetValue<FakeHeroSummonOper>() : nullptr;
    if (!oper) return false;
    CCardBattleMaster* master = GetMasterBySide(oper->side);
    HeroPtr hero = GetHero(oper->side, oper->heroId);
    if (!master || !hero || hero->reviveFlag || !IsUp(*hero) || !hero->IsCanSummon()) {
        return false;
    }
    // Summoning needs at least one copy of the hero's supperCard in hand, tested before
    // HeroDoSummon changes anything.
    if (master->GetHandCardCountByDId(hero->supperCard()) < 1) return false;
    if (!master->isUpgradeNotUseEnergy && master->masterEnergy < 0) return false;
    std::string supperCardId;
    if (!HeroDoSummon(master, hero, supperCardId)) return false;
    // The request can't know which card was used, so the id is filled in here for whoever reads
    // the queued record.
    oper->supperCardId = supperCardId;
    oper->isConfirm = false;
    GetCardBattleAction()->AddActionData(fakeActionData);
    return true;
}

bool CCardBattleField::HeroRevive(const FakeActionDataPtr& fakeActionData) {
    auto oper = fakeActionData ? fakeActionData->GetValue<FakeHeroReviveOper>() : nullptr;
    if (!oper) return false;
    CCardBattleMaster* master = GetMasterBySide(oper->side);
    // Searches the dead list only, so a second revive of a hero already moved back fails here.
    HeroPtr hero = master ? master->GetHeroFromDeadFieldCardList(oper->heroId) : nullptr;
    if (!hero) {
        CDebug::LogErrorFormat("cant find revive heroId:{0}", oper->heroId);
        return false;
    }
    hero->SetStatus(CCardBattleDefine::Idle);
    hero->hp = hero->maxHp;
    // Each revival costs one attack point, but never below 1: an attack of 5 becomes 4, and 1
    // stays 1.
    hero->atk = std::max(1, hero->atk - 1);
    hero->ResetData();
    // Done last, so the hero is back among the living only after its status, health and attack are
    // restored. From then on lookups by position can find it.
    master->MoveCardToFieldCardListFromDead(hero->cardId);
    GetCardBattleAction()->AddSkillTipsOper(hero->side, hero->cardId, hero->posId, "攻击力下降1",
                                            2);
    return true;
}

bool CCardBattleField::HeroBackDamage(const FakeActionDataPtr& fakeActionData) {
    auto oper = fakeActionData ? fakeActionData->GetValue<FakeHeroDoAttackOper>() : nullptr;
    // Only the first damage entry is read, as it names the target; any further entries are
    // ignored.
    if (!oper || oper->dmgs.empty() || !oper->dmgs.front()) return false;
    HeroPtr attacker = GetHero(oper->side, oper->heroId);
    if (!attacker) return false;
    HeroPtr target = GetHero(oper->dmgs.front()->side, oper->dmgs.front()->heroId);
    // The target may have changed since the request was built, so its present state decides. IsUp
    // matters because a lookup by id can still find a dead hero.
    if (!target || target->isNotAllowUnderAttack || target->IsOverUnderAttackCount() ||
        target->reviveFlag || !IsUp(*target)) {
        return false;
    }
    // Taken from the target's present position, not the request. The local outlives the call
    // below, which receives only its address.
    const FakeGridPosition cell(target->side, target->posId);
    HeroDoAttack(attacker, &cell, oper->skillName, attacker->level, "", true, oper->popSkillName);
    return true;
}

bool CCardBattleField::RoundStepChangeCallBack(const FakeActionDataPtr& fakeActionData) {
    auto oper = fakeActionData ? fakeActionData->GetValue<FakeRoundStepData>() : nullptr;
    if (!oper) return false;
    // Other steps are acknowledged with true and change nothing; only step 3 moves the turn on.
    if (oper->step != 3) return true;
    CCardBattleMaster* master = GetMasterBySide(oper->side);
    if (!master) return false;
    GetCardBattleAction()->AddRoundStepChangeOper(master->side, turnIndex, 4);
    // For a side played automatically, isDoAction is set before the end-action record is queued. A
    // side played by hand gets only the step record and ends its turn by its own request.
    if (master->isAutoAction) {
        master->isDoAction = true;
        AddEndActionOper(master->side);
    }
    return true;
}
