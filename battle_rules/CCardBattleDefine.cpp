#include "battle_rules/CCardBattleDefine.h"

#include "battle_rules/CCardBattleMaster.h"

int CCardBattleDefine::GetRoundDrawCardNum(int battleType) {
    return battleType == 2 ? static_cast<int>(ProCardBattleConfig::RoundDrawCard) : 0;
}

int CCardBattleDefine::GetRoundEnergy(int battleType, const CCardBattleMaster* cardBattleMaster) {
    if (battleType == 1) return static_cast<int>(SpeedCardBattleConfig::RoundEnergy);
    if (battleType == 2) return cardBattleMaster ? cardBattleMaster->roundEnergy : 0;
    return 0;
}

int CCardBattleDefine::GetCardDefeatEnergy(int battleType) {
    if (battleType == 1) return static_cast<int>(SpeedCardBattleConfig::CardDefeatAddMaxEnergy);
    if (battleType == 2) return static_cast<int>(ProCardBattleConfig::CardDefeatAddMaxEnergy);
    return 0;
}

int CCardBattleDefine::GetPlaceCardUseEnergy(int battleType) {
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
    return 0;
}
