/*
 * Checks one side of a card battle by itself: its deck, hand, field, dead and removed lists, and
 * its HP and energy. BattleSideTest builds a blue side on a real field object, and the helpers
 * deal cards, put heroes on cells and turn card lists or queued records into short texts to
 * compare. Cards pass from deck to hand to field, and from there to the dead list, the removed
 * pile or back. Battle ids come from a counter on the field, so the literal ids in the
 * expectations depend on the order in which each test deals its cards.
 */
#include "battle_rules/CCardBattleMaster.h"

#include <gtest/gtest.h>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "core/CDebug.h"
#include "platform/random/Random.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/RecordPrinter.h"
#include "tests/battle_rules/kit/ScriptedRandom.h"

namespace {

using Master = CCardBattleMaster;
using battle_test::ScriptedRandom;

// Shared state for the tests of one side. A test that needs the larger grid sets battleType to 2
// itself, before it places or moves heroes.
class BattleSideTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables.Standard();
        // Battle type 1 is played here on cells 1 and 2. Type 2 adds cells 3 and 4 and the
        // summoner's cell 5.
        side.side = "blue";
        side.battleType = 1;
        side.maxMasterHP = 5;
        side.masterHP = 5;
    }

    // A card instance of a design id with its level-1 values.
    static Master::CardPtr Card(const char* did, int hp = 10, int atk = 3) {
        auto card = std::make_shared<CCardHeroData>("", did);
        card->hp = hp;
        card->atk = atk;
        return card;
    }

    // Deals cards of these design ids into the deck, bottom first.
    void Deck(std::initializer_list<const char*> dids) {
        Master::CardList cards;
        for (const char* did : dids) cards.push_back(Card(did));
        // InitCardList gives out the battle ids in list order, so the last design id gets the
        // highest id and lies on top.
        side.InitCardList(cards);
    }

    // Joins battle ids from the front of the list to the back. The back of the deck is its top, so
    // a deck reads bottom to top, while a hand reads in the order the cards were drawn.
    std::string Ids(const Master::CardList& cards) {
        std::string text;
        for (const auto& c : cards) text += (text.empty() ? "" : " ") + c->cardId;
        return text;
    }

    // Takes the batch of records queued since the last call, so a second call in a test shows just
    // what happened in between. With nothing queued the batch is null and the text is empty.
    std::string Records() {
        const auto batch = field.GetCardBattleAction()->GetActionList();
        return batch ? battle_test::RecordsText(*batch) : "";
    }

    // Puts a hand card of that design id on a cell with a status.
    Master::HeroPtr Place(const char* did, int posId, int status = CCardBattleDefine::Idle) {
        Deck({did});
        side.DrawCard(1);
        // A drawn card goes to the end of the hand, so back() is the new card even when the hand
        // already held others.
        const std::string id = side.handCardList.back()->cardId;
        // EXPECT rather than ASSERT, because a fatal gtest assertion needs a function that returns
        // void. If the placement is refused, the lookup below finds no hero and the caller gets an
        // empty pointer.
        EXPECT_TRUE(side.PlaceHandCard(id, posId, status));
        return side.GetHeroFromFieldCardList(id);
    }

    // Declaration order matters: side takes the address of field, so field must be built before it
    // and destroyed after it.
    battle_test::FixtureTables tables;
    CCardBattleField field;
    Master side{&field};
};

// Both sides draw ids from the one counter on the field. Blue takes 1 and 2, so red starts at 3,
// and the null entry is dropped without using up a number: red's second real card is 4, where the
// counter stops.
TEST_F(BattleSideTest, DealtCardsAreNumberedAcrossBothSides) {
    Deck({"1003", "2003"});
    Master red(&field);
    red.side = "red";
    red.InitCardList({Card("3001"), nullptr, Card("1003")});
    EXPECT_EQ(Ids(side.cardList), "1 2");
    EXPECT_EQ(Ids(red.cardList), "3 4");
    EXPECT_EQ(side.cardList[1]->side, "blue");
    EXPECT_EQ(red.cardList[0]->side, "red");
    EXPECT_EQ(field.unqueCardId, 4);
}

// One scripted shuffle with the deck it must give.
struct ShuffleCase {
    std::vector<int> draws;  // the indexes taken, one per card
    const char* deck;        // battle ids bottom to top after the shuffle
};

TEST_F(BattleSideTest, ShuffleLeavesCardsAbove9000OnTop) {
    // Ids: 1 = 1003, 2 = 2003, 3 = 9005, 4 = 3001, 5 = 9006.
    const ShuffleCase cases[] = {
        {{0, 0, 0, 0, 0}, "1 2 4 3 5"},
        {{4, 3, 2, 1, 0}, "4 2 1 5 3"},
        {{2, 0, 2, 0, 0}, "1 2 4 3 5"},
        {{1, 1, 1, 1, 0}, "2 4 1 3 5"},
    };
    // Each case starts from an empty deck and a counter at 0, so that the five cards get ids 1 to
    // 5 again.
    for (const auto& c : cases) {
        side.cardList.clear();
        field.unqueCardId = 0;
        Deck({"1003", "2003", "9005", "3001", "9006"});
        ScriptedRandom script;
        // With n cards left an index from 0 to n - 1 is asked for, down to the last single card.
        // Draws 4 3 2 1 0 take the cards out as 5 4 3 2 1; the ordinary ones keep that order as 4
        // 2 1, and the two above 9000 follow as 5 3, which makes "4 2 1 5 3".
        for (int n = 5; n >= 1; --n) script.Expect(0, n, c.draws[5 - n]);
        side.ShuffleCardList();
        EXPECT_EQ(Ids(side.cardList), c.deck);
    }
}

TEST_F(BattleSideTest, SeededShuffleAndDrawRepeat) {
    // Both runs must start alike, so the deck, the hand and the id counter are reset and the
    // generator is seeded again right before the shuffle. Left-over ids alone would make the two
    // texts differ.
    auto run = [&] {
        side.cardList.clear();
        side.handCardList.clear();
        field.unqueCardId = 0;
        Deck({"1003", "1003", "2003", "2003", "3001", "9005", "1003", "2003"});
        platform::Random::Seed(20261226);
        side.ShuffleCardList();
        side.DrawCard(3);
        return Ids(side.handCardList) + " | " + Ids(side.cardList);
    };
    const std::string first = run();
    EXPECT_EQ(run(), first);
    // The 9005 card (id 6) lay on top and is drawn first.
    EXPECT_EQ(side.handCardList.front()->cardId, "6");
    EXPECT_EQ(side.handCardList.size(), 3u);
    // Eight cards dealt less the three drawn.
    EXPECT_EQ(side.cardList.size(), 5u);
}

// Asking for more cards than the deck holds draws what is there, and drawing from an empty deck or
// a negative number changes nothing.
TEST_F(BattleSideTest, DrawingTakesFromTheTop) {
    Deck({"1003", "2003"});
    side.DrawCard(3);
    EXPECT_EQ(Ids(side.handCardList), "2 1");
    EXPECT_TRUE(side.cardList.empty());
    side.DrawCard(1);
    side.DrawCard(-1);
    EXPECT_EQ(side.GetHandCardCount(), 2);

    Deck({"1003", "3001", "1003", "2003", "3001"});  // ids 3..7
    // The first digit of the design id is the card type here. From the top, 7 is a 3001 and 6 a
    // 2003, so the first card of type "1" is 5; cards passed over stay in their places.
    side.DrawCardByCardType("1", 1);
    EXPECT_EQ(side.handCardList.back()->cardId, "5");
    // Five are asked for but just 7 and 4 are of type "3", so two come, topmost first.
    side.DrawCardByCardType("3", 5);
    EXPECT_EQ(Ids(side.handCardList), "2 1 5 7 4");
    EXPECT_EQ(Ids(side.cardList), "3 6");
}

TEST_F(BattleSideTest, DrawByTypeCountSplitsTheDeck) {
    Deck({"1003", "3001", "8001", "2003", "5001", "1003"});  // ids 1..6
    // The arguments count heroes, then magic and super cards together, then summoners. Each group
    // is taken from the top of the deck, whatever lies between its cards.
    side.DrawCardByTypeCount(1, 2, 1);
    // Heroes first (top hero 6), then magic and super cards (5, then 2), then the summoner.
    EXPECT_EQ(Ids(side.handCardList), "6 5 2 3");
    EXPECT_EQ(Ids(side.cardList), "1 4");
}

TEST_F(BattleSideTest, TopCards) {
    Deck({"1003", "2003", "3001"});
    // The result lists the top card first, the reverse of the deck's own order. A count of 0 still
    // gives one card, and a count above the deck size gives the whole deck.
    EXPECT_EQ(Ids(side.GetTopCardList(2)), "3 2");
    EXPECT_EQ(Ids(side.GetTopCardList(0)), "3");
    EXPECT_EQ(Ids(side.GetTopCardList(9)), "3 2 1");
    const auto first = side.cardList[0];
    // Entry 0 stands for the top card, entry 1 for the one below. So card 1 replaces card 3 on
    // top, and the null entry leaves card 2 as it was.
    side.UpdateTopCardList({first, nullptr});
    EXPECT_EQ(Ids(side.cardList), "1 2 1");
    // Four entries for a deck of three: the list is refused as a whole. Had the first three been
    // written, the deck would read "1 1 1".
    side.UpdateTopCardList({first, first, first, first});
    EXPECT_EQ(Ids(side.cardList), "1 2 1");
}

TEST_F(BattleSideTest, RedrawKeepsOneCard) {
    Deck({"1003", "2003", "3001", "1003", "2003", "9005", "3001"});
    side.DrawCard(4);
    // The kept card is taken from the second place, so finding it at the front afterwards shows
    // that the hand was rebuilt around it.
    const std::string kept = side.handCardList[1]->cardId;
    platform::Random::Seed(5);
    side.ReDrawCard(kept);
    EXPECT_EQ(side.GetHandCardCount(), 4);
    EXPECT_EQ(side.handCardList.front()->cardId, kept);
    // Seven cards were dealt and four are in the hand again, so no card was lost or doubled by the
    // redraw.
    EXPECT_EQ(side.GetLeftCardCount(), 3);
    // A short deck leaves the hand short.
    side.cardList.clear();
    side.ReDrawCard(kept);
    EXPECT_EQ(side.GetHandCardCount(), 4);
}

TEST_F(BattleSideTest, PlacingAHeroCard) {
    Deck({"1003"});
    side.DrawCard(1);
    auto card = side.handCardList[0];
    // Values that differ from a plain card's, to show that placing copies them from the card to
    // the hero. The hero's maximum HP and first maximum both come from the card's current HP of
    // 10.
    card->extAtk = 2;
    card->def = 1;
    ASSERT_TRUE(side.PlaceHandCard("1", 2, CCardBattleDefine::Ready));
    EXPECT_TRUE(side.handCardList.empty());
    const auto hero = side.GetHeroFromFieldCardList(2);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->cardId, "1");
    EXPECT_EQ(hero->side, "blue");
    EXPECT_EQ(hero->posId, 2);
    EXPECT_EQ(hero->status, CCardBattleDefine::Ready);
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->maxHp, 10);
    EXPECT_EQ(hero->initMaxHp, 10);
    EXPECT_EQ(hero->atk, 3);
    EXPECT_EQ(hero->extAtk, 2);
    EXPECT_EQ(hero->def, 1);
    EXPECT_EQ(hero->extBuffList, card->extBuffList);
    EXPECT_EQ(hero->extBehaverList, card->extBehaverList);
}

TEST_F(BattleSideTest, PlacingOnADeadHerosCellAndRefusingALivingOne) {
    battle_test::LogLevelScope level(1);
    // This hero takes id 1, so the two cards dealt next are 2 and 3, the ids used below.
    const auto first = Place("1003", 1);
    Deck({"2003", "3001"});
    side.DrawCard(2);
    CDebug::Capture capture;
    // A living hero blocks the cell; the card stays in the hand.
    EXPECT_FALSE(side.PlaceHandCard("2", 1, CCardBattleDefine::Ready));
    EXPECT_TRUE(capture.Contains("fieldcard exist, posId:1"));
    EXPECT_TRUE(side.GetCardFromHandCardList("2"));
    // A dead one does not.
    first->status = CCardBattleDefine::Dead;
    EXPECT_TRUE(side.PlaceHandCard("2", 1, CCardBattleDefine::Ready));
    EXPECT_EQ(side.GetHeroFromFieldCardList(1)->cardId, "2");
    // Magic cards and missing cards are refused.
    EXPECT_FALSE(side.PlaceHandCard("3", 2, CCardBattleDefine::Ready));
    // Cell 2 is empty here, so this refusal and the next come from the card and not from the cell.
    EXPECT_TRUE(capture.Contains("handcard isn't herocard, cardId:3"));
    EXPECT_FALSE(side.PlaceHandCard("99", 2, CCardBattleDefine::Ready));
    EXPECT_TRUE(capture.Contains("handcard not exist, cardId:99"));
}

TEST_F(BattleSideTest, SummonerCardTakesTheSidesMaximumHp) {
    side.battleType = 2;
    // The maximum and the current HP differ on purpose, and both differ from the card's own 10: a
    // summoner entering the field shows 12, the maximum, and not 7.
    side.maxMasterHP = 12;
    side.masterHP = 7;
    Deck({"1003", "8001", "2003"});
    // Finds the summoner in the middle of the deck and puts it on cell 5 without leaving it in the
    // hand. The other two cards keep their order.
    side.DrawAndPlaceMasterCard();
    const auto summoner = side.GetHeroFromFieldCardList(5);
    ASSERT_TRUE(summoner);
    EXPECT_EQ(summoner->cardId, "2");
    EXPECT_EQ(summoner->maxHp, 12);
    EXPECT_EQ(summoner->hp, 12);
    EXPECT_EQ(summoner->status, CCardBattleDefine::Ready);
    EXPECT_EQ(Ids(side.cardList), "1 3");
    EXPECT_TRUE(side.handCardList.empty());
    // The summoner hero then follows the summoner's HP.
    EXPECT_EQ(side.ModifyHP(-3), -3);
    EXPECT_EQ(summoner->hp, 4);
    EXPECT_EQ(side.ModifyHP(20), 8);
    EXPECT_EQ(summoner->hp, 12);
}

TEST_F(BattleSideTest, RemovingAndClearingHeroes) {
    const auto hero = Place("1003", 1);
    // Changed values, so that the card in the removed pile can be told apart from the hero: it
    // must be back at level 1 with 10 HP.
    hero->hp = 1;
    hero->level = 2;
    // A removed hero is marked dead and moves to the dead list as the same object. A second
    // removal finds nothing on the field and returns false, as does removal by the empty cell 4.
    EXPECT_TRUE(side.RemoveFieldCard(hero->cardId));
    EXPECT_EQ(hero->status, CCardBattleDefine::Dead);
    EXPECT_TRUE(side.fieldCardList.empty());
    EXPECT_EQ(side.GetHeroFromDeadFieldCardList(hero->cardId), hero);
    EXPECT_FALSE(side.RemoveFieldCard(hero->cardId));
    EXPECT_FALSE(side.RemoveFieldCard(4));
    side.MoveCardToFieldCardListFromDead(hero->cardId);
    EXPECT_EQ(side.GetHeroFromFieldCardList(hero->cardId), hero);
    EXPECT_TRUE(side.RemoveFieldCard(hero));
    // The dead list empties into the removed pile, which holds cards and not heroes, so each hero
    // is turned back into a card with its battle id kept.
    side.ClearDeadFieldCardList();
    EXPECT_TRUE(side.deadFieldCardList.empty());
    ASSERT_EQ(side.removeCardList.size(), 1u);
    const auto card = side.removeCardList[0];
    EXPECT_EQ(card->cardId, hero->cardId);
    EXPECT_EQ(card->level, 1);
    EXPECT_EQ(card->hp, 10);
}

TEST_F(BattleSideTest, DeadStatusSweep) {
    battle_test::LogLevelScope level(1);
    const auto a = Place("1003", 1);
    const auto b = Place("2003", 2);
    // Marked dead but still in the field list, the state that the sweep looks for. It moves such
    // heroes to the dead list and logs their count; with none left, the second call logs nothing.
    a->status = CCardBattleDefine::Dead;
    CDebug::Capture capture;
    side.RemoveDeadStatusCards();
    EXPECT_TRUE(capture.Contains("!!!!!!!!!!!!dead card in fieldCardList count:1!!!!!!!!!!!!"));
    EXPECT_EQ(side.fieldCardList.size(), 1u);
    EXPECT_EQ(side.deadFieldCardList.size(), 1u);
    capture.Clear();
    side.RemoveDeadStatusCards();
    EXPECT_EQ(capture.Count(), 0);
}

TEST_F(BattleSideTest, TakingBackGivesALevelOneCard) {
    const auto hero = Place("1003", 1);
    hero->level = 3;
    hero->maxHp = 20;
    hero->hp = 7;
    hero->atk = 8;
    hero->buffAddAtk = 5;
    Deck({"1003", "1003", "1003", "1003", "1003"});
    // Fills the hand to five first: the hero taken back still gets in as a sixth card, at the end.
    side.DrawCard(5);
    EXPECT_TRUE(side.TakeBackFieldCardToHandCard(hero->cardId));
    EXPECT_EQ(side.GetHandCardCount(), 6);
    const auto card = side.handCardList.back();
    EXPECT_EQ(card->cardId, hero->cardId);
    EXPECT_EQ(card->level, 1);
    EXPECT_EQ(card->hp, 10);
    EXPECT_EQ(card->atk, 3);
    EXPECT_EQ(card->side, "blue");
    // The star-gem lists go back with it.
    EXPECT_EQ(card->extBuffList, hero->extBuffList);
    EXPECT_EQ(card->extBehaverList, hero->extBehaverList);
    EXPECT_FALSE(side.TakeBackFieldCardToHandCard(hero->cardId));

    const auto back = Place("2003", 2);
    const auto dead = Place("1003", 1);
    // A dead hero is refused even while it is still in the field list.
    dead->status = CCardBattleDefine::Dead;
    EXPECT_FALSE(side.TakeBackFieldCardToCardList(dead->cardId, true));
    side.cardList.clear();
    Deck({"3001"});
    EXPECT_TRUE(side.TakeBackFieldCardToCardList(back->cardId, true));
    // The front is the bottom of the deck, so the hero goes under the card dealt just before and
    // not on top of it.
    EXPECT_EQ(side.cardList.front()->cardId, back->cardId);
}

TEST_F(BattleSideTest, MovingOnTheGrid) {
    const auto hero = Place("1003", 1);
    // Moving to an empty cell counts as an action. The count reaches the hero's limit for the
    // round, so the hero becomes Finish and cannot move again.
    EXPECT_TRUE(side.SwitchFieldCard(1, 2));
    EXPECT_EQ(hero->posId, 2);
    EXPECT_EQ(hero->actionCount, 1);
    EXPECT_EQ(hero->status, CCardBattleDefine::Finish);
    // Finish heroes may not move; an empty first cell with such a hero on the second moves
    // nothing.
    EXPECT_FALSE(side.SwitchFieldCard(1, 2));
    EXPECT_EQ(hero->posId, 2);
    EXPECT_EQ(hero->actionCount, 1);

    const auto other = Place("2003", 1);
    hero->status = CCardBattleDefine::Idle;
    // With a limit of 2 this hero stays Idle after the swap, its count being 1 of 2, while the
    // other hero has used its one action and becomes Finish.
    hero->maxActionCountPerRound = 2;
    hero->actionCount = 0;
    EXPECT_TRUE(side.SwitchFieldCard(1, 2));
    EXPECT_EQ(other->posId, 2);
    EXPECT_EQ(hero->posId, 1);
    EXPECT_EQ(hero->status, CCardBattleDefine::Idle);
    EXPECT_EQ(other->status, CCardBattleDefine::Finish);
    EXPECT_FALSE(side.SwitchFieldCard(3, 4));
    // A forced swap ignores movability and counts nothing.
    EXPECT_TRUE(side.SwitchFieldCardBySkill(1, 2));
    EXPECT_EQ(hero->posId, 2);
    EXPECT_EQ(other->posId, 1);
    EXPECT_EQ(other->actionCount, 1);
    EXPECT_FALSE(side.SwitchFieldCardBySkill(3, 4));
    // None of the swaps above queues a record, whether by a player's move or by a skill.
    EXPECT_EQ(Records(), "");
}

TEST_F(BattleSideTest, StepForwardAndBack) {
    const auto hero = Place("2003", 2, CCardBattleDefine::Finish);
    // Stepping forward works for a Finish hero, unlike SwitchFieldCard. It returns false when no
    // hero has a free cell to step into.
    EXPECT_TRUE(side.MoveCardBackToFront());
    EXPECT_EQ(hero->posId, 1);
    EXPECT_FALSE(side.MoveCardBackToFront());
    EXPECT_TRUE(side.MoveCardBackToBack(hero->cardId));
    EXPECT_EQ(hero->posId, 2);
    EXPECT_FALSE(side.MoveCardBackToBack(hero->cardId));
    EXPECT_EQ(Records(),
              "SwitchHero blue from=b2 to=b1\n"
              "SwitchHero blue from=b1 to=b2\n");

    side.battleType = 2;
    side.fieldCardList.clear();
    const auto back = Place("2003", 4);
    const auto front = Place("1003", 1);
    const auto blocked = Place("1003", 2);
    // On the larger grid cell 2 stands behind 1 and cell 4 behind 3. Cell 3 is free, so the hero
    // on 4 steps up; the one on 2 stays because 1 is taken. One step is enough for true.
    EXPECT_TRUE(side.MoveCardBackToFront());
    EXPECT_EQ(back->posId, 3);
    EXPECT_EQ(blocked->posId, 2);
    EXPECT_EQ(front->posId, 1);
    EXPECT_EQ(Records(), "SwitchHero blue from=b4 to=b3\n");
}

TEST_F(BattleSideTest, RotationSkipsTheSummonerCell) {
    side.battleType = 2;
    const auto a = Place("1003", 1);
    const auto b = Place("1003", 3);
    const auto c = Place("2003", 2);
    const auto s = Place("8001", 5);
    // Clockwise takes 1 to 3, 3 to 4 and 2 to 1, all in one go, so heroes on neighbouring cells
    // don't block each other. The turn back undoes exactly these steps.
    EXPECT_TRUE(side.RotateFieldCardBySkill_CW());
    EXPECT_EQ(a->posId, 3);
    EXPECT_EQ(b->posId, 4);
    EXPECT_EQ(c->posId, 1);
    EXPECT_EQ(s->posId, 5);
    EXPECT_TRUE(side.RotateFieldCardBySkill_CCW());
    EXPECT_EQ(a->posId, 1);
    EXPECT_EQ(b->posId, 3);
    EXPECT_EQ(c->posId, 2);
}

TEST_F(BattleSideTest, TurnBookkeeping) {
    // One Ready and one Finish hero, so that each status change below can be seen to touch its own
    // kind and leave the other alone.
    const auto ready = Place("1003", 1, CCardBattleDefine::Ready);
    const auto done = Place("2003", 2, CCardBattleDefine::Finish);
    done->upGradeFlag = done->summonFlag = true;
    done->actionCount = 1;
    done->underAttackCount = 2;
    side.StartAction();
    EXPECT_TRUE(side.IsStartAction());
    EXPECT_FALSE(side.IsFinishAction());
    side.StopAction();
    EXPECT_TRUE(side.IsFinishAction());
    // A new round clears both marks, so the side has neither started nor finished its action.
    side.RoundInit();
    EXPECT_FALSE(side.IsStartAction() || side.IsFinishAction());
    side.CardStatusReadyToIdle();
    EXPECT_EQ(ready->status, CCardBattleDefine::Idle);
    EXPECT_EQ(done->status, CCardBattleDefine::Finish);
    side.CardFlagChange();
    EXPECT_FALSE(done->upGradeFlag || done->summonFlag);
    side.ResetCardAttackCount();
    side.ResetCardUnderAttackCount();
    EXPECT_EQ(done->actionCount, 0);
    EXPECT_EQ(done->underAttackCount, 0);
    side.CardStatusFinishToIdle();
    EXPECT_EQ(done->status, CCardBattleDefine::Idle);
}

// One change to a side's numbers. The result is what the call returns, the change really made
// after clamping; the lambdas around void methods return 0 in its place.
struct SideModifyCase {
    const char* name;
    int energy, maxEnergy, hp, maxHp;
    std::function<int(Master&)> modify;
    int result;
    int energyAfter, maxEnergyAfter, hpAfter;
};

// The Modify methods clamp and return the real change, while the Add, Use and Deduct methods each
// have limits of their own. For maximum energy, 10 - 20 would fall below 0 and ends at 1, so -9 is
// returned, but 10 - 10 lands on 0 and stays there. Current energy is cut to a lowered maximum,
// yet a raised maximum doesn't fill it.
TEST_F(BattleSideTest, ModifyClamps) {
    const SideModifyCase cases[] = {
        {"max energy below 0", 10, 10, 5, 5, [](Master& m) { return m.ModifyMaxEnergy(-20); }, -9,
         1, 1, 5},
        {"max energy to 0", 10, 10, 5, 5, [](Master& m) { return m.ModifyMaxEnergy(-10); }, -10, 0,
         0, 5},
        {"max energy up", 3, 10, 5, 5, [](Master& m) { return m.ModifyMaxEnergy(2); }, 2, 3, 12, 5},
        {"energy up to max", 9, 10, 5, 5, [](Master& m) { return m.ModifyEnergy(5); }, 1, 10, 10,
         5},
        {"energy down to 0", 2, 10, 5, 5, [](Master& m) { return m.ModifyEnergy(-5); }, -2, 0, 10,
         5},
        {"add energy", 2, 10, 5, 5,
         [](Master& m) {
             m.AddEnergy(20);
             return 0;
         },
         0, 10, 10, 5},
        {"add no energy", 2, 10, 5, 5,
         [](Master& m) {
             // A negative amount is ignored, so AddEnergy cannot be used to spend energy.
             m.AddEnergy(-3);
             return 0;
         },
         0, 2, 10, 5},
        {"use energy", 2, 10, 5, 5,
         [](Master& m) {
             // Spending 3 of 2 stops at 0; nothing reports the missing one.
             m.UseEnergy(3);
             return 0;
         },
         0, 0, 10, 5},
        {"use no energy", 2, 10, 5, 5,
         [](Master& m) {
             m.UseEnergy(0);
             return 0;
         },
         0, 2, 10, 5},
        {"add max energy unbounded", 2, 1, 5, 5,
         [](Master& m) {
             // No clamping at either value: 1 - 4 gives a maximum of -3, and the current energy
             // stays at 2 above it.
             m.AddMaxEnergy(-4);
             return 0;
         },
         0, 2, -3, 5},
        {"hp down to 0", 0, 0, 2, 5, [](Master& m) { return m.ModifyHP(-3); }, -2, 0, 0, 0},
        {"hp up to max", 0, 0, 4, 5, [](Master& m) { return m.ModifyHP(3); }, 1, 0, 0, 5},
        {"add hp", 0, 0, 4, 5,
         [](Master& m) {
             m.AddHP(3);
             return 0;
         },
         0, 0, 0, 5},
        {"add hp has no floor", 0, 0, 1, 5,
         [](Master& m) {
             // AddHP is held by the maximum only, so 1 - 3 gives -2, where ModifyHP would stop at
             // 0.
             m.AddHP(-3);
             return 0;
         },
         0, 0, 0, -2},
        {"deduct hp", 0, 0, 2, 5,
         [](Master& m) {
             m.DeductHP(3);
             return 0;
         },
         0, 0, 0, 0},
        {"deduct nothing", 0, 0, 2, 5,
         [](Master& m) {
             m.DeductHP(-3);
             return 0;
         },
         0, 0, 0, 2},
    };
    for (const auto& c : cases) {
        // A new side for each row, so that no value carries over from the row before.
        Master m(&field);
        m.masterEnergy = c.energy;
        m.maxMasterEnergy = c.maxEnergy;
        m.masterHP = c.hp;
        m.maxMasterHP = c.maxHp;
        EXPECT_EQ(c.modify(m), c.result) << c.name;
        EXPECT_EQ(m.masterEnergy, c.energyAfter) << c.name;
        EXPECT_EQ(m.maxMasterEnergy, c.maxEnergyAfter) << c.name;
        EXPECT_EQ(m.masterHP, c.hpAfter) << c.name;
    }
}

TEST_F(BattleSideTest, ReviveCardTakesRandomCardsFromTheRemovedPile) {
    side.removeCardList = {Card("1003"), Card("2003"), Card("3001")};
    // These cards don't go through InitCardList, which gives out ids, so they are named by hand.
    side.removeCardList[0]->cardId = "a";
    side.removeCardList[1]->cardId = "b";
    side.removeCardList[2]->cardId = "c";
    ScriptedRandom script;
    // The range shrinks with the pile. Index 1 of a, b, c takes b; index 1 of the remaining a, c
    // takes c.
    script.Expect(0, 3, 1).Expect(0, 2, 1);
    EXPECT_TRUE(side.ReviveCard(2));
    EXPECT_EQ(Ids(side.cardList), "b c");
    EXPECT_EQ(Ids(side.removeCardList), "a");
    side.removeCardList.clear();
    // An empty pile still counts as success.
    EXPECT_TRUE(side.ReviveCard(1));
}

TEST_F(BattleSideTest, Queries) {
    Deck({"1003", "2003", "3001", "3001", "8001"});
    side.DrawCard(5);
    // The summoner card is counted neither as a hero nor as a skill card; it has type "4" to
    // itself.
    EXPECT_EQ(side.GetHeroHandCardCount(), 2);
    EXPECT_EQ(side.GetSkillHandCardCount(), 2);
    EXPECT_EQ(side.GetHandCardCountByType("4"), 1);
    EXPECT_EQ(side.GetHandCardCountByDId("3001"), 2);
    EXPECT_EQ(side.GetMasterCardIdFromHandCard(), "5");
    // Cards were drawn from the top, so 4 entered the hand before 3 and is the first match for
    // their shared design id. Removing by design id therefore takes 4 and leaves 3.
    EXPECT_EQ(side.GetCardFromHandCardListByDId("3001")->cardId, "4");
    EXPECT_TRUE(side.RemoveHandCardByDId("3001"));
    EXPECT_TRUE(side.RemoveHandCard("3"));
    EXPECT_FALSE(side.RemoveHandCard("3"));
    EXPECT_EQ(Ids(side.removeCardList), "4 3");

    // An empty field passes, as no hero is below its maximum.
    EXPECT_TRUE(side.IsAllFieldCardMaxHP());
    const auto a = Place("1003", 1);
    const auto b = Place("2003", 2);
    EXPECT_EQ(side.GetFieldCardCount(), 2);
    EXPECT_EQ(side.GetFieldCardCountByDId("1003"), 1);
    // Two heroes on the field plus the two hero cards still in the hand.
    EXPECT_EQ(side.GetHeroCardCount(), 4);
    EXPECT_EQ(side.GetFieldCardPosList(), (std::vector<int>{1, 2}));
    // Bit n stands for cell n, with bit 0 unused: cells 1 and 2 give 0b110.
    EXPECT_EQ(side.GetFieldCardPosBits(), 0b110u);
    // The maximum rises but the current HP doesn't follow, which leaves this hero below its
    // maximum until its death takes it out of the check.
    b->ModifyBuffMaxHP(2);
    EXPECT_FALSE(side.IsAllFieldCardMaxHP());
    b->status = CCardBattleDefine::Dead;
    EXPECT_TRUE(side.IsAllFieldCardMaxHP());
    EXPECT_EQ(side.GetFieldCardPosList(), (std::vector<int>{1}));
    EXPECT_EQ(side.GetFieldCardPosBits(), 0b10u);
    EXPECT_EQ(side.GetFieldCardCount(), 1);
    // Lookup by cell skips a dead hero, so its cell counts as free, while lookup by battle id
    // still finds it in the field list.
    EXPECT_FALSE(side.GetHeroFromFieldCardList(2));
    EXPECT_EQ(side.GetHeroFromFieldCardList(b->cardId), b);
    side.ModifyHeroPassiveRangeByDId("1003", "line");
    EXPECT_EQ(a->passiveSkillRangeModify, "line");
}

// Ids of every length, each against ids that differ from it in one byte only (first,
// middle or last) or in length: the lookups must find the one card of exactly that id,
// for heroes whose id was set plainly (compared as text) and through SetCardId (its number).
TEST_F(BattleSideTest, LookupsTellNearlyEqualIdsApart) {
    // The numbered pass also meets ids such as "02345678", which have no number because of the
    // leading zero and must still be found by their text.
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered ? "ids set with their numbers" : "ids set as text");
        const std::vector<std::vector<std::string>> groups = {
            {"7", "8", "77"},
            {"12", "13", "22", "1", "123"},
            {"123", "133", "124", "223", "12"},
            {"1003", "1004", "2003", "1013", "1103", "100"},
            {"10003", "10803", "20003", "10004", "1000"},
            {"1234567", "1234767", "1234566", "2234567", "123456"},
            {"12345678", "12345778", "12355678", "12345679", "02345678", "1234567"},
            {"123456789", "123456788", "123457789", "023456789", "12345678"},
        };
        for (const auto& group : groups) {
            side.handCardList.clear();
            side.fieldCardList.clear();
            side.deadFieldCardList.clear();
            for (size_t i = 0; i < group.size(); ++i) {
                auto card = Card("1003");
                card->cardId = group[i];
                card->cardDId = group[i];
                side.handCardList.push_back(card);
                auto hero = std::make_shared<CCardBattleHeroData>();
                if (numbered) {
                    hero->SetCardId(group[i]);
                } else {
                    hero->cardId = group[i];
                }
                hero->posId = static_cast<int>(i) + 1;
                // Heroes in the dead list are Idle too, so the two lookups are told apart by list
                // and not by status.
                hero->status = CCardBattleDefine::Idle;
                (i % 2 ? side.deadFieldCardList : side.fieldCardList).push_back(hero);
            }
            for (size_t i = 0; i < group.size(); ++i) {
                const std::string& id = group[i];
                SCOPED_TRACE(id);
                ASSERT_TRUE(side.GetCardFromHandCardList(id));
                EXPECT_EQ(side.GetCardFromHandCardList(id)->cardId, id);
                EXPECT_EQ(side.GetCardFromHandCardListByDId(id)->cardDId, id);
                EXPECT_EQ(side.GetHandCardCountByDId(id), 1);
                // Heroes were dealt alternately to the two lists, so hero i is at i / 2 in its own
                // list: i = 3 is the second in the dead list.
                const auto& list = i % 2 ? side.deadFieldCardList : side.fieldCardList;
                const CCardBattleHeroData* hero = list[i / 2].get();
                if (i % 2) {
                    EXPECT_EQ(side.GetHeroFromDeadFieldCardList(id).get(), hero);
                    EXPECT_EQ(side.FindDeadFieldHero(id), hero);
                    EXPECT_FALSE(side.GetHeroFromFieldCardList(id));
                    EXPECT_FALSE(side.FindFieldHero(id));
                } else {
                    EXPECT_EQ(side.GetHeroFromFieldCardList(id).get(), hero);
                    EXPECT_EQ(side.FindFieldHero(id), hero);
                    EXPECT_FALSE(side.GetHeroFromDeadFieldCardList(id));
                    EXPECT_FALSE(side.FindDeadFieldHero(id));
                }
            }
            // The same digits with a sign or a leading zero are another id.
            EXPECT_FALSE(side.FindFieldHero("0" + group[0]));
            EXPECT_FALSE(side.FindFieldHero("+" + group[0]));
            EXPECT_FALSE(side.FindDeadFieldHero("0" + group[1]));
            EXPECT_FALSE(side.GetCardFromHandCardList("9" + group[0]));
            EXPECT_FALSE(side.GetCardFromHandCardListByDId(group[0] + "9"));
            // Removing one card must leave its near twin in the hand, so the removal has to match
            // the id as exactly as the lookups do.
            EXPECT_TRUE(side.RemoveHandCard(group[1]));
            EXPECT_FALSE(side.GetCardFromHandCardList(group[1]));
            EXPECT_TRUE(side.GetCardFromHandCardList(group[0]));
        }
    }
}

// A battle id's number: dealt ids ("1", "2", ...) have one, any other text has none (0).
TEST(BattleIdNumber, OnlyDealtIdsHaveANumber) {
    struct Case {
        const char* id;
        int number;
    };
    // An id has a number only if it is one to nine digits without a leading zero, which fits an
    // int. 0 means no number, so "0" itself has none. The characters "/" and ":" stand right
    // before "0" and right after "9" in ASCII and test the edges of the digit check.
    const Case cases[] = {
        {"1", 1},   {"9", 9},      {"10", 10},         {"907", 907}, {"123456789", 123456789},
        {"", 0},    {"0", 0},      {"07", 0},          {"+7", 0},    {"-7", 0},
        {"7a", 0},  {"a7", 0},     {"1234567890", 0},  {" 7", 0},    {"7 ", 0},
        {"/", 0},   {":", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CCardBattleDefine::IdNumberOf(c.id), c.number);
    }
}

// A hero made from a card carries its id's number; one whose id is no dealt id is still
// found by its text.
TEST_F(BattleSideTest, HeroesFromCardsAreFoundByTheirIds) {
    // "12" has a number and "x7" has none, so both ways of finding a hero are used, also when it
    // is taken back to the hand.
    for (const char* id : {"12", "x7"}) {
        SCOPED_TRACE(id);
        side.fieldCardList.clear();
        auto card = Card("1003");
        card->cardId = id;
        auto hero = CCardBattleMaster::CardHeroDataToBattleHeroData(*card);
        hero->posId = 1;
        side.fieldCardList.push_back(hero);
        EXPECT_EQ(hero->idNumber, CCardBattleDefine::IdNumberOf(id));
        EXPECT_EQ(side.FindFieldHero(id), hero.get());
        EXPECT_EQ(side.GetHeroFromFieldCardList(std::string(id)), hero);
        EXPECT_FALSE(side.FindFieldHero(std::string(id) + "0"));
        EXPECT_TRUE(side.TakeBackFieldCardToHandCard(id));
        EXPECT_TRUE(side.fieldCardList.empty());
    }
}

}  // namespace
