/*
 * Turns a battle type into the numbers of that type's configuration enum: 1 picks the speed
 * values, 2 the pro values, and another type falls through to 0 or false. The getters keep no
 * state, so they can be called in any order; only the round energy of a pro battle is read from a
 * live object. The assertions at the end run at compile time and tie the record type texts to the
 * action kinds.
 */
#include "battle_rules/CCardBattleDefine.h"

#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/FakeActionData.h"

int CCardBattleDefine::GetRoundDrawCardNum(int battleType) {
    // The speed enum has no RoundDrawCard, so type 1 gives 0 just like an unknown type; type 2
    // gives 1.
    return battleType == 2 ? static_cast<int>(ProCardBattleConfig::RoundDrawCard) : 0;
}

int CCardBattleDefine::GetRoundEnergy(int battleType, const CCardBattleMaster* cardBattleMaster) {
    // The -1 is a signal and not an amount, so a caller must test for it before doing arithmetic.
    // The master isn't read here and may be null.
    if (battleType == 1) return static_cast<int>(SpeedCardBattleConfig::RoundEnergy);
    // The amount comes from the side itself, not from ProCardBattleConfig::RoundEnergy, so it can
    // differ from the 3 given there. A null master gives 0.
    if (battleType == 2) return cardBattleMaster ? cardBattleMaster->roundEnergy : 0;
    return 0;
}

int CCardBattleDefine::GetCardDefeatEnergy(int battleType) {
    if (battleType == 1) return static_cast<int>(SpeedCardBattleConfig::CardDefeatAddMaxEnergy);
    if (battleType == 2) return static_cast<int>(ProCardBattleConfig::CardDefeatAddMaxEnergy);
    return 0;
}

int CCardBattleDefine::GetPlaceCardUseEnergy(int battleType) {
    // Both types cost 0 at present, the same result as for an unknown type, so 0 doesn't tell a
    // caller that the type is valid.
    if (battleType == 1) return static_cast<int>(SpeedCardBattleConfig::PlaceCardUseEnergy);
    if (battleType == 2) return static_cast<int>(ProCardBattleConfig::PlaceCardUseEnergy);
    return 0;
}

int CCardBattleDefine::GetUpgradeCardUseEnergy(int battleType) {
    if (battleType == 1) return static_cast<int>(SpeedCardBattleConfig::UpgardeUseEnergy);
    if (battleType == 2) return static_cast<int>(ProCardBattleConfig::UpgardeUseEnergy);
    return 0;
}

bool CCardBattleDefine::IsEnableCharge(int battleType) {
    // Only exactly 1 enables charging; a config value of 2 would read as off.
    if (battleType == 1) return static_cast<int>(SpeedCardBattleConfig::EnableCharge) == 1;
    if (battleType == 2) return static_cast<int>(ProCardBattleConfig::EnableCharge) == 1;
    return false;
}

int CCardBattleDefine::GetChargeAttr() {
    return 1;
}

int CCardBattleDefine::GetMaxHandCardCount(int battleType) {
    if (battleType == 1) return static_cast<int>(SpeedCardBattleConfig::MaxHandCard);
    if (battleType == 2) return static_cast<int>(ProCardBattleConfig::MaxHandCard);
    // An unknown type gets a limit of 0, while both known types get 5.
    return 0;
}

// The record type texts are the kinds' names.
static_assert(FakeActionKindName(FakeActionKind::PlaceCard) ==
              CCardBattleDefine::ACTION_PLACE_CARD);
// Changing the text on one side alone stops the build here. The list is written by hand, so a new
// kind needs its own assertion to be covered.
static_assert(FakeActionKindName(FakeActionKind::SwitchHero) ==
              CCardBattleDefine::ACTION_SWITCH_HERO);
static_assert(FakeActionKindName(FakeActionKind::HeroDoAttack) ==
              CCardBattleDefine::ACTION_HERO_DO_ATTACK);
static_assert(FakeActionKindName(FakeActionKind::CardDoAttack) ==
              CCardBattleDefine::ACTION_CARD_DO_ATTACK);
static_assert(FakeActionKindName(FakeActionKind::DrawCard) == CCardBattleDefine::ACTION_DRAW_CARD);
static_assert(FakeActionKindName(FakeActionKind::HeroUpgrade) ==
              CCardBattleDefine::ACTION_HERO_UPGRADE);
static_assert(FakeActionKindName(FakeActionKind::HeroSummon) ==
              CCardBattleDefine::ACTION_HERO_SUMMON);
static_assert(FakeActionKindName(FakeActionKind::TurnFinish) ==
              CCardBattleDefine::ACTION_TURN_FINISH);
static_assert(FakeActionKindName(FakeActionKind::EndAction) ==
              CCardBattleDefine::ACTION_END_ACTION);
static_assert(FakeActionKindName(FakeActionKind::BattleResult) ==
              CCardBattleDefine::ACTION_BATTLE_RESULT);
static_assert(FakeActionKindName(FakeActionKind::HeroRevive) ==
              CCardBattleDefine::ACTION_HERO_REVIVE);
static_assert(FakeActionKindName(FakeActionKind::HeroBackDamage) ==
              CCardBattleDefine::ACTION_HERO_BACK_DAMAGE);
static_assert(FakeActionKindName(FakeActionKind::RoundStepChange) ==
              CCardBattleDefine::ACTION_ROUND_STEP_CHANGE);
static_assert(FakeActionKindName(FakeActionKind::ErrorTips) ==
              CCardBattleDefine::ACTION_ERROR_TIPS);
static_assert(FakeActionKindName(FakeActionKind::SkillTips) ==
              CCardBattleDefine::ACTION_SKILL_TIPS);
// This text begins with the whole of "CardDoAttack", so record types must be compared in full, not
// by prefix.
static_assert(FakeActionKindName(FakeActionKind::CardDoAttackNoCard) ==
              CCardBattleDefine::ACTION_CARD_DO_ATTACK_NO_CARD);
