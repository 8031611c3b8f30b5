/*
 * Checks how a battle is decided and how its outcome reaches the player. The first fixture sets up
 * a bare field with two summoners and counting callbacks, so a test sets HP and round, calls
 * CheckBattleFinish and reads the queued records. The second starts a real stage battle over
 * sample tables, so that a win also pays gold and cards into the player data. Both read outcomes
 * by draining the field's action queue, so a read sees just what was queued since the one before.
 */
#include <gtest/gtest.h>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"
#include "core/CMain.h"
#include "design_data/CDesignTables.h"
#include "player/CCardRewardMgr.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/SampleBattleData.h"

namespace {

class BattleResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The masters are put in place directly, without decks; at 3 HP both stand until a test
        // lowers one.
        for (auto* slot : {&field.blueBattleMaster, &field.redBattleMaster}) {
            *slot = std::make_unique<CCardBattleMaster>(&field);
            (*slot)->masterHP = 3;
        }
        field.blueBattleMaster->side = "blue";
        field.redBattleMaster->side = "red";
        // Counting the calls lets a test tell one notification from a repeated one. The lambdas
        // hold the fixture's address, and field is a member of that same fixture.
        field.cbBattleWinFunc = [this] { ++wins; };
        field.cbBattleFailFunc = [this] { ++losses; };
    }

    // "type side rewards" per queued record, emptying the queue.
    std::string Stream() {
        std::string text;
        const auto batch = field.GetCardBattleAction()->GetActionList();
        // A null batch reads as no records, so callers compare with an empty string either way.
        if (!batch) return text;
        for (const auto& r : *batch) {
            text += r->type + " " + r->side;
            if (auto p = r->GetValue<FakeRewards>()) {
                // A payload without a reward list prints " none", one with an empty list prints "
                // lines=0", and a record without this payload prints neither.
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
        // All cases share one field. With isFinish still set, CheckBattleFinish would answer true
        // without queuing a new record, as the second call below shows.
        field.isFinish = field.isWin = false;
        losses = 0;
        field.blueBattleMaster->masterHP = c.blueHP;
        field.redBattleMaster->masterHP = c.redHP;
        field.roundIndex = c.round;
        EXPECT_TRUE(field.CheckBattleFinish());
        EXPECT_FALSE(field.isWin);
        EXPECT_EQ(losses, 1);
        // The record names the winning side, and a loss carries no reward list. With both
        // summoners at 0 the winner is still red, so the loss has to be decided before the win.
        EXPECT_EQ(Stream(), "BattleResult red none\n");
        EXPECT_TRUE(field.CheckBattleFinish());
        EXPECT_EQ(Stream(), "");
        EXPECT_EQ(losses, 1);
    }
    EXPECT_EQ(wins, 0);
}

TEST_F(BattleResultTest, BattleGoesOnWhileBothSummonersStand) {
    // One below the 50 that loses with the same 3 HP on both sides above.
    field.roundIndex = 49;
    EXPECT_FALSE(field.CheckBattleFinish());
    EXPECT_FALSE(field.isFinish);
    EXPECT_EQ(Stream(), "");
}

TEST_F(BattleResultTest, WinWithoutRewardDataStillShowsItsResult) {
    battle_test::LogLevelScope quiet(0);
    CRewardManager* saved = CMain::rewardMgr;
    CMain::rewardMgr = nullptr;
    // HP below zero counts as fallen, just like 0.
    field.redBattleMaster->masterHP = -2;
    // A non-fatal check is used here because a fatal one would return before the saved manager is
    // put back, leaving later tests with a null pointer.
    EXPECT_TRUE(field.CheckBattleFinish());
    CMain::rewardMgr = saved;
    EXPECT_TRUE(field.isWin);
    EXPECT_EQ(wins, 1);
    // Without a manager the win still carries a list, an empty one, whereas a loss has none.
    EXPECT_EQ(Stream(), "BattleResult blue lines=0\n");
    EXPECT_TRUE(field.CheckBattleFinish());
    EXPECT_EQ(Stream(), "");
    EXPECT_EQ(wins, 1);
}

TEST_F(BattleResultTest, BattleFinishSetsTheResultWithoutRecords) {
    // Ending the battle directly sets the flags and calls the callback; the result record belongs
    // to the CheckBattleFinish path.
    field.BattleFinish(true);
    EXPECT_TRUE(field.isFinish);
    EXPECT_TRUE(field.isWin);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Stream(), "");
}

// A won stage battle over the sample tables, paying the stage's first-clear bundle.
class BattleRewardTest : public battle_test::SampleBattleTest {
protected:
    // Main-line stage 1 pays exactly 100 gold and one card "1003" (剑士).
    void SetUp() override {
        SampleBattleTest::SetUp();
        // The row is copied before it is changed, and insert_or_assign then replaces the entry
        // under "1", where a plain insert would keep the old one.
        auto row = std::make_shared<CZSystemGkaDetail>(*CZSystemGka::GetData("1"));
        // With the other currencies at zero, the record holds just the gold line and the card
        // line.
        row->diamond = row->vitStone = row->soulStone = row->xmangDiam = "0";
        row->gold = "100";
        row->otherRewards = "剑士,0,1";
        CZSystemGka::arrayDesignData.insert_or_assign("1", row);
    }

    // A star gem "19999" of the battle-reward kind at the given percentage, placed.
    void PlaceRewardGem(const std::string& percent) {
        auto gem =
            std::make_shared<CCardStarDesignDataDetail>(*CCardStarDesignData::GetData("10037"));
        // The copy keeps the kind of gem "10037"; only its id and percentage differ.
        gem->CardStarId = "19999";
        gem->Param1 = percent;
        CCardStarDesignData::arrayDesignData.insert_or_assign("19999", gem);
        ASSERT_TRUE(Player()->AddCardStar("19999"));
        ASSERT_TRUE(Player()->EquipCardStar("19999", 0));
    }

    // Wins main-line stage 1; answers "type amount" per reward line of the result record.
    std::string Win() {
        // A test may win twice, so the battle of the call before is ended first.
        CCardBattle::EndCardBattle();
        EXPECT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
        CCardBattleField* field = Field();
        // Drops what the start of the battle queued, so the batch read below holds the result
        // alone.
        field->GetCardBattleAction()->ClearActionList();
        field->redBattleMaster->masterHP = 0;
        EXPECT_TRUE(field->CheckBattleFinish());
        EXPECT_TRUE(field->isWin);
        const auto batch = field->GetCardBattleAction()->GetActionList();
        EXPECT_TRUE(batch && batch->size() == 1);
        std::string text;
        // The checks above do not stop the function, so front() needs this guard.
        if (!batch || batch->empty()) return text;
        const auto result = batch->front()->GetValue<FakeRewards>();
        EXPECT_EQ(batch->front()->type, "BattleResult");
        EXPECT_EQ(batch->front()->side, "blue");
        if (!result || !result->rewards) return "none";
        for (const auto& line : *result->rewards) {
            text += std::to_string(static_cast<int>(line->type)) + ":" + line->id + "x" +
                    std::to_string(line->count) + " ";
        }
        return text;
    }

    static std::string Line(CCardRewardMgr::eRewardType type, const std::string& did, int count) {
        // Same form as in Win, trailing space included, so expected lines can simply be joined.
        return std::to_string(static_cast<int>(type)) + ":" + did + "x" + std::to_string(count) +
               " ";
    }
};

TEST_F(BattleRewardTest, WinPaysTheStageBundleWithTheStarGemBonusInSinglePrecision) {
    struct Case {
        const char* percent;
        int gold;
    };
    // 1 + 20 x 0.01 in single precision is a little above 1.2, so 100 gold becomes 121.
    for (const Case& c : {Case{"", 100}, Case{"10", 110}, Case{"20", 121}}) {
        SCOPED_TRACE(c.percent);
        // The bundle is paid on the first clear only, so without this reset the second percentage
        // would find the stage cleared and pay nothing.
        CPlayerData::ResetForTests();
        CCardGroup* deck =
            Player()->GetCardGroup(Player()->GetCardMgr().CreateCardGroup("spd_01", "", 1));
        ASSERT_NE(deck, nullptr);
        ASSERT_TRUE(deck->AddCard("1003", 0, 2));
        if (*c.percent) PlaceRewardGem(c.percent);
        const int goldBefore = Player()->GetGold();
        const int cardsBefore = Player()->GetAllCardCount();
        using Type = CCardRewardMgr::eRewardType;
        // The gem raises the gold alone; the card count stays at 1.
        EXPECT_EQ(Win(), Line(Type::Gold, "", c.gold) + Line(Type::Card, "1003", 1));
        EXPECT_EQ(Player()->GetGold(), goldBefore + c.gold);
        EXPECT_EQ(Player()->GetAllCardCount(), cardsBefore + 1);
        EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), 1);
    }
}

TEST_F(BattleRewardTest, RepeatedWinOfAClearedStagePaysNothingButStillShowsItsResult) {
    const int goldBefore = Player()->GetGold();
    EXPECT_NE(Win(), "");
    const int goldAfterFirst = Player()->GetGold();
    EXPECT_EQ(goldAfterFirst, goldBefore + 100);
    // The list is there but empty; a payload without a list would read "none".
    EXPECT_EQ(Win(), "");
    EXPECT_EQ(Player()->GetGold(), goldAfterFirst);
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), 1);
}

}  // namespace
