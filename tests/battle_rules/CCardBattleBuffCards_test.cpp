/*
 * Drives the card-moving operations of CCardBattleBuff (draw, redraw, revive, discard, swap,
 * rotate, take back) on a real two-sided CCardBattleField. The fixture registers skill and card
 * rows, Start gives both sides a new master, and Deal, Hand and Place fill deck, hand and grid.
 * Buff then builds a loose buff and the test calls one Do method on it directly; the last test
 * instead plays cards through CardDoAttack. Outcomes are read from the card lists and from the
 * queued records that Records drains. The side that should stay put often holds cards too, so an
 * operation on the wrong side shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "core/CDebug.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/BattleTestKit.h"
#include "tests/battle_rules/kit/RecordPrinter.h"
#include "tests/battle_rules/kit/ScriptedRandom.h"

namespace {

using battle_test::Cell;
using battle_test::ScriptedRandom;
using battle_test::SkillRow;
using BuffPtr = std::shared_ptr<CCardBattleBuff>;
using CardPtr = CCardBattleField::CardPtr;
using HeroPtr = CCardBattleField::HeroPtr;
using Targets = std::vector<std::vector<std::string>>;

// Builds a level 1 magic support skill; callers choose the name, range and behaviour type. The
// range matters because it picks the side worked on: self_master means the buff's own side,
// enemy_master the opposite one.
std::shared_ptr<CCardHeroSkillDesignDataDetail> CardSkill(const char* name, const char* range,
                                                          const char* buffType) {
    return SkillRow({{"SkillName", name},
                     {"SkillLevel", "1"},
                     {"SkillType", "magic"},
                     {"SkillDamageType", "support"},
                     {"SkillRange", range},
                     {"BehaverType", buffType},
                     {"Finish", "1"}});
}

// Holds one field and the design tables it reads, and offers helpers that set up cards without
// going through play. Ids are handed out while dealing, so the tests keep the strings returned by
// Deal and Hand and compare those instead of writing numbers in.
class BuffCardsTest : public ::testing::Test {
public:
    void SetUp() override {
        tables.Standard();
        tables.Skill(CardSkill("自令", "self_master", "master_add_hand_card"));
        tables.Skill(CardSkill("敌令", "enemy_master", "master_removecard_to_top"));
        tables.Skill(CardSkill("换位", "melee", "master_c_hero_hero"));
        tables.Skill(CardSkill("退场", "melee", "master_readyhero_to_bottom"));
        tables.Skill(SkillRow({{"SkillName", "抽令"},
                               {"SkillLevel", "1"},
                               {"SkillType", "magic"},
                               {"SkillDamageType", "support"},
                               {"SkillRange", "self_master"},
                               {"BehaverType", "master_draw_card"},
                               {"BehaverParam1", "4"},
                               {"Finish", "1"}}));
        tables.Skill(CardSkill("弃令", "self_master", "master_remove_and_draw_card"));
        // Cards 3201 and 3202 carry the last two skills above. They are needed by the summoner
        // card test at the end, where the field reaches the buff through a card's SkillConf1; the
        // other tests name a skill directly.
        tables.Card(battle_test::CardRow({{"CardId", "3201"},
                                          {"Type", "3"},
                                          {"Quality", "1"},
                                          {"MaxLevel", "1"},
                                          {"AttrLv1", "0,1"},
                                          {"SkillConf1", "抽令"},
                                          {"Finish", "1"}}));
        tables.Card(battle_test::CardRow({{"CardId", "3202"},
                                          {"Type", "3"},
                                          {"Quality", "1"},
                                          {"MaxLevel", "1"},
                                          {"AttrLv1", "0,1"},
                                          {"SkillConf1", "弃令"},
                                          {"Finish", "1"}}));
        Start(1);
    }

    // Puts the field back to a bare state so that a table-driven test can run many cases on it.
    // Replacing both masters drops their decks, hands, grids and removed piles, and resetting the
    // counter makes ids start over. The action queue is not touched, so a case that compares
    // records relies on the earlier ones having been drained by Records.
    void Start(int type) {
        field.battleType = type;
        field.unqueCardId = 0;
        for (auto* slot : {&field.blueBattleMaster, &field.redBattleMaster}) {
            *slot = std::make_unique<CCardBattleMaster>(&field);
            (*slot)->battleType = type;
            (*slot)->masterHP = (*slot)->maxMasterHP = 5;
        }
        field.blueBattleMaster->side = "blue";
        field.redBattleMaster->side = "red";
    }

    CCardBattleMaster& Side(const std::string& side) { return *field.GetMasterBySide(side); }

    // Cards of the design ids dealt onto the side's deck, the last on top; their ids.
    std::vector<std::string> Deal(const std::string& side, std::vector<const char*> dids) {
        // The cards start with an empty id and InitCardList fills it in. The ids can be read from
        // the local list afterwards because both lists share the same card objects. New cards join
        // those already in the deck, so a second Deal builds on top of the first.
        CCardBattleMaster::CardList cards;
        for (const char* did : dids) cards.push_back(std::make_shared<CCardHeroData>("", did));
        Side(side).InitCardList(cards);
        std::vector<std::string> ids;
        for (const auto& card : cards) ids.push_back(card->cardId);
        return ids;
    }

    // Dealt cards moved from the deck into the hand, in the order given.
    std::vector<std::string> Hand(const std::string& side, std::vector<const char*> dids) {
        // Moves cards by hand instead of calling DrawCard, so neither the hand limit nor a
        // DrawCard record gets in the way of the setup. Looking cards up by id leaves any cards
        // dealt earlier in the deck.
        auto ids = Deal(side, dids);
        CCardBattleMaster& master = Side(side);
        for (const auto& id : ids) {
            auto it = std::find_if(master.cardList.begin(), master.cardList.end(),
                                   [&](const CardPtr& c) { return c->cardId == id; });
            // The pointer is copied into the hand before the erase, which invalidates the
            // iterator.
            master.handCardList.push_back(*it);
            master.cardList.erase(it);
        }
        return ids;
    }

    // Puts a hero on the grid by way of the hand, since PlaceHandCard takes a card id from there.
    // The cell text gives both side and index, so "r2" is red's cell 2. The default status is
    // Idle; tests of freshly placed or dead heroes pass Ready or Dead.
    HeroPtr Place(const char* cell, const char* did = "1003",
                  int status = CCardBattleDefine::Idle) {
        const auto pos = Cell(cell);
        const std::string id = Hand(pos->side, {did})[0];
        EXPECT_TRUE(Side(pos->side).PlaceHandCard(id, pos->index, status));
        return Side(pos->side).GetHeroFromFieldCardList(id);
    }

    // The buff is not added to any hero or side list, so it does just what the test asks of it.
    // Targets are pairs of side and card id, set here after construction in place of a real cast.
    BuffPtr Buff(const std::string& side, const std::string& cardId, const char* skill,
                 Targets targets = {}) {
        auto buff = std::make_shared<CCardBattleBuff>(&field, side, cardId, skill, 1, 5);
        buff->targets = std::move(targets);
        return buff;
    }

    // Taking the action list empties the queue, so each call returns what was queued since the
    // previous one. No batch at all reads the same as an empty text.
    std::string Records() {
        const auto batch = field.GetCardBattleAction()->GetActionList();
        return batch ? battle_test::RecordsText(*batch) : "";
    }

    static bool Holds(const CCardBattleMaster::CardList& list, const std::string& id) {
        return std::any_of(list.begin(), list.end(),
                           [&](const CardPtr& c) { return c->cardId == id; });
    }

    // Declared before the field so that it is destroyed after it; members go in reverse order.
    battle_test::FixtureTables tables;
    CCardBattleField field;
};

// --- Draws ---

TEST_F(BuffCardsTest, HandDrawsCountThePlayedCardOutAndStopAtTheLimit) {
    using Op = void (CCardBattleBuff::*)(const std::string&, const std::string&);
    struct Case {
        const char* name;
        Op op;
        const char* side;
        int hand;           // cards in the hand, the source card first
        bool sourceInHand;  // false: the source is no card of the hand
        const char* p1;
        const char* p2;
        int drawn;
    };
    // DoAddHandCard draws P1 cards but stops at a hand of 5, while DoDrawCard fills the hand up to
    // P1. Both leave the played card out of the count: with 5 in hand and P1 3, add counts 4 and
    // draws 1; with 3 in hand and P1 4, draw counts 2 and draws 2. When P2 names a card type, P1
    // is the plain number to draw, so 4 in hand plus 3 goes past the limit.
    const Op add = &CCardBattleBuff::DoAddHandCard;
    const Op draw = &CCardBattleBuff::DoDrawCard;
    const Case cases[] = {
        {"add: a hand of 5 with the played card takes 1", add, "blue", 5, true, "3", "", 1},
        {"add: a hand of 6 is over the limit", add, "blue", 6, true, "3", "", 0},
        {"add: room for all", add, "blue", 2, true, "2", "", 2},
        {"add: for the computer's side", add, "red", 5, true, "3", "", 1},
        {"add: a source outside the hand counts no card out", add, "red", 5, false, "3", "", 0},
        {"add: by card type, past the limit", add, "blue", 4, true, "3", "3", 3},
        {"draw: a hand of 3 fills up to 4", draw, "blue", 3, true, "4", "", 2},
        {"draw: a hand already at the count", draw, "blue", 5, true, "4", "", 0},
        {"draw: only the played card", draw, "red", 1, true, "4", "", 4},
        {"draw: over the limit", draw, "red", 6, true, "4", "", 0},
        {"draw: by card type", draw, "red", 2, true, "4", "3", 4},
        {"draw: a source outside the hand", draw, "red", 3, false, "4", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1);
        std::vector<const char*> hand(c.hand, "1003");
        hand[0] = "3001";
        const auto ids = Hand(c.side, hand);
        // Magic cards at the bottom of the deck, hero cards above them.
        Deal(c.side, {"3001", "3001", "3001", "3001", "1003", "1003", "1003", "1003", "1003"});
        const std::string other = c.side == std::string("blue") ? "red" : "blue";
        Hand(other, {"1003"});
        // Ids count up from the reset counter and a case deals at most sixteen cards, so "99"
        // matches none of them.
        auto buff = Buff(c.side, c.sourceInHand ? ids[0] : "99", "自令");
        battle_test::LogLevelScope level(1);
        CDebug::Capture capture;
        (buff.get()->*c.op)(c.p1, c.p2);
        CCardBattleMaster& master = Side(c.side);
        EXPECT_EQ(master.GetHandCardCount(), c.hand + c.drawn);
        EXPECT_EQ(master.GetLeftCardCount(), 9 - c.drawn);
        // Tells which cards came, not just how many. A plain draw takes from the top, where five
        // hero cards lie, so the heroes in hand grow by the number drawn. A draw by type "3" must
        // reach past them to the magic cards, and the extra 1 is the source card, itself a 3001.
        const bool byType = c.p2[0] != '\0';
        if (c.drawn > 0) {
            EXPECT_EQ(master.GetHandCardCountByType(byType ? "3" : "1"),
                      c.drawn + (byType ? 1 : c.hand - 1));
        }
        EXPECT_EQ(Side(other).GetHandCardCount(), 1);
        // The diagnostic depends on the count without the source card. Six in hand with the source
        // counts 5 and reports; five in hand with it counts 4, so drawing up to 4 adds nothing but
        // stays silent.
        const bool over = c.hand - (c.sourceInHand ? 1 : 0) >= 5;
        EXPECT_EQ(capture.Contains("handCount is overlimit"), over) << capture.Text();
        EXPECT_EQ(Records(), c.drawn > 0 ? "DrawCard " + std::string(c.side) + " oper=0\n" : "");
    }
}

// Three cards go back and three are drawn, so the deck runs 5, 8, 5 and the hand ends at 4 as it
// began. As the counts match the starting ones, the DrawCard record is the sign that a redraw took
// place. The source card keeps its place at the front of the hand.
TEST_F(BuffCardsTest, RedrawKeepsTheSourceCardAndDrawsAsManyAsWentBack) {
    Hand("blue", {"1003", "1003"});
    const auto hand = Hand("red", {"3001", "1003", "2003", "1003"});
    Deal("red", {"2003", "2003", "2003", "2003", "2003"});
    Buff("red", hand[0], "自令")->DoReDrawCard();
    CCardBattleMaster& red = Side("red");
    EXPECT_EQ(red.GetHandCardCount(), 4);
    EXPECT_EQ(red.GetLeftCardCount(), 5);
    ASSERT_TRUE(Holds(red.handCardList, hand[0]));
    EXPECT_EQ(red.handCardList[0]->cardId, hand[0]);
    EXPECT_EQ(Side("blue").GetHandCardCount(), 2);
    EXPECT_EQ(Side("blue").GetLeftCardCount(), 0);
    EXPECT_EQ(Records(), "DrawCard red oper=0\n");
}

// An empty P1 revives one card, and a P1 above the pile size stops at the pile: "5" moves the 3
// that are there. The buff belongs to blue but has the enemy_master range, so red's pile is used
// and blue's single removed card must remain.
TEST_F(BuffCardsTest, ReviveTakesRandomRemovedCardsOfTheBuffsSideOntoItsDeck) {
    struct Case {
        const char* p1;
        int moved;
    };
    for (const Case& c : {Case{"", 1}, Case{"2", 2}, Case{"5", 3}}) {
        SCOPED_TRACE(c.p1);
        Start(1);
        // An enemy-aimed buff of the player's works on the computer's removed pile.
        const auto removed = Deal("red", {"1003", "2003", "3001"});
        Deal("red", {"1003"});
        CCardBattleMaster& red = Side("red");
        red.removeCardList.assign(red.cardList.begin(), red.cardList.begin() + 3);
        red.cardList.erase(red.cardList.begin(), red.cardList.begin() + 3);
        Side("blue").removeCardList = {std::make_shared<CCardHeroData>("x", "1003")};
        ScriptedRandom picks;
        // The upper bound shrinks with the pile: the draws are (0,3) giving 2, (0,2) giving 1 and
        // (0,1) giving 0. Taking the last card each time puts them on the deck in reverse order,
        // which the index 2 - i below relies on.
        for (int i = 0; i < c.moved; ++i) picks.Expect(0, 3 - i, 3 - i - 1);  // the last each time
        Buff("blue", "", "敌令")->DoReviveCard(c.p1);
        ASSERT_EQ(red.GetLeftCardCount(), 1 + c.moved);
        for (int i = 0; i < c.moved; ++i) {
            EXPECT_EQ(red.cardList[1 + i]->cardId, removed[2 - i]);
        }
        EXPECT_EQ(red.removeCardList.size(), static_cast<size_t>(3 - c.moved));
        EXPECT_EQ(Side("blue").removeCardList.size(), 1u);
    }
}

TEST_F(BuffCardsTest, RemoveAndDrawDrawsOnlyForCardsThatLeftTheHand) {
    Deal("blue", {"1003", "1003", "1003"});
    const auto blueHand = Hand("blue", {"1003"});
    const auto redHand = Hand("red", {"3001", "1003", "2003", "1003"});
    Deal("red", {"2003", "2003", "2003"});
    // The computer's card, its own first target in its hand, one that is not, and one of
    // the player's: only its own source and the held target leave.
    auto buff =
        Buff("red", redHand[0], "自令",
             {{"red", redHand[2]}, {"red", "99"}, {"blue", blueHand[0]}, {"red", redHand[0]}});
    // The held target leaves first and the source card after it, and the source goes once although
    // it is also listed as a target. Two cards left, so two are drawn: the hand runs 4, 2, 4 and
    // the deck 3 to 1. The unknown id and blue's card add nothing to the count.
    buff->DoRemoveAndDrawCard();
    CCardBattleMaster& red = Side("red");
    EXPECT_EQ(red.GetHandCardCount(), 4);
    EXPECT_EQ(red.GetLeftCardCount(), 1);
    ASSERT_EQ(red.removeCardList.size(), 2u);
    EXPECT_EQ(red.removeCardList[0]->cardId, redHand[2]);
    EXPECT_EQ(red.removeCardList[1]->cardId, redHand[0]);
    EXPECT_TRUE(Holds(Side("blue").handCardList, blueHand[0]));
    EXPECT_EQ(Side("blue").GetLeftCardCount(), 3);
    EXPECT_EQ(Records(), "DrawCard red oper=0\n");

    // The player's card with no targets: it leaves and one card comes in its place.
    const auto played = Hand("blue", {"3001"});
    Buff("blue", played[0], "自令")->DoRemoveAndDrawCard();
    EXPECT_EQ(Side("blue").GetHandCardCount(), 2);
    EXPECT_EQ(Side("blue").GetLeftCardCount(), 2);
    EXPECT_TRUE(Holds(Side("blue").removeCardList, played[0]));
}

// --- The grid ---

TEST_F(BuffCardsTest, WoodHorseRotatesEveryLivingHeroOfBothSides) {
    // A type 1 field has two cells a side that trade places. In type 2 the cells turn in a ring: 1
    // goes to 3, 4 to 2 and 2 to 1, while a hero on cell 5 stays. One buff turns both sides,
    // whichever side made it, and no record is queued for it.
    struct Case {
        int type;
        std::vector<const char*> from, to;
    };
    const Case cases[] = {
        {1, {"b1", "r2"}, {"b2", "r1"}},
        {2, {"b1", "b5", "r4", "r2"}, {"b3", "b5", "r2", "r1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Start(c.type);
        std::vector<HeroPtr> heroes;
        for (const char* cell : c.from) heroes.push_back(Place(cell));
        Buff("red", "", "自令")->DoRotateWoodHorse();
        for (size_t i = 0; i < heroes.size(); ++i) {
            EXPECT_EQ(battle_test::CellName({heroes[i]->side, heroes[i]->posId}), c.to[i]);
        }
        EXPECT_EQ(Records(), "");
    }
}

TEST_F(BuffCardsTest, HeroSwapActsOnTheSideOfItsTarget) {
    struct Case {
        const char* name;
        const char* maker;
        const char* targetSide;  // "" for no target
        const char* swapped;     // "" for none
    };
    const Case cases[] = {
        {"the computer's hit on the player's hero", "red", "blue", "blue"},
        {"the player's hit on the computer's hero", "blue", "red", "red"},
        {"no target: nothing moves", "blue", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1);
        // Blue has two heroes and red just one, which covers both kinds of swap: b1 and b2 trade
        // places, while r1 moves into the empty r2. The side comes from the target's entry, not
        // from the maker, and without a target there is no side to act on.
        HeroPtr b1 = Place("b1");
        HeroPtr b2 = Place("b2");
        HeroPtr r1 = Place("r1");
        Targets targets;
        if (c.targetSide[0]) {
            targets.push_back(
                {c.targetSide, c.targetSide == std::string("blue") ? b1->cardId : r1->cardId});
        }
        Buff(c.maker, "", "换位", targets)->DoSwitchHeroAndHero();
        const bool blue = c.swapped == std::string("blue");
        const bool red = c.swapped == std::string("red");
        EXPECT_EQ(b1->posId, blue ? 2 : 1);
        EXPECT_EQ(b2->posId, blue ? 1 : 2);
        EXPECT_EQ(r1->posId, red ? 2 : 1);
        const std::string cell = red ? "r" : "b";
        EXPECT_EQ(Records(), c.swapped[0] ? "SwitchHero " + std::string(c.swapped) +
                                                " from=" + cell + "1 to=" + cell + "2\n"
                                          : "");
    }
}

// The cards exchanged are the first two dealt to the buff's side, wherever each of them is. The
// source passed in is the third card, so an implementation that used the source would fail here. A
// hero still in Ready status blocks the exchange.
TEST_F(BuffCardsTest, HandAndHeroSwapUsesTheFirstTwoCardsOfTheBuffsSide) {
    struct Case {
        const char* name;
        const char* side;
        bool firstOnGrid;  // else the second is on the grid
        int status;
        bool swapped;
    };
    const Case cases[] = {
        {"player: first on the grid", "blue", true, CCardBattleDefine::Idle, true},
        {"player: second on the grid", "blue", false, CCardBattleDefine::Finish, true},
        {"computer: its own first two cards", "red", true, CCardBattleDefine::Idle, true},
        {"a freshly placed hero stays", "red", false, CCardBattleDefine::Ready, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1);
        // Both sides hold the same layout, so a swap on the wrong side shows.
        std::map<std::string, std::vector<std::string>> ids;
        for (const char* side : {"blue", "red"}) {
            ids[side] = Hand(side, {"1003", "2003", "1003"});
            const std::string onGrid = ids[side][c.firstOnGrid ? 0 : 1];
            ASSERT_TRUE(Side(side).PlaceHandCard(onGrid, 1, c.status));
        }
        Buff(c.side, ids[c.side][2], "自令")->DoSwitchHandCardAndHero();
        for (const char* side : {"blue", "red"}) {
            const bool swapped = c.swapped && c.side == std::string(side);
            // Works out who should stand on cell 1. If the first card was on the grid and a swap
            // happened, the second is there now (true == true gives 1); if the second was there
            // and nothing happened, it still is (false == false gives 1). The two mixed cases give
            // the first card.
            const std::string heroId = ids[side][(c.firstOnGrid == swapped) ? 1 : 0];
            HeroPtr hero = Side(side).GetHeroFromFieldCardList(1);
            ASSERT_TRUE(hero) << side;
            EXPECT_EQ(hero->cardId, heroId) << side;
            // A card brought in by the exchange arrives as Finish, whatever status the hero it
            // replaced had.
            EXPECT_EQ(hero->status, swapped ? CCardBattleDefine::Finish : c.status) << side;
            EXPECT_EQ(Side(side).GetHandCardCount(), 2) << side;
        }
        const std::string placed = ids[c.side][c.firstOnGrid ? 1 : 0];
        EXPECT_EQ(Records(), c.swapped ? "DrawCard " + std::string(c.side) + " oper=0\nPlaceCard " +
                                             c.side + " side=" + c.side + " card=" + placed +
                                             " pos=" + c.side[0] + "1\n"
                                       : "");
    }
}

// Three layouts that must change nothing: both cards in the hand, both on the grid, and a side
// that was dealt no cards. The records are compared once at the end and cover all three calls.
TEST_F(BuffCardsTest, HandAndHeroSwapNeedsOneOfEachPlace) {
    const auto ids = Hand("blue", {"1003", "2003"});
    Buff("blue", "", "自令")->DoSwitchHandCardAndHero();  // both in the hand
    EXPECT_EQ(Side("blue").GetHandCardCount(), 2);
    ASSERT_TRUE(Side("blue").PlaceHandCard(ids[0], 1, CCardBattleDefine::Idle));
    ASSERT_TRUE(Side("blue").PlaceHandCard(ids[1], 2, CCardBattleDefine::Idle));
    Buff("blue", "", "自令")->DoSwitchHandCardAndHero();  // both on the grid
    EXPECT_EQ(Side("blue").GetFieldCardCount(), 2);
    Buff("red", "", "自令")->DoSwitchHandCardAndHero();  // a side with no cards at all
    EXPECT_EQ(Records(), "");
}

// A hero goes back to the deck just while it is Ready, that is, freshly placed. It is found
// through the buff's target or, when there is none, through the buff's own source card. A refused
// hero stays where it is and a diagnostic names its id.
TEST_F(BuffCardsTest, TakeBackSendsOnlyAReadyHeroToTheBottomOfItsDeck) {
    struct Case {
        const char* name;
        const char* maker;
        const char* cell;
        int status;
        bool asTarget;  // else the hero is the buff's own source
        bool taken;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"the player's hit on a freshly placed enemy", "blue", "r1", CCardBattleDefine::Ready, true,
         true, ""},
        {"the computer's hit on a freshly placed hero", "red", "b2", CCardBattleDefine::Ready, true,
         true, ""},
        {"its own freshly placed source", "red", "r2", CCardBattleDefine::Ready, false, true, ""},
        {"a hero that can act", "red", "b1", CCardBattleDefine::Idle, true, false,
         "fieldcard not ready status, heroId:"},
        {"a dead hero", "blue", "r1", CCardBattleDefine::Dead, true, false,
         "fieldcard not exist, heroId:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1);
        HeroPtr hero = Place(c.cell, "1003", c.status);
        Deal(hero->side, {"2003", "2003"});
        const std::string other = hero->side == "blue" ? "red" : "blue";
        Deal(other, {"2003"});
        auto buff = c.asTarget ? Buff(c.maker, "", "退场", {{hero->side, hero->cardId}})
                               : Buff(hero->side, hero->cardId, "退场");
        battle_test::LogLevelScope level(1);
        CDebug::Capture capture;
        buff->DoTakeBackFieldCard();
        CCardBattleMaster& master = Side(hero->side);
        // A hero with Dead status is not counted on the grid, so the count is 0 for it as well as
        // for a hero that was taken back. The deck size tells the two apart: 3 with the hero at
        // the bottom, or still 2.
        EXPECT_EQ(master.GetFieldCardCount(),
                  c.taken || c.status == CCardBattleDefine::Dead ? 0 : 1);
        ASSERT_EQ(master.GetLeftCardCount(), c.taken ? 3 : 2);
        if (c.taken) {
            EXPECT_EQ(master.cardList[0]->cardId, hero->cardId);
        }
        EXPECT_EQ(Side(other).GetLeftCardCount(), 1);
        if (c.diagnostic[0]) {
            EXPECT_TRUE(capture.Contains(c.diagnostic + hero->cardId)) << capture.Text();
        } else {
            EXPECT_EQ(capture.Count(), 0) << capture.Text();
        }
    }
}

// Each of the two calls reports once and moves nothing: one target names an id that was not dealt,
// and the other buff has neither target nor source.
TEST_F(BuffCardsTest, TakeBackOfAMissingHeroOnlyReportsIt) {
    Deal("blue", {"2003"});
    battle_test::LogLevelScope level(1);
    CDebug::Capture capture;
    Buff("red", "", "退场", {{"blue", "99"}})->DoTakeBackFieldCard();
    Buff("blue", "", "自令")->DoTakeBackFieldCard();  // no target, no source hero
    EXPECT_TRUE(capture.Contains("fieldcard not exist, heroId:99")) << capture.Text();
    EXPECT_EQ(capture.Count(), 2);
    EXPECT_EQ(Side("blue").GetLeftCardCount(), 1);
}

// --- Through the summoner cards ---

TEST_F(BuffCardsTest, TheComputersSummonerCardsDrawIntoItsOwnHand) {
    const auto blueHand = Hand("blue", {"1003"});
    Deal("blue", {"1003", "1003"});
    const auto redHand = Hand("red", {"3201", "1003", "3202"});
    Deal("red", {"2003", "2003", "2003", "2003"});
    CCardBattleMaster& red = Side("red");
    red.StartAction();
    // Plays a card the way a side would, so the field itself makes the buff from the card's skill.
    // The target list is empty because both skills work on the caster's own side.
    const auto cast = [&](const std::string& id) {
        return field.CardDoAttack(CCardBattleAction::CreateCardDoAttackOper("red", id, {}));
    };

    // Filled up to 4 without the played card: 2 drawn, then the card leaves.
    ASSERT_TRUE(cast(redHand[0]));
    // The hand runs 3, 5, 4: two cards are drawn while the played card is still held, and then it
    // goes.
    EXPECT_EQ(red.GetHandCardCount(), 4);
    EXPECT_EQ(red.GetLeftCardCount(), 2);
    EXPECT_EQ(Records(),
              "CardDoAttack red side=red card=" + redHand[0] + " dmgs=[]\nDrawCard red oper=0\n");

    // The card removes itself and one card comes in its place.
    ASSERT_TRUE(cast(redHand[2]));
    EXPECT_EQ(red.GetHandCardCount(), 4);
    EXPECT_EQ(red.GetLeftCardCount(), 1);
    // The first cast shows that a played card leaves the hand in the normal course of a cast. Here
    // the buff has already discarded it, so the check is that it lands in the removed pile once
    // and not twice.
    EXPECT_EQ(std::count_if(red.removeCardList.begin(), red.removeCardList.end(),
                            [&](const CardPtr& c) { return c->cardId == redHand[2]; }),
              1);
    EXPECT_FALSE(Holds(red.handCardList, redHand[2]));

    CCardBattleMaster& blue = Side("blue");
    EXPECT_EQ(blue.GetHandCardCount(), 1);
    EXPECT_EQ(blue.GetLeftCardCount(), 2);
    EXPECT_TRUE(blue.removeCardList.empty());
}

}  // namespace
