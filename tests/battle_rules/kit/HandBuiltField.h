#pragma once
// A battle field put together by hand, without the turn flow: both summoners made
// directly, cards dealt into a hand and played onto a cell.

#include <memory>
#include <optional>
#include <string>

#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"

namespace battle_test {

// What both summoners start with.
struct SideStats {
    int hp = 5;
    int maxEnergy = 3;
    // Left as a new summoner has it when unset.
    std::optional<int> energy;
};

// Makes both sides, "blue" and "red", anew for the battle type.
void MakeSides(CCardBattleField& field, int battleType, const SideStats& stats);

// A running battle in blue's action turn.
void StartBlueAction(CCardBattleField& field);

// The card drawn into the side's hand through its draw pile (so it gets a battle id).
CCardBattleField::CardPtr DrawToHand(CCardBattleMaster& master,
                                     std::shared_ptr<CCardHeroData> card);
CCardBattleField::CardPtr DrawToHand(CCardBattleMaster& master, const char* did);

// A new card of the design id put straight into the side's hand with the field's next id.
CCardBattleField::CardPtr DealToHand(CCardBattleField& field, CCardBattleMaster& master,
                                     const char* did);

// Plays the hand card onto the cell ("b1", "r2") with the status; answers the hero.
CCardBattleField::HeroPtr PlayOnto(CCardBattleField& field, const char* cell,
                                   const std::string& cardId, int status = CCardBattleDefine::Idle);

}  // namespace battle_test
