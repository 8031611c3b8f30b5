/*
 * Drives a battle through its opening and first turns, checking the order of queued records
 * together with HP, energy, hand and hero status. A test creates both masters from decks, calls
 * BattleStart, then calls NextTurn with the side whose turn it is. The battle type has to be set
 * before the masters are created, because their starting values depend on it. A computer-played
 * side adds its own records as soon as it gets the turn.
 */
#include <gtest/gtest.h>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"
#include "tests/battle_rules/kit/BattleFixtures.h"

namespace {

using CardList = CCardBattleField::CardList;

CardList Deck(std::initializer_list<const char*> dids) {
    CardList cards;
    for (const char* did : dids) cards.push_back(std::make_shared<CCardHeroData>("", did));
    return cards;
}

// "type side" per queued record, with the step of a round-step change, emptying the queue.
std::string Stream(CCardBattleField& field) {
    std::string text;
    const auto batch = field.GetCardBattleAction()->GetActionList();
    if (!batch) return text;
    for (const auto& r : *batch) {
        if (!text.empty()) text += ", ";
        text += r->type + " " + r->side;
        if (auto step = r->GetValue<FakeRoundStepData>()) {
            text += " " + std::to_string(step->round) + "/" + std::to_string(step->step);
        }
    }
    return text;
}

class TurnFlowTest : public ::testing::Test {
protected:
    void SetUp() override { tables.Standard(); }

    void Create(int type, const CardList& blue, const CardList& red) {
        // Type 1 takes the summoner's HP from the number of heroes in the deck, type 2 starts at
        // 10 HP and 10 energy, so the type comes before the decks.
        field.battleType = type;
        field.CreateBlueMaster(blue, nullptr, 0);
        field.CreateRedMaster(red, nullptr, 0);
        // Fixes which side opens; the expected record order rests on it.
        field.firstRoundTurn = "blue";
    }

    battle_test::FixtureTables tables;
    CCardBattleField field;
};

TEST_F(TurnFlowTest, SpeedSummonerHasAsManyHitPointsAsHeroCardsUpToFive) {
    struct Case {
        CardList deck;
        int hp;
    };
    // Four cards give 3 HP because "3001" is not counted as a hero, seven heroes are capped at 5,
    // and a deck without heroes gives 0.
    const Case cases[] = {
        {Deck({"1003", "2003", "5001", "3001"}), 3},
        {Deck({"1003", "1003", "1003", "1003", "2003", "2003", "5001"}), 5},
        {Deck({"3001"}), 0},
    };
    for (const Case& c : cases) {
        CCardBattleField f;
        f.battleType = 1;
        f.CreateBlueMaster(c.deck, nullptr, 0);
        EXPECT_EQ(f.blueBattleMaster->masterHP, c.hp);
        EXPECT_EQ(f.blueBattleMaster->maxMasterHP, c.hp);
        EXPECT_EQ(f.blueBattleMaster->masterEnergy, 1);
        EXPECT_FALSE(f.blueBattleMaster->isAutoAction);
    }
}

TEST_F(TurnFlowTest, ProSidesStartFullAndNumberCardsAcrossBothSides) {
    Create(2, Deck({"8001", "1003"}), Deck({"8001", "2003", "1003"}));
    const auto& blue = *field.blueBattleMaster;
    const auto& red = *field.redBattleMaster;
    EXPECT_EQ(blue.masterHP, 10);
    EXPECT_EQ(blue.masterEnergy, 10);
    EXPECT_EQ(blue.maxMasterEnergy, 10);
    EXPECT_EQ(blue.roundEnergy, 0);
    EXPECT_TRUE(red.isAutoAction);
    EXPECT_EQ(red.aiLevel, 2);
    // Two blue cards and three red ones bring the counter to 5, so it runs on from one side to the
    // other.
    EXPECT_EQ(field.unqueCardId, 5);
    // The arguments are HP, energy, maximum energy and energy per round; the HP sets the maximum
    // too. The master is changed in place, which is why the reference taken above shows the new
    // values.
    field.SetRedMaster(7, 2, 9, -1);
    EXPECT_EQ(red.masterHP, 7);
    EXPECT_EQ(red.maxMasterHP, 7);
    EXPECT_EQ(red.masterEnergy, 2);
    EXPECT_EQ(red.maxMasterEnergy, 9);
    EXPECT_EQ(red.roundEnergy, -1);
}

TEST_F(TurnFlowTest, PlacementRoundThenActionRoundsInTurnOrder) {
    CardList blue = Deck({"1003", "1003", "1003", "2003", "2003", "1003", "1003"});
    CardList red = Deck({"1003", "1003", "1003", "2003", "2003", "1003", "1003"});
    Create(1, blue, red);
    field.BattleStart();
    // Both sides draw during the opening, before blue is handed the first turn.
    EXPECT_EQ(Stream(field),
              "RoundStepChange blue 0/1, DrawCard blue, DrawCard red, RoundStepChange blue 1/1");
    EXPECT_EQ(field.roundStage, 1);
    // The refused call must leave the turn with blue and queue nothing.
    EXPECT_FALSE(field.NextTurn("red"));  // not red's turn
    EXPECT_EQ(Stream(field), "");

    // Blue places a hero, which stays Ready through the placement round.
    auto& side = *field.blueBattleMaster;
    // Copied, because placing the card takes it out of the hand it is read from.
    const std::string id = side.handCardList.front()->cardId;
    ASSERT_TRUE(side.PlaceHandCard(id, 1, CCardBattleDefine::Ready));
    // Starting from 0 makes the later gain of 1 visible.
    side.masterEnergy = 0;
    EXPECT_TRUE(field.NextTurn("blue"));
    // Red is computer-played: it starts at once in the placement round.
    EXPECT_EQ(Stream(field), "RoundStepChange red 2/1, EndAction red");
    // The summoner HP for an empty field is charged when red ends its turn, not when the turn
    // begins, so red still has its full 5.
    EXPECT_EQ(field.redBattleMaster->masterHP, 5);
    EXPECT_EQ(side.GetHeroFromFieldCardList(id)->status, CCardBattleDefine::Ready);
    EXPECT_EQ(side.masterEnergy, 0);  // no energy in the placement round

    // Red ends with no hero standing: one summoner HP and a tip.
    EXPECT_TRUE(field.NextTurn("red"));
    EXPECT_EQ(field.redBattleMaster->masterHP, 4);
    // The round index moves on after both sides have ended their turn.
    EXPECT_EQ(field.roundIndex, 1);
    EXPECT_EQ(field.roundStage, 2);
    // The number before the slash rises with each turn, 1 for blue, 2 for red, 3 for blue again,
    // so it runs ahead of roundIndex.
    EXPECT_EQ(Stream(field),
              "ErrorTips red, RoundStepChange blue 3/2, DrawCard blue, RoundStepChange blue 3/3");
    // The placed hero becomes usable when its owner's first action turn begins.
    EXPECT_EQ(side.GetHeroFromFieldCardList(id)->status, CCardBattleDefine::Idle);
    EXPECT_EQ(side.masterEnergy, 1);
    EXPECT_EQ(side.GetHandCardCount(), 5);
    EXPECT_TRUE(side.IsStartAction());
    EXPECT_FALSE(field.redBattleMaster->IsStartAction());
}

TEST_F(TurnFlowTest, ProEnergyGainIsCappedAndRefillsOnMinusOne) {
    struct Case {
        int roundEnergy;
        int before;
        int after;
    };
    // 9 + 2 = 11 is cut to the maximum of 10, -1 fills 3 up to 10, 0 leaves 4 alone, and 2 + 3 = 5
    // fits as it is.
    for (const Case& c : {Case{2, 9, 10}, Case{-1, 3, 10}, Case{0, 4, 4}, Case{3, 2, 5}}) {
        SCOPED_TRACE(c.roundEnergy);
        CCardBattleField f;
        f.battleType = 2;
        f.CreateBlueMaster(Deck({"8001", "1003"}), nullptr, 0);
        f.CreateRedMaster(Deck({"8001", "1003"}), nullptr, 0);
        f.firstRoundTurn = "blue";
        f.SetBlueMaster(10, c.before, 10, c.roundEnergy);
        f.BattleStart();
        // Starting the battle adds no energy; the gain is due when the turn comes back to blue,
        // hence the two turns below.
        EXPECT_EQ(f.blueBattleMaster->masterEnergy, c.before);
        ASSERT_TRUE(f.NextTurn("blue"));
        ASSERT_TRUE(f.NextTurn("red"));
        EXPECT_EQ(f.blueBattleMaster->masterEnergy, c.after);
        EXPECT_NE(f.blueBattleMaster->GetHeroFromFieldCardList(5), nullptr);
    }
}

TEST_F(TurnFlowTest, SwitchingTheComputerOnStartsOneChain) {
    Create(1, Deck({"1003", "1003"}), Deck({"1003", "1003"}));
    EXPECT_FALSE(field.IsAutoAction("blue"));
    // The side name is matched here despite its capital letter, while an unknown side simply
    // answers false.
    EXPECT_TRUE(field.IsAutoAction("Red"));
    EXPECT_FALSE(field.IsAutoAction("green"));
    field.SetAutoAction("blue", true);  // before the start: no chain
    EXPECT_EQ(Stream(field), "");
    // Switched off again so that the battle starts with blue played by hand.
    field.SetAutoAction("blue", false);
    field.BattleStart();
    Stream(field);
    field.SetAutoAction("blue", true);
    // The repeated call must not start a second chain, which would show as another "EndAction
    // blue" in the records.
    field.SetAutoAction("blue", true);
    EXPECT_EQ(Stream(field), "EndAction blue");
    EXPECT_TRUE(field.blueBattleMaster->isDoAction);
}

}  // namespace
