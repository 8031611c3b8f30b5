/*
 * Checks how lists of reward lines are paid out to the player and how they are summed by kind. The
 * fixture puts in one card row and one star gem row; the cases send lines through the player and
 * read back balances and stacks. One case also goes through a save slot.
 */
#include "player/CCardRewardMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/CDebug.h"
#include "design_data/CCardRewardData.h"
#include "tests/player/PlayerTestSupport.h"

namespace player_test {
namespace {

using T = CCardRewardMgr::eRewardType;

class CCardRewardMgrTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        PutCard({.id = "1003"});
        PutStar({.id = "10001"});
    }
};

TEST_F(CCardRewardMgrTest, EachLineIsCreditedAndUndefinedKindsAreSkipped) {
    Player()->SetGold(0);
    // The fourth field of a card line is the up level, so both copies of 1003 land at level 1 and
    // level 0 stays empty. Kind 9 comes second, so the seven lines after it prove that the loop
    // goes on.
    const std::vector<CCardRewardData> rewards = {
        {T::Gold, "", 100, 0, 1},        {static_cast<T>(9), "", 5, 0, 1},
        {T::Card, "1003", 2, 1, 0},      {T::Diamond, "", 3, 0, 1},
        {T::VitStone, "", 4, 0, 1},      {T::SoulStone, "", 5, 0, 1},
        {T::StarStone, "", 6, 0, 1},     {T::MasterExp, "", 7, 0, 1},
        {T::CardStar, "10001", 2, 0, 0},
    };
    CDebug::Capture log;
    Player()->SendCardRewards(&rewards);
    EXPECT_TRUE(log.Contains("reward type:9 not defined"));
    EXPECT_EQ(Player()->GetGold(), 100);
    EXPECT_EQ(Player()->GetDiamond(), 3);
    EXPECT_EQ(Player()->GetVitStone(), 4);
    EXPECT_EQ(Player()->GetSoulStone(), 5);
    EXPECT_EQ(Player()->GetStarStone(), 6);
    EXPECT_EQ(Player()->GetMasterExp(), 7);
    EXPECT_EQ(Cards().GetCardCount("1003", 1), 2);
    EXPECT_EQ(Cards().GetCardCount("1003", 0), 0);
    EXPECT_EQ(Player()->GetCardStarCount("10001"), 2);
    EXPECT_EQ(Player()->GetNewCardList(), (std::vector<std::string>{"1003"}));

    Player()->SendCardRewards(nullptr);  // no list: nothing
    // A negative amount is a spending, refused below 0.
    Player()->SendCardRewards({{T::Gold, "", -150, 0, 1}, {T::Diamond, "", -2, 0, 1}});
    // 100 - 150 would fall below 0, so gold stays; the next line is still handled and takes
    // diamonds from 3 to 1.
    EXPECT_EQ(Player()->GetGold(), 100);
    EXPECT_EQ(Player()->GetDiamond(), 1);
}

TEST_F(CCardRewardMgrTest, SentCardsAndStarGemsReachTheNextSave) {
    Player()->LoadData("2");
    // Saving first lowers the star gem flag, so it can only be raised below by the rewards.
    Player()->TrySaveModuleData();
    Player()->SendCardRewards({{T::Card, "1003", 3, 2, 0}, {T::CardStar, "10001", 1, 0, 0}});
    EXPECT_TRUE(Cards().isSaveData);
    EXPECT_TRUE(Player()->GetCardStarMgr().isSaveData);
    Player()->TrySaveModuleData();

    CPlayerData::ClearData();
    Player()->LoadData("2");
    EXPECT_EQ(Cards().GetCardCount("1003", 2), 3);
    EXPECT_EQ(Player()->GetCardStarCount("10001"), 1);
}

TEST_F(CCardRewardMgrTest, MergeAddsCountsByKind) {
    CCardRewardMgr::RewardMap total;
    total.insert_or_assign(T::Gold, 1);
    // Gold is 1 + 10 + 5 = 16: the total already in the map is kept, and the other id and level of
    // the second gold line do not split the kind.
    CCardRewardMgr::MergeRewards(
        total, {{T::Gold, "", 10, 0, 1}, {T::Gold, "a", 5, 3, 1}, {T::Diamond, "", 1, 0, 1}});
    ASSERT_EQ(total.size(), 2u);
    EXPECT_EQ(total.at(T::Gold), 16);
    EXPECT_EQ(total.at(T::Diamond), 1);
    EXPECT_EQ(total.begin()->first, T::Gold);
}

}  // namespace
}  // namespace player_test
