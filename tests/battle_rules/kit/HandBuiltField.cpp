/*
 * Puts a battle field into a chosen state by hand: sides first, then cards in hand, then heroes on
 * cells. MakeSides must come first, since the other helpers work on the masters it creates.
 */
#include "tests/battle_rules/kit/HandBuiltField.h"

#include <gtest/gtest.h>

#include "tests/battle_rules/kit/BattleTestKit.h"

namespace battle_test {

void MakeSides(CCardBattleField& field, int battleType, const SideStats& stats) {
    field.battleType = battleType;
    // Replacing a master destroys the previous one, so references taken before this call no longer
    // hold.
    for (auto* slot : {&field.blueBattleMaster, &field.redBattleMaster}) {
        *slot = std::make_unique<CCardBattleMaster>(&field);
        (*slot)->battleType = battleType;
        (*slot)->masterHP = (*slot)->maxMasterHP = stats.hp;
        (*slot)->maxMasterEnergy = stats.maxEnergy;
        // Energy that is not given keeps the value the master was constructed with.
        if (stats.energy) (*slot)->masterEnergy = *stats.energy;
    }
    field.blueBattleMaster->side = "blue";
    field.redBattleMaster->side = "red";
}

void StartBlueAction(CCardBattleField& field) {
    field.isStart = true;
    field.isFinish = false;
    // Flags and stage are set before StartAction, so it runs on a field already in the action
    // stage.
    field.roundStage = static_cast<int>(CCardBattleDefine::CardBattleRound::Action);
    field.blueBattleMaster->StartAction();
}

CCardBattleField::CardPtr DrawToHand(CCardBattleMaster& master,
                                     std::shared_ptr<CCardHeroData> card) {
    master.InitCardList({std::move(card)});
    master.DrawCard(1);
    return master.handCardList.back();
}

// The card is created with an empty id, so callers read the id from the returned card.
CCardBattleField::CardPtr DrawToHand(CCardBattleMaster& master, const char* did) {
    return DrawToHand(master, std::make_shared<CCardHeroData>("", did));
}

// Skips the deck and the draw, so the id and side are filled in here.
CCardBattleField::CardPtr DealToHand(CCardBattleField& field, CCardBattleMaster& master,
                                     const char* did) {
    auto card = std::make_shared<CCardHeroData>(std::to_string(field.IncrUnqueCardId()), did);
    card->side = master.side;
    master.handCardList.push_back(card);
    return card;
}

CCardBattleField::HeroPtr PlayOnto(CCardBattleField& field, const char* cell,
                                   const std::string& cardId, int status) {
    const auto pos = Cell(cell);
    CCardBattleMaster* master = field.GetMasterBySide(pos->side);
    // A refused placement is recorded as a failure without ending the test.
    EXPECT_TRUE(master->PlaceHandCard(cardId, pos->index, status));
    return master->GetHeroFromFieldCardList(cardId);
}

}  // namespace battle_test
