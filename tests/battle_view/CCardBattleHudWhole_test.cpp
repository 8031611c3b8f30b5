// Whole battles driven through the HUD's own buttons: automatic play switched on by a
// tap on the auto button, played to the result, the reward pop-up and the saved
// progress, on the speed board and the four-against-four board.
#include <gtest/gtest.h>

#include <string>

#include "battle_view/CCardBattle_BattleResult.h"
#include "battle_view/CCardBattle_LittleFuncButtonPanel.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "tests/battle_view/BattleHarness.h"
#include "tests/battle_view/HudTaps.h"

namespace {

using battle_view_test::BattleHarness;

constexpr int kBattleCap = 60000;

struct StageCase {
    int system;
    int stage;
};

class HudAutoBattle : public ::testing::TestWithParam<StageCase> {};

TEST_P(HudAutoBattle, TheAutoButtonPlaysTheBattleToItsRewardAndTheSave) {
    const StageCase c = GetParam();
    BattleHarness h;
    ASSERT_TRUE(h.booted());
    CCardBattleA* root = h.EnterBattle(c.system, c.stage, 9);
    ASSERT_NE(root, nullptr);
    auto result = std::make_shared<CCardBattle_BattleResult>();
    root->SetParamBattleResult(result);
    const int clearedBefore = CMain::rewardMgr->GetLastGkaIndex(c.system);
    // Tapped as soon as the HUD is up, before the player's first step.
    h.Frames(2);
    CCardBattle_LittleFuncButtonPanel* panel = h.Hud()->littleFuncButtonPanel.Get();
    ASSERT_NE(panel, nullptr);
    battle_view_test::Tap(h, &panel->buttonAuto->object());
    ASSERT_TRUE(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(panel->buttonAuto.Get()));
    ASSERT_TRUE(root->IsAutoAction("blue"));
    bool fieldWin = false;
    bool blueActed = false;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            if (CCardBattleField* f = BattleHarness::Field(); f && f->isFinish) fieldWin = f->isWin;
            return !BattleHarness::RewardPopups().empty();
        },
        kBattleCap))
        << "last command: " << (h.commands.empty() ? "" : h.commands.back().name);
    h.Frames(2);
    for (const auto& r : h.records)
        blueActed = blueActed || (r.side == "blue" && r.type != "RoundStepChange" &&
                                  r.type != "EndAction" && r.type != "DrawCard");
    EXPECT_TRUE(blueActed);
    EXPECT_EQ(h.CommandCount("OnBattleResult"), 1);
    auto popups = BattleHarness::RewardPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->winLoseValue, fieldWin ? 1 : 2);
    EXPECT_EQ(result->result, fieldWin ? CCardBattle_BattleResult::kBattleWin
                                       : CCardBattle_BattleResult::kBattleLose);
    EXPECT_EQ(h.Root(), nullptr);
    EXPECT_TRUE(HeadlessBoot::OnMainScreen());
    // The progress written to disk, and the auto choice kept for the next battle.
    const int cleared = fieldWin ? c.stage : clearedBefore;
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(c.system), cleared);
    if (fieldWin) {
        const auto stored = CRewardManager::LoadData();
        ASSERT_TRUE(stored.has_value());
        ASSERT_GT(stored->lastGkaIndexs.size(), static_cast<std::size_t>(c.system));
        EXPECT_EQ(stored->lastGkaIndexs[c.system], cleared);
    }
    EXPECT_TRUE(CMain::playerData->IsAutoBattle());
}

INSTANTIATE_TEST_SUITE_P(Stages, HudAutoBattle,
                         ::testing::Values(StageCase{1, 1}, StageCase{6, 1}),
                         [](const auto& info) {
                             return "System" + std::to_string(info.param.system) + "Stage" +
                                    std::to_string(info.param.stage);
                         });

}  // namespace
