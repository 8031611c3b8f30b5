/*
 * Defines the parts of the battle field that build its helpers on demand, resolve whose turn it
 * is, and forward small records to the queue. A helper is built when its getter finds none, and
 * the field keeps ownership. The turn side comes from the masters' own state, blue being asked
 * first.
 */
#include "battle_rules/CCardBattleField.h"

#include <algorithm>
#include <cctype>

#include "battle_rules/CCardBattleAI.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardHeroData.h"

std::function<void()> CCardBattleField::updateTopBarHook;
std::function<void()> CCardBattleField::updateMainStoryTitleHook;

CCardBattleField::CCardBattleField() = default;

CCardBattleField::~CCardBattleField() = default;

CCardBattleAction* CCardBattleField::MakeCardBattleAction() {
    cardBattleAction = std::make_unique<CCardBattleAction>();
    return cardBattleAction.get();
}

CCardBattleAI* CCardBattleField::MakeCardBattleAI() {
    cardBattleAI = std::make_unique<CCardBattleAI>(this);
    return cardBattleAI.get();
}

std::string CCardBattleField::GetRoundTurnSide() {
    if (blueBattleMaster && blueBattleMaster->IsStartAction()) return blueBattleMaster->side;
    // Red is also the answer when neither side is acting, so this name alone doesn't prove that
    // red may act.
    return redBattleMaster ? redBattleMaster->side : std::string("red");
}

CCardBattleMaster* CCardBattleField::GetTurnMaster() {
    return GetMasterBySide(GetRoundTurnSide());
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
