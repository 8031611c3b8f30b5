/*
 * Checks how numbered systems open once the index held by the reward manager reaches thresholds
 * from design rows, and how interface hooks hear of it. A check opens at most one system, records
 * it in the save data and raises the save flag; the CUtil version also calls a hook if one is set.
 * The fixture's thresholds 3, 6, 9 and 12 belong to systems 2, 3, 4 and 6.
 */
#include "player/CCardSystemOpenMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CDebug.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"
#include "tests/player/PlayerTestSupport.h"

namespace player_test {
namespace {

class CCardSystemOpenMgrTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        PutGuide("首次强化开启", "3");
        PutGuide("首次进阶开启", "6");
        PutGuide("首次星芒开启", "9");
        PutGuide("首次大秘境开启", "12");
    }
    static void PutGuide(const std::string& keyword, const std::string& zgkaIndex) {
        CNewCommerGuideDesignDataDetail row;
        row.keyword = keyword;
        row.zgkaIndex = zgkaIndex;
        PutRow<CNewCommerGuideDesignData>(keyword, row);
    }
    CCardSystemOpenMgr& Systems() { return Player()->GetCardSystemOpenMgr(); }
};

TEST_F(CCardSystemOpenMgrTest, ANewPlayerHasTheAlwaysOpenSystemsOnly) {
    EXPECT_TRUE(Player()->CheckSystemOpen().empty());
    EXPECT_FALSE(Systems().isSaveData);
    for (int s = 0; s <= 8; ++s) EXPECT_EQ(Player()->IsSystemOpen(s), s == 1 || s == 5) << s;
    // 1 and 5 are open without a record, and adding them writes none, so the saved list stays
    // empty.
    Systems().AddSystemOpen(1);
    Systems().AddSystemOpen(5);
    EXPECT_TRUE(Systems().cardSysOpenSaveData.openSystems.empty());
}

TEST_F(CCardSystemOpenMgrTest, SystemsOpenOneAtATimeInOrder) {
    // 7 reaches the thresholds 3 and 6 but not 9, so two calls open 2 and then 3, and a third
    // finds nothing. A caller that wants every reached system has to call again.
    CMain::rewardMgr->SetLastGkaIndex(1, 7);
    EXPECT_EQ(Player()->CheckSystemOpen(), (std::vector<int>{2}));
    EXPECT_TRUE(Systems().isSaveData);
    Systems().isSaveData = false;
    EXPECT_EQ(Player()->CheckSystemOpen(), (std::vector<int>{3}));
    EXPECT_TRUE(Systems().isSaveData);
    Systems().isSaveData = false;
    EXPECT_TRUE(Player()->CheckSystemOpen().empty());
    EXPECT_FALSE(Systems().isSaveData);  // a check that opens nothing raises no flag
    CMain::rewardMgr->SetLastGkaIndex(1, 12);
    EXPECT_EQ(Player()->CheckSystemOpen(), (std::vector<int>{4}));
    EXPECT_EQ(Player()->CheckSystemOpen(), (std::vector<int>{6}));
    EXPECT_EQ(Systems().cardSysOpenSaveData.openSystems, (std::vector<int>{2, 3, 4, 6}));
}

TEST_F(CCardSystemOpenMgrTest, DebugOpeningAddsEverySystemWithoutTheFlag) {
    Systems().AddSystemOpen(3);
    Player()->DebugAllSystemOpen();
    // 3 keeps its place and is not added twice; the others follow as 2, 4, 6.
    EXPECT_EQ(Systems().cardSysOpenSaveData.openSystems, (std::vector<int>{3, 2, 4, 6}));
    EXPECT_FALSE(Systems().isSaveData);
}

TEST_F(CCardSystemOpenMgrTest, AMissingThresholdRowIsLoggedAndNeverReached) {
    // Without its row system 2 cannot open, but it does not block the ones behind it: index 6
    // reaches the threshold of system 3.
    CNewCommerGuideDesignData::arrayDesignData.erase("首次强化开启");
    CMain::rewardMgr->SetLastGkaIndex(1, 6);
    CDebug::Capture log;
    EXPECT_EQ(Player()->CheckSystemOpen(), (std::vector<int>{3}));
    EXPECT_TRUE(log.Contains("error: new_commer_guide:首次强化开启 config not exist"));
}

TEST_F(CCardSystemOpenMgrTest, TheHubCheckUnlocksWhatOpened) {
    std::vector<int> unlocked;
    CUtil::CheckSystemOpen();  // no hub: the system still opens in the record
    CPlayerHubHooks::unlockSystemButtons = [&](int s) { unlocked.push_back(s); };
    CMain::rewardMgr->SetLastGkaIndex(1, 3);
    CUtil::CheckSystemOpen();
    // The second call at the same index opens nothing new, so the hook has run just once.
    CUtil::CheckSystemOpen();
    EXPECT_EQ(unlocked, (std::vector<int>{2}));
    // Back to the state without a hub; this also drops the hook's reference to the local vector.
    CPlayerHubHooks::unlockSystemButtons = nullptr;
    CMain::rewardMgr->SetLastGkaIndex(1, 6);
    CUtil::CheckSystemOpen();
    EXPECT_TRUE(Player()->IsSystemOpen(3));
}

TEST_F(CCardSystemOpenMgrTest, TheNewPlayerSetUpOpensReachedSystems) {
    PutCard({.id = "1003", .type = "1"});
    PutCard({.id = "2003", .type = "2"});
    // 4 lies between 3 and 6, so the set-up opens system 2 and leaves 3 closed. The index sits in
    // the reward manager and outlives ClearData, as the story index of 4 shows.
    CMain::rewardMgr->SetLastGkaIndex(1, 4);
    CPlayerData::ClearData();
    Player()->LoadData("1");
    Player()->SimHeroSystem();
    EXPECT_EQ(Player()->GetStoryIndex(), 4);
    Player()->TrySaveModuleData();
    for (const char* file : {"char.dat", "card.dat", "cardsysopen.dat", "cardmaster.dat"}) {
        EXPECT_TRUE(platform::DataFolder::Exists(CPlayerData::GetSaveFileName("1", file))) << file;
    }
    // Memory is cleared once more, so the open systems must come from the files just written.
    CPlayerData::ClearData();
    Player()->LoadData("1");
    EXPECT_TRUE(Player()->IsSystemOpen(2));
    EXPECT_FALSE(Player()->IsSystemOpen(3));
}

TEST_F(CCardSystemOpenMgrTest, TopBarRefreshShowsEveryBalance) {
    using C = CPlayerHubHooks::Currency;
    std::vector<std::pair<C, std::string>> texts;
    CUtil::UpadteTopBarUIResourceText();  // no top bar: nothing happens
    CPlayerHubHooks::updateTopBarText = [&](C c, const std::string& t) {
        texts.emplace_back(c, t);
    };
    Player()->SetDiamond(5);
    Player()->SetMasterExp(9);
    CUtil::UpadteTopBarUIResourceText();
    // One call reports six currencies in this fixed order as plain decimal text, zero balances
    // included. Gold was not set here, so 1000 is the balance the player already had.
    EXPECT_EQ(texts, (std::vector<std::pair<C, std::string>>{{C::Gold, "1000"},
                                                             {C::Diamond, "5"},
                                                             {C::VitStone, "0"},
                                                             {C::SoulStone, "0"},
                                                             {C::StarStone, "0"},
                                                             {C::MasterExp, "9"}}));
    int titles = 0;
    CUtil::UpdateMainStoryTitle();
    CPlayerHubHooks::updateMainStoryTitle = [&] { ++titles; };
    // The call made before the hook was set had no effect, so the count is 1 and not 2.
    CUtil::UpdateMainStoryTitle();
    EXPECT_EQ(titles, 1);
}

}  // namespace
}  // namespace player_test
