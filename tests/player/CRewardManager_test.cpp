/*
 * Checks which rewards a stage win pays and how the progress behind them is kept. The fixture
 * fills the design tables with six stages per line, using amounts that reveal the stage they came
 * from. GetRewardSheep works out a bundle from the table and the progress without changing
 * anything, ApplyRewardSheep then confirms it and moves the progress or the daily count, and
 * GetRewardSheepConf reads the table regardless of progress. The setters write the save file at
 * once, which is why a second manager can read the state back.
 */
#include "player/CRewardManager.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/SerializeHelper.h"
#include "platform/time/Calendar.h"
#include "tests/player/PlayerTestSupport.h"

namespace player_test {
namespace {

using Amounts = std::array<int, 6>;  // diamond, gold, vitStone, soulStone, xmangDiam, masterExp

// Flattens the numeric part of a bundle so that one comparison covers it. An Amounts{} is all
// zeros and stands for no reward. Cards and stars are not included and need checks of their own.
Amounts Of(const CSheep& s) {
    return {s.diamond, s.gold, s.vitStone, s.soulStone, s.xmangDiam, s.masterExp};
}

// Takes the row by value because it writes the stage number into it. The table key and the row's
// gkaIndex are then the same text.
template <typename Table, typename Row>
void PutStage(int index, Row row) {
    row.gkaIndex = std::to_string(index);
    PutRow<Table>(row.gkaIndex, row);
}

class CRewardManagerTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The card and the star that the otherRewards texts below refer to by id.
        PutCard({.id = "1003"});
        PutStar({.id = "10001"});
        for (int i = 1; i <= 6; ++i) {
            CZSystemGkaDetail z;
            z.diamond = "10";
            z.gold = std::to_string(100 * i) + ".7";  // cut toward zero
            z.vitStone = "3";
            z.soulStone = "2";
            z.xmangDiam = "1.9";
            // Only stage 5 carries extras. Cards stand before the bar and stars after it:
            // card1003,1,2 is read as card 1003 with the numbers 1 and 2.
            z.otherRewards = i == 5 ? "card1003,1,2|星芒:star10001,1" : "";
            PutStage<CZSystemGka>(i, z);
            PutStage<CQSystemGka>(i, Material<CQSystemGkaDetail>(i));
            PutStage<CJSystemGka>(i, Material<CJSystemGkaDetail>(i));
            PutStage<CXSystemGka>(i, Material<CXSystemGkaDetail>(i));
            CZSystem4v4GkaDetail d;
            d.diamond = "7";
            d.gold = "70";
            // Fractions are treated differently here than in the main line above, where 500.7 is
            // cut to 500. In this table 7.5 gives 0, not 7.
            d.vitStone = i == 2 ? "7.5" : "6";  // not an integer: 0 in the won bundle
            d.soulStone = "5";
            d.xmangDiam = "4";
            d.exp = i == 3 ? "" : "12";
            d.otherRewards = "card1003,0,1";
            PutStage<CZSystem4v4Gka>(i, d);
            CMatch4v4RewardsDesignDataDetail m;
            m.diamond = "1";
            m.gold = std::to_string(200 * i);
            m.vitStone = "2";
            m.soulStone = "3";
            m.xmangDiam = "4";
            m.exp = "9";
            // The text starts with the bar, so the card part is missing and only the star is
            // granted.
            m.otherRewards = "|星芒:star10001,2";
            PutStage<CMatch4v4RewardsDesignData>(i, m);
        }
        // The manager belongs to CMain; the fixture merely borrows the pointer. Init runs after
        // the tables have been filled.
        mgr = CMain::rewardMgr;
        mgr->Init();
    }
    void TearDown() override {
        // The day-change test pins the clock. Releasing it here keeps a pinned date from leaking
        // into later tests.
        platform::Calendar::SetNowForTests(std::nullopt);
        PlayerTest::TearDown();
    }
    template <typename Row>
    static Row Material(int i) {
        Row r;
        r.diamond = "5";
        r.gold = std::to_string(50 * i);
        r.vitStone = "4";
        r.soulStone = "3";
        r.xmangDiam = "2";
        return r;
    }
    std::filesystem::path SaveFile() const {
        return SerializeHelper::FullPath(CRewardManager::SAV_FILE_NAME);
    }
    CRewardManager* mgr = nullptr;
};

TEST_F(CRewardManagerTest, AFreshRecordHasNoProgressAndGrowsOnRead) {
    // Reading extends the list up to the index asked for: index 6 leaves 7 entries, and index 9
    // below leaves 10.
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(mgr->GetLastGkaIndex(s), 0) << s;
    EXPECT_EQ(mgr->mgrData.lastGkaIndexs.size(), 7u);
    EXPECT_EQ(mgr->GetLastGkaIndex(9), 0);
    EXPECT_EQ(mgr->mgrData.lastGkaIndexs.size(), 10u);
    EXPECT_EQ(mgr->mgrData.rewardPools.size(), 6u);
    // The growth caused by reading is not a change worth saving, so there is still no file.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));  // not written before a change
}

TEST_F(CRewardManagerTest, MainLineFirstClearOnly) {
    mgr->SetLastGkaIndex(1, 4);
    struct Case {
        int stage;
        Amounts amounts;
    };
    // With stage 4 cleared last, only stage 5 pays, and its 500.7 gold is cut to 500. Stages 3 and
    // 4 were paid before, and stage 6 would skip one.
    const Case cases[] = {
        {5, {10, 500, 3, 2, 1, 0}},
        {3, {}},
        {4, {}},
        {6, {}},
    };
    for (const auto& c : cases) {
        // A new capture for every case, so the logged line belongs to this request. The request is
        // logged even when it pays nothing.
        CDebug::Capture log;
        CSheep sheep = mgr->GetRewardSheep(1, c.stage);
        EXPECT_EQ(Of(sheep), c.amounts) << c.stage;
        EXPECT_TRUE(log.Contains("领取Z奖励,最后通关4,申请奖励" + std::to_string(c.stage)));
    }
    CDebug::Capture log;
    CSheep won = mgr->GetRewardSheep(1, 5);
    // Both lists can be absent from a bundle, so they are tested before being dereferenced.
    ASSERT_TRUE(won.cards && won.xmangs);
    EXPECT_EQ(*won.cards, (std::vector<CCardElement>{CCardElement("1003", 1, 2)}));
    EXPECT_EQ(*won.xmangs, (std::vector<CXMangElement>{CXMangElement("10001", 1)}));
    EXPECT_TRUE(log.Contains("奖励星芒10001"));

    mgr->ApplyRewardSheep(1, 5, won);
    // Asking for the reward twice above did not move the progress; confirming it did. Only the
    // stage right after the last cleared one is accepted, here 5 after 4.
    EXPECT_EQ(mgr->GetLastGkaIndex(1), 5);
    EXPECT_TRUE(log.Contains("确认领取系统1关卡5奖励"));
    // Confirming an older stage logs an error and must not pull the progress back to 3.
    mgr->ApplyRewardSheep(1, 3, CSheep());
    EXPECT_EQ(mgr->GetLastGkaIndex(1), 5);
    EXPECT_TRUE(log.Contains("【错误】不能确认领取系统1关卡3奖励"));
    mgr->ApplyRewardSheep(1, 7, CSheep());  // skipping a stage moves nothing either
    EXPECT_EQ(mgr->GetLastGkaIndex(1), 5);
}

TEST_F(CRewardManagerTest, MaterialLinesRepeatWithoutDiamonds) {
    for (int system : {2, 3, 4}) {
        // With stage 2 cleared last, stages 1 and 2 still pay but without the 5 diamonds, stage 3
        // pays in full as a first clear, and stage 5 pays nothing because it lies too far ahead.
        mgr->SetLastGkaIndex(system, 2);
        EXPECT_EQ(Of(mgr->GetRewardSheep(system, 1)), (Amounts{0, 50, 4, 3, 2, 0})) << system;
        EXPECT_EQ(Of(mgr->GetRewardSheep(system, 2)), (Amounts{0, 100, 4, 3, 2, 0})) << system;
        EXPECT_EQ(Of(mgr->GetRewardSheep(system, 3)), (Amounts{5, 150, 4, 3, 2, 0})) << system;
        EXPECT_EQ(Of(mgr->GetRewardSheep(system, 5)), Amounts{}) << system;
        // Confirming a repeated stage is allowed and leaves the progress where it is; confirming
        // the next one moves it to 3.
        mgr->ApplyRewardSheep(system, 2, CSheep());
        EXPECT_EQ(mgr->GetLastGkaIndex(system), 2);
        mgr->ApplyRewardSheep(system, 3, CSheep());
        EXPECT_EQ(mgr->GetLastGkaIndex(system), 3);
    }
}

TEST_F(CRewardManagerTest, StageLine4v4FirstClearWithSummonerExperience) {
    CSheep first = mgr->GetRewardSheep(6, 1);
    EXPECT_EQ(Of(first), (Amounts{7, 70, 6, 5, 4, 12}));
    ASSERT_TRUE(first.cards);
    EXPECT_EQ(*first.cards, (std::vector<CCardElement>{CCardElement("1003", 0, 1)}));
    // Stage 2 pays nothing until stage 1 has been confirmed. The same request after
    // ApplyRewardSheep gives the full bundle.
    EXPECT_EQ(Of(mgr->GetRewardSheep(6, 2)), Amounts{});
    mgr->ApplyRewardSheep(6, 1, first);
    EXPECT_EQ(Of(mgr->GetRewardSheep(6, 2)), (Amounts{7, 70, 0, 5, 4, 12}));  // "7.5" reads 0
    // Unlike the material lines, this line pays nothing at all for a repeated stage.
    EXPECT_EQ(Of(mgr->GetRewardSheep(6, 1)), Amounts{});
    mgr->ApplyRewardSheep(6, 2, CSheep());
    EXPECT_EQ(Of(mgr->GetRewardSheep(6, 3)), (Amounts{7, 70, 6, 5, 4, 0}));  // no exp
}

TEST_F(CRewardManagerTest, TrialRewardsEveryWinAndCountsTries) {
    for (int tries = 0; tries < 3; ++tries) {
        // The row is chosen by today's count plus one, and confirming raises the count. The three
        // wins therefore read rows 1, 2 and 3 and pay 200, 400 and 600 gold.
        int index = mgr->GetTodayRewardCount4v4() + 1;
        CSheep sheep = mgr->GetRewardSheep(7, index);
        EXPECT_EQ(Of(sheep), (Amounts{1, 200 * index, 2, 3, 4, 9}));
        ASSERT_TRUE(sheep.xmangs);
        EXPECT_EQ(*sheep.xmangs, (std::vector<CXMangElement>{CXMangElement("10001", 2)}));
        mgr->ApplyRewardSheep(7, index, sheep);
    }
    EXPECT_EQ(mgr->GetTodayRewardCount4v4(), 3);
    // The trial is tracked by its daily count alone, so no line's stage progress may move.
    for (int32_t last : mgr->mgrData.lastGkaIndexs) EXPECT_EQ(last, 0);
    // Systems 5 and 9 have no rewards and give an empty bundle rather than an error.
    EXPECT_EQ(Of(mgr->GetRewardSheep(5, 1)), Amounts{});
    EXPECT_EQ(Of(mgr->GetRewardSheep(9, 1)), Amounts{});
}

TEST_F(CRewardManagerTest, OfferedRewardsIgnoreProgress) {
    // Progress at stage 5 would make GetRewardSheep pay nothing for stage 2 of system 1 and drop
    // the diamonds in system 2. The offered bundle shows the full table amounts in both cases.
    mgr->SetLastGkaIndex(1, 5);
    mgr->SetLastGkaIndex(2, 5);
    EXPECT_EQ(Of(mgr->GetRewardSheepConf(1, 2)), (Amounts{10, 200, 3, 2, 1, 0}));
    EXPECT_EQ(Of(mgr->GetRewardSheepConf(2, 1)), (Amounts{5, 50, 4, 3, 2, 0}));
    EXPECT_EQ(Of(mgr->GetRewardSheepConf(3, 6)), (Amounts{5, 300, 4, 3, 2, 0}));
    EXPECT_EQ(Of(mgr->GetRewardSheepConf(4, 6)), (Amounts{5, 300, 4, 3, 2, 0}));
    EXPECT_EQ(Of(mgr->GetRewardSheepConf(6, 1)), (Amounts{7, 70, 6, 5, 4, 12}));
    EXPECT_EQ(Of(mgr->GetRewardSheepConf(6, 3)), (Amounts{7, 70, 6, 5, 4, 0}));
    EXPECT_EQ(Of(mgr->GetRewardSheepConf(7, 2)), (Amounts{1, 400, 2, 3, 4, 9}));
    EXPECT_EQ(Of(mgr->GetRewardSheepConf(5, 1)), Amounts{});
}

TEST_F(CRewardManagerTest, EverySetterWritesTheFileAtOnce) {
    mgr->SetLastGkaIndex(1, 3);
    mgr->SetGuided("首次强化");
    mgr->SetTodayRewardCount4v4(4);
    // Every field is filled with a different number, so a part lost or swapped in the file would
    // break the comparison below.
    const platform::DateTime day{2026, 3, 4, 5, 6, 7, 8};
    mgr->SetLastRefreshRewardDay4v4(day);
    // A separate manager starts without this state, so whatever it knows after Init was read from
    // the file.
    CRewardManager again;
    CDebug::Capture log;
    again.Init();
    EXPECT_TRUE(again.bInited);
    EXPECT_TRUE(log.Contains("读取奖励管理器存储文件成功"));
    EXPECT_EQ(again.GetLastGkaIndex(1), 3);
    EXPECT_EQ(again.GetGuided("首次强化"), 1);
    EXPECT_EQ(again.GetTodayRewardCount4v4(), 4);
    EXPECT_EQ(again.GetLastRefreshRewardDay4v4(), day);

    // Reset writes the file too. Without that, the old progress would be back at the next start.
    mgr->Reset();
    CRewardManager afterReset;
    afterReset.Init();
    EXPECT_EQ(afterReset.GetLastGkaIndex(1), 0);
    EXPECT_EQ(afterReset.GetGuided("首次强化"), 0);
}

TEST_F(CRewardManagerTest, AnUnreadableFileIsSetAsideAndStartUpGoesOn) {
    {
        // The inner block closes the stream, so the text is on disk before Init reads it.
        std::ofstream out(SaveFile(), std::ios::binary);
        out << "not a record at all";
    }
    CRewardManager fresh;
    fresh.mgrData.todayRewardCnt4v4 = 99;  // what Init must replace
    CDebug::Capture log;
    fresh.Init();
    EXPECT_TRUE(fresh.bInited);
    EXPECT_EQ(fresh.GetTodayRewardCount4v4(), 0);
    EXPECT_EQ(fresh.GetLastGkaIndex(1), 0);
    EXPECT_FALSE(log.Contains("读取奖励管理器存储文件成功"));
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFile().parent_path())) {
        // rfind with position 0 matches only at the start of the name, whatever suffix follows
        // .bad-.
        if (entry.path().filename().string().rfind("reward_mgr_sav.dat.bad-", 0) == 0) {
            setAside = true;
        }
    }
    EXPECT_TRUE(setAside);
    fresh.SetLastGkaIndex(1, 2);  // the next write starts a good file
    CRewardManager again;
    again.Init();
    EXPECT_EQ(again.GetLastGkaIndex(1), 2);
}

TEST_F(CRewardManagerTest, TrialCountResetsWhenTheYearOrDayMovesOn) {
    struct Case {
        platform::DateTime stored;
        platform::DateTime now;
        bool resets;
    };
    // The year has to be compared before the day of the year: 31 December 2025 is day 365 and 1
    // January 2026 is day 1, which on its own would look like going back. A clock set back causes
    // no reset, so turning it back does not bring new tries.
    const Case cases[] = {
        {{2026, 5, 1, 8}, {2026, 5, 1, 23}, false},   // same day
        {{2026, 5, 1, 23}, {2026, 5, 2, 0}, true},    // next day
        {{2025, 12, 31, 23}, {2026, 1, 1, 0}, true},  // new year, smaller day of year
        {{2025, 3, 1}, {2026, 3, 1}, true},           // same day a year later
        {{2026, 3, 2}, {2026, 3, 1}, false},          // clock set back
    };
    for (const auto& c : cases) {
        // Both values are stored again for every case, because a reset in the previous one
        // replaced them.
        mgr->SetTodayRewardCount4v4(7);
        mgr->SetLastRefreshRewardDay4v4(c.stored);
        platform::Calendar::SetNowForTests(c.now);
        EXPECT_EQ(mgr->CheckRefreshRewardDay4v4(), c.resets);
        EXPECT_EQ(mgr->GetTodayRewardCount4v4(), c.resets ? 0 : 7);
        // A reset also stores the current time as the last refresh, so a second check on the same
        // day leaves the count alone. Without a reset the stored time stays untouched, even if it
        // lies ahead of the clock.
        EXPECT_EQ(mgr->GetLastRefreshRewardDay4v4(), c.resets ? c.now : c.stored);
    }
}

TEST_F(CRewardManagerTest, GuideCounters) {
    // An unknown name reads as 0. SetGuided counts calls instead of setting a mark, so two calls
    // give 2, and other names are not affected.
    EXPECT_EQ(mgr->GetGuided("x"), 0);
    mgr->SetGuided("x");
    mgr->SetGuided("x");
    EXPECT_EQ(mgr->GetGuided("x"), 2);
    EXPECT_EQ(mgr->GetGuided("y"), 0);
}

}  // namespace
}  // namespace player_test
