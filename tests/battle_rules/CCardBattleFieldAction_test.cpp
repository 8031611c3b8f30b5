/*
 * Checks how the field takes action records: DoAction either refuses one and leaves the battle as
 * it was, or carries it out and queues records of what happened. The fixture builds a started
 * speed battle in blue's placement turn, the tests send records made by CCardBattleAction, and
 * Records() turns the queue into text. Reading the queue also empties it, so tests call Records()
 * after their preparations to see just the records of the next action.
 */
#include <gtest/gtest.h>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/RecordPrinter.h"

namespace {

using CardList = CCardBattleField::CardList;

CardList Deck(int count, const char* did) {
    CardList cards;
    for (int i = 0; i < count; ++i) cards.push_back(std::make_shared<CCardHeroData>("", did));
    return cards;
}

// A speed battle in blue's placement turn, the queue emptied.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables.Standard();
        field.battleType = 1;
        field.CreateBlueMaster(Deck(7, "1003"), nullptr, 0);
        field.CreateRedMaster(Deck(7, "1003"), nullptr, 0);
        field.firstRoundTurn = "blue";
        field.BattleStart();
        Records();
    }

    // Gives an empty string when nothing is queued, which is how the tests show that a refused
    // action left no record.
    std::string Records() {
        const auto batch = field.GetCardBattleAction()->GetActionList();
        return batch ? battle_test::RecordsText(*batch) : "";
    }

    FakeActionDataPtr Place(const std::string& side, const std::string& cardId, int posId) {
        return CCardBattleAction::CreatePlaceCardOper(side, cardId, posId);
    }

    // Card ids are given during the battle, so tests read them from the hand; at() throws if the
    // hand is too short.
    std::string HandId(CCardBattleMaster& m, int i = 0) { return m.handCardList.at(i)->cardId; }

    battle_test::FixtureTables tables;
    CCardBattleField field;
};

TEST_F(ActionTest, PlaceCardRefusalsLeaveTheBattleUnchanged) {
    auto& blue = *field.blueBattleMaster;
    auto& red = *field.redBattleMaster;
    const std::string card = HandId(blue);
    struct Case {
        const char* what;
        FakeActionDataPtr record;
    };
    // The outer record says blue and its payload says red; the two have to agree.
    auto mismatched = Place("blue", card, 1);
    mismatched->GetValue<FakePlaceCardOper>()->side = "red";
    // Each record has one thing wrong, so its refusal shows that this single condition is checked.
    const Case cases[] = {
        {"not red's turn", Place("red", HandId(red), 1)},
        {"no such cell in the speed grid", Place("blue", card, 5)},
        {"card not in the hand", Place("blue", "999", 1)},
        {"payload of another side", mismatched},
        {"unknown type", CCardBattleAction::CreateTurnFinishOper("blue")},
        {"no payload", std::make_shared<FakeActionData>(FakeActionData{"blue", "PlaceCard", {}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(field.DoAction(c.record));
        EXPECT_EQ(Records(), "");
        EXPECT_EQ(blue.GetHandCardCount(), 5);
        EXPECT_EQ(red.GetHandCardCount(), 5);
        EXPECT_EQ(blue.GetFieldCardCount() + red.GetFieldCardCount(), 0);
    }
    // Placing this card needs an energy of at least 0: -1 is refused, and the same card is
    // accepted at 0.
    blue.masterEnergy = -1;
    EXPECT_FALSE(field.DoAction(Place("blue", card, 1)));
    blue.masterEnergy = 0;
    EXPECT_TRUE(field.DoAction(Place("blue", card, 1)));
    EXPECT_EQ(Records(), "PlaceCard blue side=blue card=" + card + " pos=b1\n");
    // Placed in the placement round: Ready until round 1.
    EXPECT_EQ(blue.GetHeroFromFieldCardList(card)->status, CCardBattleDefine::Ready);
    // The card, the cell and the turn would all do, so the refusal comes from the finished battle.
    field.isFinish = true;
    EXPECT_FALSE(field.DoAction(Place("blue", HandId(blue), 2)));
    EXPECT_EQ(Records(), "");
}

TEST_F(ActionTest, PlacedInAnActionRoundTheHeroMayActAtOnce) {
    // Both sides' placement turns have to end first; after that it is blue's turn again, now in an
    // action round.
    ASSERT_TRUE(field.NextTurn("blue"));
    ASSERT_TRUE(field.NextTurn("red"));
    Records();
    auto& blue = *field.blueBattleMaster;
    const std::string card = HandId(blue);
    ASSERT_TRUE(field.DoAction(Place("blue", card, 2)));
    EXPECT_EQ(blue.GetHeroFromFieldCardList(card)->status, CCardBattleDefine::Idle);
}

TEST_F(ActionTest, SwitchHeroNeedsCellsOfOneSide) {
    auto& blue = *field.blueBattleMaster;
    const std::string card = HandId(blue);
    ASSERT_TRUE(field.DoAction(Place("blue", card, 1)));
    Records();
    // Cell 1 is blue's and cell 2 is red's, and a swap must not cross sides.
    EXPECT_FALSE(field.DoAction(CCardBattleAction::CreateSwitchHeroOper("blue", 1, "red", 2)));
    EXPECT_EQ(blue.GetHeroFromFieldCardList(card)->posId, 1);
    EXPECT_EQ(Records(), "");
}

TEST_F(ActionTest, RoundStepEchoesAndRevivesNeedNoTurn) {
    auto echo = [&](const char* side, int step) {
        return field.DoAction(CCardBattleAction::CreateRoundStepChangeOper(side, 9, step));
    };
    // These steps are accepted from red during blue's turn, but they change nothing that is
    // recorded.
    for (int step : {1, 2, 4}) {
        EXPECT_TRUE(echo("red", step));
        EXPECT_EQ(Records(), "");
    }
    // Step 3 is the one that is answered: the field reports step 4, ends red's action and sets
    // isDoAction.
    EXPECT_TRUE(echo("red", 3));
    EXPECT_EQ(Records(), "RoundStepChange red side=red round=" + std::to_string(field.turnIndex) +
                             " step=4\nEndAction red\n");
    EXPECT_TRUE(field.redBattleMaster->isDoAction);
    EXPECT_FALSE(echo("green", 3));

    // A revive of a dead red hero during blue's turn.
    auto& red = *field.redBattleMaster;
    const std::string card = HandId(red);
    // Placed through the summoner itself, since DoAction would refuse a red placement in blue's
    // turn.
    ASSERT_TRUE(red.PlaceHandCard(card, 1, CCardBattleDefine::Idle));
    auto hero = red.GetHeroFromFieldCardList(card);
    // The revive reports an attack loss, but an attack of 1 stays at 1.
    hero->atk = 1;
    hero->hp = 0;
    hero->reviveFlag = true;
    ASSERT_TRUE(red.RemoveFieldCard(hero));
    Records();
    auto revive = CCardBattleAction::CreateHeroReviveOper("red", card, "");
    EXPECT_TRUE(field.DoAction(revive));
    EXPECT_EQ(hero->status, CCardBattleDefine::Idle);
    EXPECT_EQ(hero->hp, hero->maxHp);
    EXPECT_EQ(hero->atk, 1);
    EXPECT_FALSE(hero->reviveFlag);
    EXPECT_EQ(red.GetHeroFromFieldCardList(1), hero);
    EXPECT_NE(Records().find("攻击力下降1"), std::string::npos);
    EXPECT_FALSE(field.DoAction(revive));  // no longer dead
}

}  // namespace
