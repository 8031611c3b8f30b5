/*
 * Exercises the card collection and its decks: owned copies sit in stacks, one per card id and
 * level, and decks are separate lists of stacks that refer to them by id and level. Adding to a
 * deck through the manager passes a check against the owned copies and the limits of the deck
 * type, and the automatic builders fill decks under the same limits. Most tests use a manager of
 * their own, while the facade test goes through the player. Changes that must be stored raise
 * isSaveData, so tests lower it first where they want to see who raised it.
 */
#include "player/CCardMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/CDebug.h"
#include "design_data/CCardDefine.h"
#include "tests/player/PlayerTestSupport.h"

namespace player_test {
namespace {

// (key, count) of every entry, in list order.
using Entries = std::vector<std::pair<std::string, int>>;

// Turns stacks into plain pairs such as ("F1_0", 2), id and level joined in the key, so that one
// comparison covers content and order.
Entries EntriesOf(const std::vector<CCardData>& list) {
    Entries out;
    for (const auto& c : list) out.emplace_back(c.cardKey(), c.count);
    return out;
}

// The manager here is not the one inside Player(). Cards added to it are unknown to the player,
// and the other way round.
class CCardMgrTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Front heroes F1..F6, back heroes B1..B6, magic M1..M6, masters X1, X2, a
        // quality-1 front hero L1 and a card banned from speed decks S1.
        for (int i = 1; i <= 6; ++i) {
            // The quality is left at its default, which must not be 1: several tests count on L1
            // being the lone quality-1 card.
            PutCard({.id = "F" + std::to_string(i), .type = "1"});
            PutCard({.id = "B" + std::to_string(i), .type = "2"});
        }
        for (int i = 1; i <= 6; ++i) PutCard({.id = "M" + std::to_string(i), .type = "3"});
        PutCard({.id = "X1", .type = "4"});
        PutCard({.id = "X2", .type = "4"});
        PutCard({.id = "L1", .type = "1", .quality = 1});
        // The ban list holds deck types, so "1" keeps the card out of speed decks and leaves pro
        // decks open to it.
        PutCard({.id = "S1", .type = "1", .fobid = {"1"}});
    }
    // GoogleTest builds a new fixture object for each test, so each starts with an empty
    // collection.
    CCardMgr mgr;
};

// ---- the collection ----

TEST_F(CCardMgrTest, AddingCardsFillsStacksAndTheIdLists) {
    // The last argument tells whether the id goes straight to the history list. F1 arrives with
    // false and becomes new; its later copy with true puts it in the history as well. B1 starts
    // with true, so it is never listed as new.
    EXPECT_TRUE(mgr.AddCard("F1", 0, false));
    EXPECT_TRUE(mgr.AddCard("F1", 0, 2, false));
    EXPECT_TRUE(mgr.AddCard("F1", 2, true));
    EXPECT_TRUE(mgr.AddCard("B1", 0, true));
    EXPECT_TRUE(mgr.AddCard("B1", 1, false));  // already owned: not new
    EXPECT_EQ(mgr.GetCardCount("F1", 0), 3);
    EXPECT_EQ(mgr.GetCardCount("F1", 2), 1);
    // Counts copies, not stacks: 3 + 1 of F1 and 1 + 1 of B1 make 6.
    EXPECT_EQ(mgr.GetAllCardCount(), 6);
    EXPECT_EQ(mgr.GetCardDIdList(), (std::vector<std::string>{"F1", "B1"}));
    EXPECT_EQ(mgr.GetNewCardList(), (std::vector<std::string>{"F1"}));
    EXPECT_EQ(mgr.cardSaveData.historyCardDIds, (std::vector<std::string>{"F1", "B1"}));
    EXPECT_EQ(mgr.GetCardData("F1", 2)->pId, 0);
    EXPECT_TRUE(mgr.isSaveData);

    CDebug::Capture log;
    mgr.isSaveData = false;
    EXPECT_FALSE(mgr.AddCard("9999", 0, false));
    EXPECT_TRUE(mgr.AddCard("9999", 0, 3, false));  // the counted form answers true
    EXPECT_TRUE(log.Contains("error: AddCardHero fail, cardDId:9999"));
    // The single add logs once and the counted add once for each of its three copies, 1 + 3 = 4.
    EXPECT_EQ(log.Count(), 4);
    EXPECT_EQ(mgr.GetCardData("9999", 0), nullptr);
    EXPECT_FALSE(mgr.isSaveData);
}

TEST_F(CCardMgrTest, RemovingCardsNeverTakesMoreThanAStackHolds) {
    mgr.AddCard("F1", 0, 3, false);
    CDebug::Capture log;
    // Removal takes the full number or nothing: asking for 4 of 3 leaves all 3.
    EXPECT_FALSE(mgr.RemoveCard("F1", 0, 4));
    EXPECT_TRUE(
        log.Contains("count < remove count, cardDId:F1, quality:0, count:3, remove count:4"));
    EXPECT_EQ(mgr.GetCardCount("F1", 0), 3);
    EXPECT_FALSE(mgr.RemoveCard("F1", 1, 1));
    EXPECT_TRUE(mgr.RemoveCard("F1", 0, 2));
    EXPECT_EQ(mgr.GetCardCount("F1", 0), 1);
    EXPECT_TRUE(mgr.RemoveCard("F1", 0, 1));
    // Taking the last copy erases the stack, so no stack with count 0 stays in the list.
    EXPECT_EQ(mgr.GetCardData("F1", 0), nullptr);
    EXPECT_TRUE(mgr.cardSaveData.cards.empty());
}

TEST_F(CCardMgrTest, SeeingNewCardsMovesThemToTheOwnedList) {
    mgr.cardSaveData.historyCardDIds = {"B", "C"};
    mgr.cardSaveData.newCardDIds = {"A"};
    mgr.ClearNewCardList();
    // The new ids are appended behind the older ones, and the order of both is kept.
    EXPECT_EQ(mgr.cardSaveData.historyCardDIds, (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_FALSE(mgr.IsExistNewCard());
    EXPECT_TRUE(mgr.IsHistoryCard("A"));
    EXPECT_TRUE(mgr.isSaveData);
    mgr.isSaveData = false;
    mgr.ClearNewCardList();
    // With nothing to move, the second call does not ask for a save.
    EXPECT_FALSE(mgr.isSaveData);
}

TEST_F(CCardMgrTest, CollectionQueries) {
    mgr.AddCard("F1", 0, 3, false);
    mgr.AddCard("M1", 0, 1, false);
    mgr.AddCard("F1", 2, 1, false);
    mgr.AddCard("X1", 0, 1, false);
    mgr.AddCard("L1", 0, 1, false);
    // Reads the lists of pointers the queries return, keeping their order.
    auto keys = [](const std::vector<CCardData*>& list) {
        std::vector<std::string> out;
        for (auto* c : list) out.push_back(c->cardKey());
        return out;
    };
    // The upgrade list has all cards but the magic ones, the evolution list has the magic ones.
    // Both follow the order in which the stacks were added.
    EXPECT_EQ(keys(mgr.GetUpgradeCardList()),
              (std::vector<std::string>{"F1_0", "F1_2", "X1_0", "L1_0"}));
    EXPECT_EQ(keys(mgr.GetEvoCardList()), (std::vector<std::string>{"M1_0"}));
    EXPECT_EQ(keys(mgr.GetCardListByConfQuality(1)), (std::vector<std::string>{"L1_0"}));
    // One stack per id, the one with the highest level: F1 is represented by level 2 and its
    // level-0 stack is dropped.
    EXPECT_EQ(keys(mgr.GetCardListGroupByMaxQuality()),
              (std::vector<std::string>{"F1_2", "M1_0", "X1_0", "L1_0"}));

    mgr.CreateCardGroup("d", "", 1);
    mgr.AddCardToGroup("d", "F1", 0);
    // The copies in the named deck are taken off, 3 - 1 = 2 at level 0. For a deck that does not
    // exist nothing is taken off.
    EXPECT_EQ(EntriesOf(mgr.GetCardListByCardDId("F1", "d")), (Entries{{"F1_0", 2}, {"F1_2", 1}}));
    EXPECT_EQ(EntriesOf(mgr.GetCardListByCardDId("F1", "none")),
              (Entries{{"F1_0", 3}, {"F1_2", 1}}));
}

TEST_F(CCardMgrTest, LeftCardsAreTheCopiesNotInTheDeck) {
    mgr.AddCard("F1", 0, 3, false);
    mgr.AddCard("B1", 0, 1, false);
    mgr.AddCard("S1", 0, 1, false);
    mgr.CreateCardGroup("d", "", 1);
    mgr.AddCardToGroup("d", "F1", 0);
    mgr.AddCardToGroup("d", "B1", 0);
    // F1: 1 of 3 in the deck; B1: all in the deck; S1: banned from speed decks.
    EXPECT_EQ(EntriesOf(mgr.GetLeftCardList("d")), (Entries{{"F1_0", 2}}));
    // Without a deck there is neither a copy to subtract nor a deck type to ban S1, so the whole
    // collection comes back.
    EXPECT_EQ(EntriesOf(mgr.GetLeftCardList("none")),
              (Entries{{"F1_0", 3}, {"B1_0", 1}, {"S1_0", 1}}));
    // The answers are new stacks, not the collection's.
    EXPECT_EQ(mgr.GetCardCount("F1", 0), 3);
}

// ---- decks ----

TEST_F(CCardMgrTest, DeckLimitsByType) {
    // A pro deck holds 31 cards but at most 30 heroes, because the last place belongs to a master
    // hero. Types other than 1 and 2 get 0 for each limit, so nothing can be added to them by the
    // check.
    struct Case {
        int type, maxCards, perId, heroMax;
    } cases[] = {{1, 10, 2, 10}, {2, 31, 3, 30}, {3, 0, 0, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        CCardGroup g;
        g.cardGroupType = c.type;
        EXPECT_EQ(g.GetCardGroupMaxCardCount(), c.maxCards) << c.type;
        EXPECT_EQ(g.GetCardMaxCountByDId(), c.perId) << c.type;
        EXPECT_EQ(g.GetHeroCardMaxCount(), c.heroMax) << c.type;
    }
    EXPECT_EQ(CCardDefine::GetSpeedCardGroupMax(), 10);
    EXPECT_EQ(CCardDefine::GetSpeedCardGroupOneCardMax(), 2);
}

TEST_F(CCardMgrTest, DeckCreationAndEditing) {
    EXPECT_EQ(mgr.CreateCardGroup("d", "mine", 2), "d");
    mgr.isSaveData = false;
    // A used id is refused with an empty answer; the existing deck keeps its name and no save is
    // asked for.
    EXPECT_EQ(mgr.CreateCardGroup("d", "other", 1), "");
    EXPECT_FALSE(mgr.isSaveData);
    EXPECT_EQ(mgr.GetCardGroup("d")->cardGroupName, "mine");
    EXPECT_TRUE(mgr.ChangeCardGroupName("d", "new"));
    EXPECT_EQ(mgr.GetCardGroup("d")->cardGroupName, "new");
    EXPECT_FALSE(mgr.ChangeCardGroupName("x", "new"));
    mgr.CreateCardGroup("e", "", 1);
    EXPECT_EQ(mgr.GetCardGroupIdList(), (std::vector<std::string>{"d", "e"}));
    mgr.DeleteCardGroup("d");
    EXPECT_EQ(mgr.GetCardGroupIdList(), (std::vector<std::string>{"e"}));

    mgr.AddCard("F1", 0, 2, false);
    EXPECT_TRUE(mgr.AddCardToGroup("e", "F1", 0));
    EXPECT_TRUE(mgr.AddCardToGroup("e", "F1", 0));
    EXPECT_FALSE(mgr.AddCardToGroup("e", "F1", 0));
    EXPECT_EQ(mgr.GetCardGroupAllCardCount("e"), 2);
    EXPECT_EQ(mgr.GetCardGroupCardCountByType("e", "1"), 2);
    // The list points into the deck's own vector, so its pointers must not be kept across an edit
    // of the deck.
    EXPECT_EQ(mgr.GetCardListByGroupId("e").front(), &mgr.GetCardGroup("e")->cardList.front());
    EXPECT_TRUE(mgr.RemoveCardFromGroup("e", "F1", 0));
    EXPECT_FALSE(mgr.RemoveCardFromGroup("e", "F1", 3));
    EXPECT_EQ(mgr.GetCardGroupAllCardCount("e"), 1);
    EXPECT_TRUE(mgr.RemoveCardFromGroup("e", "F1", 0));
    // As in the collection, a stack leaves the deck with its last copy.
    EXPECT_TRUE(mgr.GetCardGroup("e")->cardList.empty());
    EXPECT_EQ(mgr.GetCardGroupAllCardCount("none"), 0);
    EXPECT_TRUE(mgr.GetCardListByGroupId("none").empty());
    EXPECT_FALSE(mgr.IsFinishCardGroup("none"));

    // A group used directly knows nothing of ownership and applies no limits: three copies of an
    // unowned card go in. An id without a card row is still refused.
    CCardGroup g;
    EXPECT_FALSE(g.AddCard("9999", 0));
    EXPECT_TRUE(g.AddCard("F2", 1, 3));
    EXPECT_EQ(g.GetCardCount("F2", 1), 3);
    EXPECT_FALSE(g.RemoveCard("F2", 0, 1));
}

// Every refusal of the add check, with the order in which the tests run.
TEST_F(CCardMgrTest, AddCheckCodesInTheirOrder) {
    // The tests run in this order: deck exists (-1), card owned (-3), ban (-2), then copies per id
    // (-4), limit for the kind of card (-5) and room in the deck (-1 again). A case that breaks
    // two rules shows which comes first: S1 unowned gives -3, not -2, and an eleventh hero gives
    // -5, not -1.
    struct Case {
        const char* name;
        int deckType;
        std::vector<std::pair<std::string, int>> owned;   // id at level 0, count
        std::vector<std::pair<std::string, int>> inDeck;  // id at level 0, copies
        std::string id;
        int level;
        int expected;
    } cases[] = {
        {"no deck", 0, {{"F1", 1}}, {}, "F1", 0, -1},
        {"not owned, even when banned", 1, {}, {}, "S1", 0, -3},
        {"banned from speed decks", 1, {{"S1", 1}}, {}, "S1", 0, -2},
        {"banned passes in pro decks", 2, {{"S1", 1}}, {}, "S1", 0, 0},
        {"all owned copies in the deck", 1, {{"F1", 2}}, {{"F1", 2}}, "F1", 0, -3},
        {"third copy of a pro deck", 2, {{"F1", 4}}, {{"F1", 3}}, "F1", 0, -4},
        {"a deck of another type has no room", 3, {{"F1", 1}}, {}, "F1", 0, -4},
        {"ten heroes: one more hero",
         1,
         {{"F1", 2}, {"F2", 2}, {"F3", 2}, {"B1", 2}, {"B2", 2}, {"F4", 1}},
         {{"F1", 2}, {"F2", 2}, {"F3", 2}, {"B1", 2}, {"B2", 2}},
         "F4",
         0,
         -5},
        {"ten heroes: a magic card finds the deck full",
         1,
         {{"F1", 2}, {"F2", 2}, {"F3", 2}, {"B1", 2}, {"B2", 2}, {"M1", 1}},
         {{"F1", 2}, {"F2", 2}, {"F3", 2}, {"B1", 2}, {"B2", 2}},
         "M1",
         0,
         -1},
        {"two copies of the id: a third", 1, {{"M1", 3}}, {{"M1", 2}}, "M1", 0, -4},
        {"ten magic cards: one more magic card",
         1,
         {{"M1", 2}, {"M2", 2}, {"M3", 2}, {"M4", 2}, {"M5", 2}, {"M6", 1}},
         {{"M1", 2}, {"M2", 2}, {"M3", 2}, {"M4", 2}, {"M5", 2}},
         "M6",
         0,
         -5},
        {"ten magic cards: a hero finds the deck full",
         1,
         {{"M1", 2}, {"M2", 2}, {"M3", 2}, {"M4", 2}, {"M5", 2}, {"F1", 1}},
         {{"M1", 2}, {"M2", 2}, {"M3", 2}, {"M4", 2}, {"M5", 2}},
         "F1",
         0,
         -1},
        {"nine cards: the tenth fits",
         1,
         {{"F1", 2}, {"F2", 2}, {"F3", 2}, {"B1", 2}, {"B2", 2}},
         {{"F1", 2}, {"F2", 2}, {"F3", 2}, {"B1", 2}, {"B2", 1}},
         "B2",
         0,
         0},
        {"pro deck with a master hero: another master",
         2,
         {{"X1", 1}, {"X2", 1}},
         {{"X1", 1}},
         "X2",
         0,
         -5},
        {"speed deck takes master heroes", 1, {{"X1", 2}}, {{"X1", 1}}, "X1", 0, 0},
    };
    for (const auto& c : cases) {
        // A new manager for each case, so neither cards nor the deck "d" carry over.
        CCardMgr m;
        for (const auto& [id, n] : c.owned) m.AddCard(id, 0, n, false);
        if (c.deckType != 0) {
            m.CreateCardGroup("d", "", c.deckType);
            // Fills the deck through the group itself, past the check under test, so the starting
            // state does not depend on it.
            for (const auto& [id, n] : c.inDeck) m.GetCardGroup("d")->AddCard(id, 0, n);
        }
        // Has to come before the add below, which changes the deck and with it the answer.
        EXPECT_EQ(m.CheckCanAddCardToGroup("d", c.id, c.level), c.expected) << c.name;
        EXPECT_EQ(m.AddCardToGroup("d", c.id, c.level), c.expected >= 0) << c.name;
    }
}

TEST_F(CCardMgrTest, PerIdLimitCountsEveryLevel) {
    // Two copies of F1 at level 1 in a speed deck: F1 at level 0 is refused even though
    // the player owns more.
    mgr.AddCard("F1", 1, 2, false);
    mgr.AddCard("F1", 0, 3, false);
    mgr.CreateCardGroup("d", "", 1);
    ASSERT_TRUE(mgr.AddCardToGroup("d", "F1", 1));
    ASSERT_TRUE(mgr.AddCardToGroup("d", "F1", 1));
    // Three level-0 copies are free, so ownership is not the reason. The two level-1 copies
    // already use up the id's limit of 2.
    EXPECT_EQ(mgr.CheckCanAddCardToGroup("d", "F1", 0), -4);
}

TEST_F(CCardMgrTest, ProDeckHoldsThirtyOneCards) {
    mgr.AddCard("X1", 0, 1, false);
    for (int i = 1; i <= 6; ++i) {
        mgr.AddCard("F" + std::to_string(i), 0, 3, false);
        mgr.AddCard("B" + std::to_string(i), 0, 3, false);
    }
    mgr.CreateCardGroup("p", "", 2);
    int added = 0;
    // Tries each owned stack until it is refused. The deck changes during the loop but the
    // collection does not, so the stack pointers stay valid.
    for (auto* stack : mgr.GetCardList()) {
        while (mgr.AddCardToGroup("p", stack->cardDId, stack->quality)) ++added;
    }
    // Twelve hero ids with 3 copies would give 36. The hero limit stops them at 30, and the master
    // X1 makes 31.
    EXPECT_EQ(added, 31);
    EXPECT_TRUE(mgr.IsFinishCardGroup("p"));
    EXPECT_TRUE(mgr.GetCardGroup("p")->IsCantainMasterCard());
}

// ---- automatic deck building ----

struct AutoCase {
    const char* name;
    std::vector<std::tuple<std::string, int, int>> owned;  // id, level, count
    Entries expected;                                      // after building and sorting
};

TEST_F(CCardMgrTest, SpeedDeckBuilding) {
    // The places are 4 front, 4 back and 2 magic, and unused ones move on from front to back to
    // magic and then to front again. With one front hero the back row gets 4 + 3 = 7 places: B4,
    // B3 and B2 twice and B1 once. With no magic cards, its 2 places go to F2.
    AutoCase cases[] = {
        {"quality-1 cards are left out", {{"L1", 0, 5}}, {}},
        {"front and back places pass on to magic, two of each id",
         {{"M1", 0, 3}, {"M2", 0, 3}, {"M3", 0, 1}},
         {{"M3_0", 1}, {"M2_0", 2}, {"M1_0", 2}}},
        {"never more than two of an id over its levels",
         {{"F1", 0, 2}, {"F1", 3, 1}, {"F1", 1, 2}},
         {{"F1_3", 1}, {"F1_1", 1}}},
        {"four front, four back, two magic; higher ids first",
         {{"F1", 0, 2},
          {"F2", 0, 2},
          {"F3", 0, 2},
          {"B1", 0, 2},
          {"B2", 0, 2},
          {"B3", 0, 2},
          {"M1", 0, 2},
          {"M2", 0, 2}},
         {{"F3_0", 2}, {"F2_0", 2}, {"B3_0", 2}, {"B2_0", 2}, {"M2_0", 2}}},
        {"empty front places go to the back row",
         {{"F1", 0, 1}, {"B1", 0, 2}, {"B2", 0, 2}, {"B3", 0, 2}, {"B4", 0, 2}, {"M1", 0, 2}},
         {{"F1_0", 1}, {"B4_0", 2}, {"B3_0", 2}, {"B2_0", 2}, {"B1_0", 1}, {"M1_0", 2}}},
        {"what magic leaves empty goes back to the front row",
         {{"F1", 0, 2}, {"F2", 0, 2}, {"F3", 0, 2}, {"F4", 0, 2}, {"B1", 0, 2}, {"B2", 0, 2}},
         {{"F4_0", 2}, {"F3_0", 2}, {"F2_0", 2}, {"B2_0", 2}, {"B1_0", 2}}},
        {"level before id",
         {{"F1", 2, 2}, {"F2", 0, 2}, {"F3", 0, 1}},
         {{"F1_2", 2}, {"F3_0", 1}, {"F2_0", 2}}},
    };
    for (const auto& c : cases) {
        CCardMgr m;
        for (const auto& [id, level, n] : c.owned) m.AddCard(id, level, n, false);
        m.CreateCardGroup("spd", "", 1);
        m.isSaveData = false;
        m.AutoMakeSpeedCardGroupAll("spd");
        // The flag is raised even in the first case, where the deck stays empty.
        EXPECT_TRUE(m.isSaveData) << c.name;
        // The builder's own order is not what is tested; sorting gives a fixed order to compare
        // with.
        m.SortCardGroup("spd");
        EXPECT_EQ(EntriesOf(m.GetCardGroup("spd")->cardList), c.expected) << c.name;
        EXPECT_LE(m.GetCardGroupAllCardCount("spd"), 10) << c.name;
    }
}

TEST_F(CCardMgrTest, SpeedDeckBuildingFillsOnlyWhatIsMissing) {
    mgr.AddCard("F1", 0, 2, false);
    mgr.AddCard("F2", 0, 2, false);
    mgr.AddCard("F3", 0, 2, false);
    mgr.CreateCardGroup("spd", "", 1);
    mgr.AddCardToGroup("spd", "F1", 0);
    mgr.AddCardToGroup("spd", "F1", 0);
    mgr.AddCardToGroup("spd", "F2", 0);
    // Front needs 1 more; back (none owned) passes 4 on to magic (none), which passes 6
    // back to the front row: F3 twice and F2 once more.
    mgr.AutoMakeSpeedCardGroup("spd");
    // The copies already in the deck count towards the limit of two, so F1 gets no third copy.
    EXPECT_EQ(mgr.GetCardGroup("spd")->GetCardCount("F1"), 2);
    EXPECT_EQ(mgr.GetCardGroup("spd")->GetCardCount("F2"), 2);
    EXPECT_EQ(mgr.GetCardGroup("spd")->GetCardCount("F3"), 2);
    mgr.AutoMakeSpeedCardGroup("none");  // nothing without a deck
}

TEST_F(CCardMgrTest, ProDeckBuilding) {
    for (int i = 1; i <= 6; ++i) {
        // Four copies are one more than a pro deck allows for an id, so the builder has to stop at
        // 3 by itself.
        mgr.AddCard("F" + std::to_string(i), 0, 4, false);
        // Odd back heroes get level 1 and even ones level 0, which makes the preference for higher
        // levels visible.
        mgr.AddCard("B" + std::to_string(i), i % 2, 4, false);
    }
    mgr.AddCard("M1", 0, 4, false);
    mgr.AddCard("X1", 0, 1, false);
    mgr.AddCard("X2", 1, 1, false);
    mgr.AddCard("L1", 0, 3, false);  // the pro rule takes quality-1 cards too
    mgr.CreateCardGroup("pro", "", 2);
    mgr.AutoMakeProCardGroupAll("pro");
    CCardGroup* g = mgr.GetCardGroup("pro");
    // Front: 8 needed; back: 15; magic 7 (M1 gives 3, the rest passes back to front and
    // back rows); one master hero, the higher level first.
    EXPECT_EQ(g->GetCardCountByType("4"), 1);
    EXPECT_EQ(g->GetCardCount("X2"), 1);
    EXPECT_EQ(g->GetCardCountByType("3"), 3);
    // The places add up to 8 + 15 + 7 + 1 = 31. Magic fills 3 of its 7, and enough heroes are
    // owned to take the other 4.
    EXPECT_EQ(g->GetAllCardCount(), 31);
    // Without a level, GetCardCount adds up the id's copies over its levels.
    for (const auto& entry : g->cardList) EXPECT_LE(g->GetCardCount(entry.cardDId), 3);
    // The odd back ids are at level 1 and are taken before any level-0 back hero.
    EXPECT_EQ(g->GetCardCount("B1"), 3);
    EXPECT_EQ(g->GetCardCount("B3"), 3);
    EXPECT_EQ(g->GetCardCount("B5"), 3);
}

// The player's call picks the builder from the deck's type: type 1 is filled, type 3 stays empty,
// and an unknown deck is ignored.
TEST_F(CCardMgrTest, FacadeBuildsByDeckType) {
    CPlayerData* p = Player();
    p->GetCardMgr().AddCard("F1", 0, 2, false);
    p->GetCardMgr().AddCard("B1", 0, 2, false);
    p->GetCardMgr().CreateCardGroup("s", "", 1);
    p->GetCardMgr().CreateCardGroup("o", "", 3);
    p->AutoMakeCardGroupAll("s");
    EXPECT_EQ(EntriesOf(p->GetCardGroup("s")->cardList), (Entries{{"F1_0", 2}, {"B1_0", 2}}));
    p->AutoMakeCardGroupAll("o");
    EXPECT_TRUE(p->GetCardGroup("o")->cardList.empty());
    p->GetCardMgr().AddCard("F2", 0, 1, false);
    p->CheckAutoMakeCardGroup("s");
    // The four cards in the deck stay and the new F2 joins them.
    EXPECT_EQ(p->GetCardGroupAllCardCount("s"), 5);
    p->AutoMakeCardGroupAll("none");

    p->GetCardMgr().CreateCardGroup("pro_01", "", 2);
    p->SimCreateProCardGroup();
    // All five owned cards are also in the speed deck. Decks do not reserve copies against one
    // another, so the pro deck can use them too.
    EXPECT_EQ(p->GetCardGroupAllCardCount("pro_01"), 5);
}

// ---- order, packs, roster ----

TEST_F(CCardMgrTest, SortCardOrdersByTypeLevelQualityAndId) {
    // Two heroes of higher design quality, to separate the quality rule from the level rule and,
    // between themselves, the id rule.
    PutCard({.id = "H1", .type = "1", .quality = 3});
    PutCard({.id = "H2", .type = "1", .quality = 3});
    CCardGroup g;
    g.cardGroupType = 1;
    for (auto [id, level] : std::vector<std::pair<std::string, int>>{{"M1", 0},
                                                                     {"F1", 0},
                                                                     {"B2", 1},
                                                                     {"F2", 0},
                                                                     {"H1", 0},
                                                                     {"F1", 2},
                                                                     {"B1", 1},
                                                                     {"H2", 0}}) {
        g.AddCard(id, level);
    }
    g.SortCard();
    std::vector<std::string> keys;
    for (const auto& c : g.cardList) keys.push_back(c.cardKey());
    // Type comes first, front, back, magic. Inside a type the higher level wins, so F1_2 stands
    // before the quality-3 heroes; then the higher quality, then the higher id, so H2 stands
    // before H1.
    EXPECT_EQ(keys, (std::vector<std::string>{"F1_2", "H2_0", "H1_0", "F2_0", "F1_0", "B2_1",
                                              "B1_1", "M1_0"}));
}

TEST_F(CCardMgrTest, OpeningAPackAddsOneCardPerDraw) {
    // Every quality listed here offers the same single card, so the result is fixed whichever of
    // them a draw lands on.
    CDataTable::cardQualityListForDrawCard.insert_or_assign(2, std::vector<std::string>{"F5"});
    CDataTable::cardQualityListForDrawCard.insert_or_assign(1, std::vector<std::string>{"F5"});
    CDataTable::cardQualityListForDrawCard.insert_or_assign(3, std::vector<std::string>{"F5"});
    auto drawn = mgr.OpenCardPack("any", 10);
    EXPECT_EQ(drawn.size(), 10u);
    for (const auto& c : drawn) {
        EXPECT_EQ(c.cardKey(), "F5_0");
        EXPECT_EQ(c.count, 1);
    }
    // The answer has ten entries of one copy, while the collection merges them into one stack of
    // 10.
    EXPECT_EQ(mgr.GetCardCount("F5", 0), 10);
    EXPECT_EQ(mgr.GetNewCardList(), (std::vector<std::string>{"F5"}));
}

TEST_F(CCardMgrTest, BigBattleRosterHoldsFiveBestCopiesPerId) {
    PutCard({.id = "A1", .type = "1", .quality = 3});
    mgr.AddCard("F2", 0, 4, false);
    mgr.AddCard("F2", 3, 2, false);
    mgr.AddCard("L1", 0, 3, false);  // quality 1: left out
    mgr.AddCard("A1", 1, 1, false);
    auto roster = mgr.GetBigBattleCardList();
    std::vector<std::string> keys;
    for (const auto& c : roster) {
        keys.push_back(c.cardKey());
        EXPECT_EQ(c.count, 0);
    }
    // F2 has 2 + 4 = 6 copies and is cut to 5: both at level 3, then three at level 0. A1 of
    // quality 3 comes before it in spite of its lower level. An entry stands for one copy, and its
    // count is 0.
    EXPECT_EQ(keys, (std::vector<std::string>{"A1_1", "F2_3", "F2_3", "F2_0", "F2_0", "F2_0"}));
}

TEST_F(CCardMgrTest, PlaceholderForMissingHeroes) {
    mgr.AddCard("F1", 0, 2, false);
    mgr.AddCard("M1", 0, 2, false);
    mgr.CreateCardGroup("d", "", 1);
    mgr.AddCardToGroup("d", "F1", 0);
    mgr.AddCardToGroup("d", "M1", 0);
    std::vector<CCardData> list;
    mgr.FillDefaultCardData("d", list);
    // The speed deck takes 10 heroes and has one, so a single placeholder stack with id "0", level
    // 0 and count 9 stands for the rest. The magic card is not counted, or the count would be 8.
    EXPECT_EQ(EntriesOf(list), (Entries{{"0_0", 9}}));
    list.clear();
    mgr.FillDefaultCardData("none", list);
    // Without a deck there is no number of heroes to fill up to, so the list is left as it was.
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace player_test
