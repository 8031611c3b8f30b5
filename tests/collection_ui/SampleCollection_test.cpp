// The sample starting collection: every card type and grade, cards the speed deck
// forbids, and a deck built from it meets each refusal code of the speed deck.
#include "tests/support/SampleCollection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "design_data/CDesignTables.h"
#include "player/CCardData.h"
#include "player/CCardMgr.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"

namespace {

const std::string kDeck = CCardMgr::defaultCardGroup;

class SampleCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        player = CPlayerData::GetInstance();
        ASSERT_NE(player, nullptr);
        sample_collection::Grant(*player);
        player->ClearCardGroup(kDeck);
    }
    int Code(const std::string& id, int q = 0) {
        return player->CheckCanAddCardToGroup(kDeck, id, q);
    }
    ScreenDriver driver{"samplecollection"};
    CPlayerData* player = nullptr;
};

TEST_F(SampleCollectionTest, HoldsEveryTypeAndGradeAndForbiddenCards) {
    std::set<std::string> types, heroGrades, magicGrades;
    int forbidden = 0;
    for (const auto& s : sample_collection::kStacks) {
        SCOPED_TRACE(s.id);
        auto row = CCardDesignData::GetData(s.id);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(player->GetCardMgr().GetCardData(s.id, s.quality), nullptr);
        EXPECT_TRUE(player->IsHistoryCard(s.id));
        types.insert(row->Type);
        if (row->Type == "1" || row->Type == "2") heroGrades.insert(row->Type + row->Quality);
        if (row->Type == "3") magicGrades.insert(row->Quality);
        CCardData stack(s.id, s.quality);
        if (stack.IsFobbidenUse("1")) ++forbidden;
    }
    EXPECT_EQ(types, (std::set<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(heroGrades, (std::set<std::string>{"11", "12", "13", "21", "22", "23"}));
    EXPECT_EQ(magicGrades, (std::set<std::string>{"1", "2", "3"}));
    EXPECT_GE(forbidden, 2);
    EXPECT_TRUE(player->GetNewCardList().empty());
}

TEST_F(SampleCollectionTest, ADeckBuiltFromItMeetsEveryRefusalCode) {
    EXPECT_EQ(Code("1901"), -2);
    EXPECT_EQ(Code("5001"), -2);
    EXPECT_EQ(Code("1002"), -3);  // not owned
    EXPECT_EQ(player->CheckCanAddCardToGroup("no_such_deck", "1001", 0), -1);

    ASSERT_TRUE(player->AddCardToGroup(kDeck, "1001", 0));
    ASSERT_TRUE(player->AddCardToGroup(kDeck, "1001", 0));
    EXPECT_EQ(Code("1001"), -4);  // a third copy is owned, two is the limit
    ASSERT_TRUE(player->AddCardToGroup(kDeck, "1006", 0));
    EXPECT_EQ(Code("1006"), -3);  // its one copy is in the deck
    ASSERT_TRUE(player->AddCardToGroup(kDeck, "1011", 0));
    EXPECT_GE(Code("1011", 1), 0);
    ASSERT_TRUE(player->AddCardToGroup(kDeck, "1011", 1));
    EXPECT_EQ(Code("1011", 0), -4);  // two of one id over two stacks

    for (const char* id : {"2001", "2001", "2003", "2003", "2011"})
        ASSERT_TRUE(player->AddCardToGroup(kDeck, id, 0)) << id;
    // Ten heroes: another hero meets the hero limit, a magic card the full deck.
    EXPECT_EQ(Code("2011"), -5);
    EXPECT_EQ(Code("2009"), -5);
    EXPECT_EQ(Code("3001"), -1);
}

}  // namespace
