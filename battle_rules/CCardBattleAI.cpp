#include "battle_rules/CCardBattleAI.h"

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"

CCardBattleAI::CCardBattleAI(CCardBattleField* field) : cardBattleField(field) {
    MakePairCardList();
}

// Not yet: the computer player's choices are filled in by its own rules. Until then it
// finds nothing to do and ends the turn.
bool CCardBattleAI::DoBattleAction(CCardBattleMaster* side, bool& isFinish) {
    isFinish = true;
    DoTurnFinishAction(side);
    return false;
}

void CCardBattleAI::DoTurnFinishAction(CCardBattleMaster* side) {
    if (side && cardBattleField) {
        cardBattleField->GetCardBattleAction()->AddActionData(
            CCardBattleAction::CreateTurnFinishOper(side->side));
    }
}

bool CCardBattleAI::DoSpecailPlaceCardAction(CCardBattleMaster*) {
    return false;
}
bool CCardBattleAI::DoSpecailHeroAttackAction(CCardBattleMaster*) {
    return false;
}
bool CCardBattleAI::DoMoveBackAction(CCardBattleMaster*) {
    return false;
}
bool CCardBattleAI::DoPlaceCardAction(CCardBattleMaster*) {
    return false;
}
bool CCardBattleAI::DoCardAttackAction1(CCardBattleMaster*) {
    return false;
}
bool CCardBattleAI::DoHeroAttackAction(CCardBattleMaster*) {
    return false;
}
bool CCardBattleAI::DoCardAttackAction2(CCardBattleMaster*) {
    return false;
}
bool CCardBattleAI::DoSwitchHeroAction(CCardBattleMaster*) {
    return false;
}
void CCardBattleAI::MakePairCardList() {}
bool CCardBattleAI::PlaceFrontCard(CCardBattleMaster*, const std::vector<FakeGridPositionPtr>&,
                                   const std::vector<CardPtr>&, bool) {
    return false;
}
bool CCardBattleAI::PlaceBackCard(CCardBattleMaster*, const std::vector<FakeGridPositionPtr>&,
                                  const std::vector<CardPtr>&, bool) {
    return false;
}
FakeGridPositionPtr CCardBattleAI::GetFrontPos(const std::vector<FakeGridPositionPtr>&) {
    return nullptr;
}
FakeGridPositionPtr CCardBattleAI::GetBackPos(const std::vector<FakeGridPositionPtr>&) {
    return nullptr;
}
CCardBattleAI::CardPtr CCardBattleAI::GetFrontTypeCard(const std::vector<CardPtr>&) {
    return nullptr;
}
CCardBattleAI::CardPtr CCardBattleAI::GetBackTypeCard(const std::vector<CardPtr>&) {
    return nullptr;
}
CCardBattleAI::CardPtr CCardBattleAI::GetHandCard(CCardBattleMaster*, const std::string&) {
    return nullptr;
}
CCardBattleAI::AIActionPtr CCardBattleAI::GetAttackAction(CCardBattleMaster*, const HeroPtr&) {
    return nullptr;
}
CCardBattleAI::AIActionPtr CCardBattleAI::GetAttackAction1(CCardBattleMaster*, const HeroPtr&) {
    return nullptr;
}
CCardBattleAI::AIActionPtr CCardBattleAI::GetAttackAction2(CCardBattleMaster*, const HeroPtr&) {
    return nullptr;
}
int CCardBattleAI::CalcActionPriorityPoint(const HeroPtr&, const FakeDamageList&) {
    return 0;
}
int CCardBattleAI::CalcActionPriorityPoint2(const HeroPtr&, const std::string&,
                                            const FakeDamageList&) {
    return 0;
}
CCardBattleAI::AIActionPtr CCardBattleAI::ChooseAction(const HeroPtr&, std::vector<AIActionPtr>) {
    return nullptr;
}
