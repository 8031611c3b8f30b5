// Card growth: combining, upgrading, evolving and decomposing, with the decks kept in step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CDebug.h"
#include "design_data/CCardRewardData.h"
#include "player/CCardMgr.h"
#include "player/CCardRewardMgr.h"
#include "tests/player/PlayerTestSupport.h"

namespace player_test {
namespace {

using T = CCardRewardMgr::eRewardType;

// Serves the upgrade, evolution and decompose tables alike, since their rows share these column
// names. The key is written both into the row and as the table key; the numbers follow in the
// order diamond, gold, vit, soul, xmang.
template <typename Table, typename Row>
void PutCost(const std::string& key, int diamond, int gold, int vit, int soul, int xmang) {
    Row r;
    r.qualityIndex = key;
    r.diamond = std::to_string(diamond);
    r.gold = std::to_string(gold);
    r.vitStone = std::to_string(vit);
    r.soulStone = std::to_string(soul);
    r.xmangDiam = std::to_string(xmang);
    PutRow<Table>(key, r);
}

// Holds a few cards of types 1 to 3, the price and gain tables, and two empty decks, one of type 1
// and one of type 2. The tests act through the player and then compare collection, decks and
// balances.
class CCardGrowthTest : public PlayerTest {
protected:
    // The card rows have to be in place before a test adds cards, because a card without a row is
    // not accepted.
    void SetUp() override {
        PlayerTest::SetUp();
        PutCard({.id = "1001", .type = "1", .quality = 1});
        PutCard({.id = "1002", .type = "1", .quality = 3});  // no decompose_card row
        PutCard({.id = "2001", .type = "2", .quality = 2});
        // The magic card with a working evolution: its target 3002 has a card row of its own.
        PutCard({.id = "3001", .type = "3", .quality = 2, .evoTarget = "3002"});
        PutCard({.id = "3002", .type = "3", .quality = 2});
        // The target 3999 has no card row, which lets a test reach an evolution that can be paid
        // for but not carried out.
        PutCard({.id = "3003", .type = "3", .quality = 2, .evoTarget = "3999"});
        for (int n = 1; n <= 5; ++n) {
            // Rows are keyed by the level being reached: going from level 2 to 3 pays row 3, 300
            // gold and 30 vit stones. The soul column holds 9 although the tests upgrade with no
            // soul stones, so charging it would show as a refusal.
            PutCost<CQSystemSpend, CQSystemSpendDetail>(std::to_string(n), 9, 100 * n, 10 * n, 9,
                                                        9);
        }
        // Evolution costs 500 gold and 20 soul stones. The vit column is filled too, but the
        // evolving test succeeds with none.
        PutCost<CJSystemSpend, CJSystemSpendDetail>("1", 9, 500, 9, 20, 9);
        // Decompose rows are keyed by the card's configured quality, not by its level. They state
        // the gain for one copy.
        PutCost<CDecomposeCard, CDecomposeCardDetail>("1", 0, 100, 0, 0, 0);
        PutCost<CDecomposeCard, CDecomposeCardDetail>("2", 1, 10, 2, 3, 4);
        Cards().CreateCardGroup("spd_01", "", 1);
        Cards().CreateCardGroup("pro_01", "", 2);
    }
    // Dereferences the deck without a test for null, so it works just for the two decks made in
    // SetUp.
    int InDeck(const std::string& deck, const std::string& id, int level) {
        return Cards().GetCardGroup(deck)->GetCardCount(id, level);
    }
    // Leaves the diamonds as they are; the arguments are new balances, not amounts to add.
    void Balances(int gold, int vit, int soul) {
        Player()->SetGold(gold);
        Player()->SetVitStone(vit);
        Player()->SetSoulStone(soul);
    }
};

TEST_F(CCardGrowthTest, UpgradeCostIsPaidExactlyAndShortfallsChangeNothing) {
    struct Case {
        int level;
        int gold, vit;
        bool ok;
    };
    // The price is that of the next level, so level 0 pays row 1 with 100 gold and 10 vit stones.
    // One less of either is refused. Level 5 would need a row 6, so no balance is enough.
    const Case cases[] = {
        {0, 100, 10, true},  // exactly the cost of level 1
        {0, 99, 10, false},   {0, 100, 9, false},       {2, 300, 30, true},
        {2, 1000, 29, false}, {5, 99999, 99999, false},  // already at the top level
    };
    for (const auto& c : cases) {
        // Drops the owned stacks of the previous case, so that the counts below start from a
        // single copy.
        Cards().cardSaveData.cards.clear();
        Cards().AddCard("2001", c.level, 1, true);
        Balances(c.gold, c.vit, 0);
        EXPECT_EQ(Player()->IsCanUpgradeCard("2001", c.level), c.ok) << c.level << " " << c.gold;
        // A pointer that is neither null nor valid: it makes a refusal that sets the output to
        // null distinguishable from one that leaves it alone.
        CCardData* out = reinterpret_cast<CCardData*>(1);
        EXPECT_EQ(Player()->UpgradeCard("2001", c.level, out), c.ok);
        if (c.ok) {
            ASSERT_NE(out, nullptr);
            // In an owned card, quality is the level reached by growth, apart from the quality in
            // the card's design row.
            EXPECT_EQ(out->quality, c.level + 1);
            EXPECT_EQ(Player()->GetGold(), 0);
            EXPECT_EQ(Player()->GetVitStone(), 0);
            EXPECT_EQ(Cards().GetCardCount("2001", c.level + 1), 1);
            // The one copy left its old stack, so that stack is gone and counts as 0.
            EXPECT_EQ(Cards().GetCardCount("2001", c.level), 0);
        } else {
            EXPECT_EQ(out, nullptr);
            EXPECT_EQ(Player()->GetGold(), c.gold);
            EXPECT_EQ(Player()->GetVitStone(), c.vit);
            EXPECT_EQ(Cards().GetCardCount("2001", c.level), 1);
        }
    }
    CDebug::Capture log;
    EXPECT_FALSE(Player()->IsCanUpgradeCard("9999", 0));
    EXPECT_TRUE(log.Contains("IsCanUpgradeCard, cardDId:9999"));
}

TEST_F(CCardGrowthTest, UpgradeWithoutItsCostRowIsRefused) {
    // A level-2 card pays row 3, the one removed here. The balances would cover it, so the refusal
    // is due to the missing row.
    CQSystemSpend::arrayDesignData.erase("3");
    Cards().AddCard("2001", 2, 1, true);
    Balances(1000, 1000, 0);
    CCardData* out = nullptr;
    EXPECT_FALSE(Player()->UpgradeCard("2001", 2, out));
    EXPECT_EQ(Player()->GetGold(), 1000);
    EXPECT_EQ(Cards().GetCardCount("2001", 2), 1);
}

// One owned copy may sit in two decks at once. Upgrading it must rewrite both entries, or a deck
// would list a level the player no longer owns. The unrelated card 1001 checks that other entries
// stay.
TEST_F(CCardGrowthTest, UpgradedCardMovesInEveryDeck) {
    Cards().AddCard("2001", 2, 1, true);
    Cards().AddCard("1001", 0, 2, true);
    ASSERT_TRUE(Cards().AddCardToGroup("spd_01", "2001", 2));
    ASSERT_TRUE(Cards().AddCardToGroup("pro_01", "2001", 2));
    ASSERT_TRUE(Cards().AddCardToGroup("spd_01", "1001", 0));
    Balances(300, 30, 0);
    CCardData* out = nullptr;
    ASSERT_TRUE(Player()->UpgradeCard("2001", 2, out));
    for (const char* deck : {"spd_01", "pro_01"}) {
        EXPECT_EQ(InDeck(deck, "2001", 3), 1) << deck;
        EXPECT_EQ(InDeck(deck, "2001", 2), 0) << deck;
    }
    EXPECT_EQ(InDeck("spd_01", "1001", 0), 1);
}

TEST_F(CCardGrowthTest, CombiningThreeIntoOneTrimsTheDecks) {
    Cards().AddCard("1001", 0, 7, true);
    ASSERT_TRUE(Cards().AddCardToGroup("spd_01", "1001", 0));
    ASSERT_TRUE(Cards().AddCardToGroup("spd_01", "1001", 0));
    EXPECT_TRUE(Player()->IsCanCombineCard("1001", 0));
    // Seven copies make 7 / 3 = 2 cards of the next level and leave 1. The return value is the
    // number made, not the number used up.
    EXPECT_EQ(Player()->CombineAllCard("1001", 0), 2);
    EXPECT_EQ(Cards().GetCardCount("1001", 1), 2);
    EXPECT_EQ(Cards().GetCardCount("1001", 0), 1);
    // The deck held two copies at level 0 but one is still owned, so the deck is cut down to that
    // one.
    EXPECT_EQ(InDeck("spd_01", "1001", 0), 1);
    EXPECT_FALSE(Player()->IsCanCombineCard("1001", 0));

    // One or two copies: nothing is made and nothing changes.
    EXPECT_EQ(Player()->CombineAllCard("1001", 1), 0);
    EXPECT_EQ(Cards().GetCardCount("1001", 1), 2);
    EXPECT_FALSE(Player()->CombineCard("1001", 1, 1));
    EXPECT_EQ(Player()->CombineAllCard("2001", 0), 0);  // not owned

    // Three copies would be enough, yet level 3 is the end for combining, although the paid
    // upgrade of the same card goes on to level 5.
    Cards().AddCard("2001", 3, 3, true);
    CDebug::Capture log;
    EXPECT_EQ(Player()->CombineAllCard("2001", 3), 0);
    EXPECT_TRUE(log.Contains("card is max quality, cardDId:2001, quality:3"));
    EXPECT_EQ(Cards().GetCardCount("2001", 3), 3);
}

TEST_F(CCardGrowthTest, EvolvingAMagicCardPaysAndLeavesTheDecks) {
    Cards().AddCard("3001", 2, 1, true);
    ASSERT_TRUE(Cards().AddCardToGroup("spd_01", "3001", 2));
    // Gold is exactly the price and soul stones are one short of 20, so the soul stones alone
    // cause the refusal.
    Balances(500, 0, 19);
    EXPECT_FALSE(Player()->IsCanEvoCard("3001", 2));
    CCardData* out = nullptr;
    EXPECT_FALSE(Player()->EvoCard("3001", 2, out));
    EXPECT_EQ(Cards().GetCardCount("3001", 2), 1);
    EXPECT_EQ(Player()->GetGold(), 500);
    EXPECT_FALSE(Player()->IsAnyCardCanEvo());

    Player()->SetSoulStone(20);
    EXPECT_TRUE(Player()->IsAnyCardCanEvo());
    ASSERT_TRUE(Player()->EvoCard("3001", 2, out));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->cardDId, "3002");
    // The evolved card starts again at level 0, although the card given up was at level 2.
    EXPECT_EQ(out->quality, 0);
    EXPECT_EQ(Player()->GetGold(), 0);
    EXPECT_EQ(Player()->GetSoulStone(), 0);
    EXPECT_EQ(Cards().GetCardCount("3001", 2), 0);
    EXPECT_EQ(InDeck("spd_01", "3001", 2), 0);
    // The new card is not put in the old one's place; the deck is left with one card fewer.
    EXPECT_EQ(InDeck("spd_01", "3002", 0), 0);
}

TEST_F(CCardGrowthTest, EvolutionWithoutAUsableTargetChangesNothing) {
    Cards().AddCard("3003", 0, 1, true);  // its target has no card row
    Cards().AddCard("2001", 5, 1, true);  // a top-level hero has no target at all
    Balances(1000, 0, 100);
    // IsCanEvoCard answers true here with no target to evolve into, so true does not promise
    // success. EvoCard finds the missing target itself, and has to do so before it takes the card
    // or the price.
    EXPECT_TRUE(Player()->IsCanEvoCard("2001", 5));
    for (auto [id, level] : {std::pair{"3003", 0}, std::pair{"2001", 5}}) {
        CCardData* out = nullptr;
        EXPECT_FALSE(Player()->EvoCard(id, level, out)) << id;
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(Cards().GetCardCount(id, level), 1);
    }
    // Checked after both attempts, so a payment taken by either would show.
    EXPECT_EQ(Player()->GetGold(), 1000);
    EXPECT_EQ(Player()->GetSoulStone(), 100);
}

TEST_F(CCardGrowthTest, UpgradeRedDotFollowsTheBalances) {
    Cards().AddCard("3001", 0, 1, true);  // magic cards are not upgraded here
    Balances(1000, 1000, 0);
    EXPECT_FALSE(Player()->IsAnyCardCanUpgrade());
    Cards().AddCard("1001", 1, 1, true);
    EXPECT_TRUE(Player()->IsAnyCardCanUpgrade());
    // Card 1001 at level 1 needs row 2, 200 gold and 20 vit stones; 19 is one short and the answer
    // turns false.
    Player()->SetVitStone(19);
    EXPECT_FALSE(Player()->IsAnyCardCanUpgrade());
}

TEST_F(CCardGrowthTest, DecomposingCreditsTheGainAndTrimsTheDecks) {
    Cards().AddCard("1001", 0, 2, true);
    ASSERT_TRUE(Cards().AddCardToGroup("spd_01", "1001", 0));
    Player()->SetGold(0);
    // Two copies are owned and one is in a deck. Giving up one still leaves a copy for the deck,
    // giving up both does not.
    EXPECT_TRUE(Player()->IsDecomposeInclueGroupCard("1001", 0, 2));
    EXPECT_FALSE(Player()->IsDecomposeInclueGroupCard("1001", 0, 1));
    std::vector<CCardRewardData> rewards;
    EXPECT_FALSE(Player()->DecomposeCard("1001", 0, 3, rewards));
    ASSERT_TRUE(Player()->DecomposeCard("1001", 0, 2, rewards));
    // Two copies at 100 gold make one entry of 200. Columns holding 0 in the gain row add no
    // entry.
    EXPECT_EQ(rewards, (std::vector<CCardRewardData>{{T::Gold, "", 200, 0, 1}}));
    EXPECT_EQ(Player()->GetGold(), 200);
    EXPECT_EQ(Cards().GetCardCount("1001", 0), 0);
    EXPECT_EQ(InDeck("spd_01", "1001", 0), 0);
}

TEST_F(CCardGrowthTest, DecomposingWithoutAGainRowIsRefusedAndKeepsEverything) {
    Cards().AddCard("1002", 0, 2, true);
    ASSERT_TRUE(Cards().AddCardToGroup("spd_01", "1002", 0));
    Player()->SetGold(0);
    Cards().isSaveData = false;
    CDebug::Capture log;
    // Starts with an entry so that the refusal can be seen to empty the list.
    std::vector<CCardRewardData> rewards{{T::Gold, "", 1, 0, 1}};
    EXPECT_FALSE(Player()->DecomposeCard("1002", 0, 2, rewards));
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(log.Contains("decompose_card:3 config not exist"));
    EXPECT_EQ(Cards().GetCardCount("1002", 0), 2);
    EXPECT_EQ(InDeck("spd_01", "1002", 0), 1);
    EXPECT_EQ(Player()->GetGold(), 0);
    // The flag stays down because the gain row is looked up before the collection or a deck is
    // touched.
    EXPECT_FALSE(Cards().isSaveData);

    CCardRewardMgr::RewardMap total;
    EXPECT_FALSE(Player()->DecomposeCard("1002", 0, 1, total));
    EXPECT_TRUE(total.empty());
}

TEST_F(CCardGrowthTest, BatchDecompositionTakesLevelZeroStacksOnly) {
    Cards().AddCard("2001", 0, 2, true);
    Cards().AddCard("2001", 1, 1, true);
    Cards().AddCard("3002", 0, 1, true);
    Cards().AddCard("1001", 0, 1, true);  // another quality
    Player()->SetGold(0);
    std::vector<CCardRewardData> rewards;
    EXPECT_TRUE(Player()->DecomposeCardByConfQuality(2, rewards));
    // Three level-0 copies have quality 2, two of 2001 and one of 3002. Three times the row gives
    // 30 gold, 3 diamonds, 6 vit, 9 soul and 12 star stones, the last from the xmang column. Equal
    // rewards of different cards are merged into one entry.
    EXPECT_EQ(rewards, (std::vector<CCardRewardData>{{T::Gold, "", 30, 0, 1},
                                                     {T::Diamond, "", 3, 0, 1},
                                                     {T::VitStone, "", 6, 0, 1},
                                                     {T::SoulStone, "", 9, 0, 1},
                                                     {T::StarStone, "", 12, 0, 1}}));
    EXPECT_EQ(Player()->GetGold(), 30);
    EXPECT_EQ(Player()->GetStarStone(), 12);
    EXPECT_EQ(Cards().GetCardCount("2001", 0), 0);
    EXPECT_EQ(Cards().GetCardCount("3002", 0), 0);
    EXPECT_EQ(Cards().GetCardCount("2001", 1), 1);
    EXPECT_EQ(Cards().GetCardCount("1001", 0), 1);

    // The map form adds to what the caller already has, 5 + 10 = 15 gold, so several calls can
    // share one total. The list form starts from an empty list.
    CCardRewardMgr::RewardMap total;
    total.insert_or_assign(T::Gold, 5);
    Cards().AddCard("2001", 0, 1, true);
    EXPECT_TRUE(Player()->DecomposeCard("2001", 0, 1, total));
    EXPECT_EQ(total.at(T::Gold), 15);
    EXPECT_EQ(total.at(T::SoulStone), 3);
}

}  // namespace
}  // namespace player_test
