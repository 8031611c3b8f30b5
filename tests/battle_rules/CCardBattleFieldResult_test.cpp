#include <gtest/gtest.h>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"
#include "core/CMain.h"
#include "tests/battle_rules/kit/BattleFixtures.h"

namespace {

class BattleResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto* slot : {&field.blueBattleMaster, &field.redBattleMaster}) {
            *slot = std::make_unique<CCardBattleMaster>(&field);
            (*slot)->masterHP = 3;
        }
        field.blueBattleMaster->side = "blue";
        field.redBattleMaster->side = "red";
        field.cbBattleWinFunc = [this] { ++wins; };
        field.cbBattleFailFunc = [this] { ++losses; };
    }

    // "type side rewards" per queued record, emptying the queue.
    std::string Stream() {
        std::string text;
        const auto batch = field.GetCardBattleAction()->GetActionList();
        if (!batch) return text;
        for (const auto& r : *batch) {
            text += r->type + " " + r->side;
            if (auto p = r->GetValue<FakeRewards>()) {
                text += p->rewards ? " lines=" + std::to_string(p->rewards->size()) : " none";
            }
            text += "\n";
        }
        return text;
    }

    CCardBattleField field;
    int wins = 0;
    int losses = 0;
};

TEST_F(BattleResultTest, LossesComeFirstAndEndTheBattleOnce) {
    struct Case {
        const char* what;
        int blueHP;
        int redHP;
        int round;
    };
    const Case cases[] = {
        {"both summoners fall", 0, 0, 3},
        {"blue summoner at 0 in round 12", 0, 2, 12},
        {"round limit reached", 3, 3, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field.isFinish = field.isWin = false;
        losses = 0;
        field.blueBattleMaster->masterHP = c.blueHP;
        field.redBattleMaster->masterHP = c.redHP;
        field.roundIndex = c.round;
        EXPECT_TRUE(field.CheckBattleFinish());
        EXPECT_FALSE(field.isWin);
        EXPECT_EQ(losses, 1);
        EXPECT_EQ(Stream(), "BattleResult red none\n");
        EXPECT_TRUE(field.CheckBattleFinish());
        EXPECT_EQ(Stream(), "");
        EXPECT_EQ(losses, 1);
    }
    EXPECT_EQ(wins, 0);
}

TEST_F(BattleResultTest, BattleGoesOnWhileBothSummonersStand) {
    field.roundIndex = 49;
    EXPECT_FALSE(field.CheckBattleFinish());
    EXPECT_FALSE(field.isFinish);
    EXPECT_EQ(Stream(), "");
}

TEST_F(BattleResultTest, WinWithoutRewardDataStillShowsItsResult) {
    battle_test::LogLevelScope quiet(0);
    CRewardManager* saved = CMain::rewardMgr;
    CMain::rewardMgr = nullptr;
    field.redBattleMaster->masterHP = -2;
    EXPECT_TRUE(field.CheckBattleFinish());
    CMain::rewardMgr = saved;
    EXPECT_TRUE(field.isWin);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Stream(), "BattleResult blue lines=0\n");
    EXPECT_TRUE(field.CheckBattleFinish());
    EXPECT_EQ(Stream(), "");
    EXPECT_EQ(wins, 1);
}

TEST_F(BattleResultTest, BattleFinishSetsTheResultWithoutRecords) {
    field.BattleFinish(true);
    EXPECT_TRUE(field.isFinish);
    EXPECT_TRUE(field.isWin);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Stream(), "");
}

}  // namespace
