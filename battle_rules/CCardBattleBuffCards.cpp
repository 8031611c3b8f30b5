#include "battle_rules/CCardBattleBuff.h"

// The summoner buffs' card operations: hand, deck and grid swaps, draws and revives.
// Not yet filled in: each does nothing.

void CCardBattleBuff::DoSwitchHandCardAndHero() {}
void CCardBattleBuff::DoSwitchHandCardAndHero(const HeroPtr&, const CardPtr&) {}
void CCardBattleBuff::DoSwitchHeroAndHero() {}
void CCardBattleBuff::DoRotateWoodHorse() {}
void CCardBattleBuff::DoAddHandCard(const std::string&, const std::string&) {}
void CCardBattleBuff::DoDrawCard(const std::string&, const std::string&) {}
void CCardBattleBuff::DoReDrawCard() {}
void CCardBattleBuff::DoRemoveAndDrawCard() {}
void CCardBattleBuff::DoReviveCard(const std::string&) {}
void CCardBattleBuff::DoTakeBackFieldCard() {}
