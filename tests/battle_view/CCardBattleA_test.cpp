// The battle root's director frame by frame over a scripted record queue, its start order,
// and leaving the battle.
#include "battle_view/CCardBattleA.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle_rules/CCardBattleAction.h"
#include "battle_view/CCardBattle_BattleResult.h"
#include "battle_view/CCardBattle_MasterPanel.h"
#include "core/CSequenceMgrEx.h"
#include "player/CCardRewardMgr.h"
#include "tests/battle_view/BattleHarness.h"
#include "ui/CUtilUI.h"

namespace {

using battle_view_test::BattleHarness;
using battle_view_test::CommandEntry;

class DirectorTrace : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        // System 0: the root makes no logic battle; the test makes one and scripts its queue.
        root = h.EnterBattle(0, 1);
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(h.RunUntil([&] { return h.DirectorIdle() && h.commands.size() == 7; }, 100));
        ASSERT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
        CCardBattleA::commandObserver = [this](const CCardBattleA::RenderCommand& c) {
            h.commands.push_back({h.frame(), c.cmdStr});
            payloadAtCommand.push_back(root->GetCurrentLogicAction() != nullptr);
        };
    }
    static void Queue(const FakeActionDataPtr& record) {
        BattleHarness::Field()->GetCardBattleAction()->AddActionData(record);
    }
    // Frames at which each command started, from index `from` of the trace.
    std::vector<std::pair<std::string, int>> TraceFrom(std::size_t from, int origin) const {
        std::vector<std::pair<std::string, int>> out;
        for (std::size_t i = from; i < h.commands.size(); ++i)
            out.emplace_back(h.commands[i].name, h.commands[i].frame - origin);
        return out;
    }
    BattleHarness h;
    CCardBattleA* root = nullptr;
    std::vector<bool> payloadAtCommand;
};

TEST_F(DirectorTrace, OneStepPerFrameCommandsBeforeRecordsBatchesWhenUsedUp) {
    // With an empty engine queue the director fetches every frame and finds nothing.
    h.Frames(3);
    EXPECT_FALSE(root->logicActionQueue.has_value());
    EXPECT_TRUE(h.records.empty());

    Queue(CCardBattleAction::CreateErrorTipsOper("blue", 1));
    Queue(CCardBattleAction::CreatePlaceCardOper("blue", "1", 1));
    const std::size_t first = h.commands.size();
    const int origin = h.frame();
    h.Frame();  // +1: the batch is fetched; nothing is dispatched in this frame
    ASSERT_TRUE(root->logicActionQueue.has_value());
    EXPECT_EQ(root->logicActionQueue->size(), 2u);
    EXPECT_TRUE(h.records.empty());
    EXPECT_TRUE(h.Logged("获取行为队列,数量变化: 0->2"));
    // Queued while the batch plays: it comes in a later batch.
    Queue(CCardBattleAction::CreateSkillTipsOper("red", "h1", 1, "x", 1));

    bool pushed = false;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            // A command pushed between frames, while the place record's commands wait.
            if (!pushed && h.CommandCount("OnPlaceCard") == 1) {
                CCardBattle_Commander::Push("OnBlinkForwardBackward");
                pushed = true;
            }
            return h.CommandCount("OnSkillTips") == 1 && h.DirectorIdle();
        },
        200));

    // Each command takes two frames (it ends in the next idle frame); a record goes out in
    // the frame after the previous record cleared; a new batch costs a frame of its own.
    const std::vector<std::pair<std::string, int>> expected = {
        {"OnErrorTips", 3},  // +2 dispatch, +3 command, +4 clean-up
        {"OnPlaceCard", 6},  // +5 dispatch
        {"OnRefreshHeroStatAndInfo", 8},
        {"OnBlinkBlink", 10},
        {"OnRefreshMasterEnergy", 12},
        {"OnRefreshMasterHp", 14},
        {"OnBlinkForwardBackward", 16},  // pushed meanwhile: before the next record
        {"OnSkillTips", 20},             // +17 clean-up, +18 new batch, +19 dispatch
    };
    EXPECT_EQ(TraceFrom(first, origin), expected);
    ASSERT_EQ(h.records.size(), 3u);
    EXPECT_EQ(h.records[0].frame - origin, 2);
    EXPECT_EQ(h.records[1].frame - origin, 5);
    EXPECT_EQ(h.records[2].frame - origin, 19);
    // Only a record's first command sees its payload.
    const std::vector<bool> payload(payloadAtCommand.end() - 8, payloadAtCommand.end());
    EXPECT_EQ(payload, (std::vector<bool>{true, true, false, false, false, false, false, true}));
}

TEST_F(DirectorTrace, AStuckAttackLockHoldsTheDirectorFiveSeconds) {
    // Stands in for an attack whose animation never reports its end: its 5 s lock stays.
    auto observer = CCardBattleA::commandObserver;
    CCardBattleA::commandObserver = [&](const CCardBattleA::RenderCommand& c) {
        observer(c);
        if (c.cmdStr == "OnHeroAttack")
            root->mainSeqMgr->Seq(CCardBattle_SequenceMgr::kSeqIndexHeroAttack)
                ->AppendInterval(5.0f);
    };
    Queue(CCardBattleAction::CreateHeroDoAttackOper("blue", "h1", "s", {}, true, "", nullptr));
    ASSERT_TRUE(h.RunUntil([&] { return h.CommandCount("OnBlinkBlink") == 2; }, 1000));
    const CommandEntry* attack = h.FirstCommand("OnHeroAttack");
    ASSERT_NE(attack, nullptr);
    const int held = h.commands.back().frame - attack->frame;
    // 5 s at 60 frames a second, plus the clean-up frame.
    EXPECT_GE(held, 300);
    EXPECT_LE(held, 303);
}

TEST_F(DirectorTrace, BadPayloadsUnknownNamesAndUnhandledTypesAreLoggedAndPassed) {
    // A place record carrying another record's payload, a type without a handler, and a
    // command no operation answers.
    auto wrong = CCardBattleAction::CreatePlaceCardOper("blue", "1", 1);
    wrong->value = MakeFake<FakeErrorTipsData>(3);
    Queue(wrong);
    Queue(MakeFake<FakeActionData>(std::string("blue"), std::string("Bogus"), FakeActionValue{}));
    Queue(CCardBattleAction::CreateErrorTipsOper("blue", 1));
    CCardBattle_Commander::Push("OnNoSuchCommand");
    ASSERT_TRUE(
        h.RunUntil([&] { return h.CommandCount("OnErrorTips") == 1 && h.DirectorIdle(); }, 200));
    EXPECT_TRUE(h.ErrorLogged("没有Render命令 OnNoSuchCommand"));
    EXPECT_TRUE(h.ErrorLogged("OnPlaceCard: 行为数据不符 PlaceCard"));
    EXPECT_TRUE(h.ErrorLogged("没有处理函数 Bogus"));
    ASSERT_EQ(h.records.size(), 3u);
    EXPECT_EQ(h.records[1].type, "Bogus");
    // The unhandled record clears in the frame after its dispatch.
    EXPECT_EQ(h.records[2].frame - h.records[1].frame, 2);
    // The bad command still ends in the next frame.
    const CommandEntry* bad = h.FirstCommand("OnNoSuchCommand");
    const CommandEntry* place = h.FirstCommand("OnPlaceCard");
    ASSERT_NE(bad, nullptr);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ((place + 1)->frame - place->frame, 2);
    // The unknown command ends in the next frame; the batch is fetched in the frame after
    // and its first record dispatched in the one after that.
    EXPECT_EQ((bad + 1)->frame - bad->frame, 4);
}

class RootLifecycle : public ::testing::Test {
protected:
    BattleHarness h;
};

TEST_F(RootLifecycle, TheRootStartsBeforeItsBoardAndHud) {
    ASSERT_TRUE(h.booted());
    // A stage tap clears the panels of layers 8 and 9 first.
    platform::Object* panel = platform::Scene::Current().CreateObject(
        "panel", CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1));
    CCardBattleA* root = h.EnterBattle(1, 1);
    ASSERT_NE(root, nullptr);
    // One battle at a time, also before the first one's first frame.
    EXPECT_EQ(CCardBattleA::EnterBattle(6, 1), nullptr);
    EXPECT_TRUE(panel->IsDestroyPending());
    EXPECT_EQ(root->object().name(), "CCardBattleA");
    EXPECT_EQ(root->systemIndex, 1);
    EXPECT_EQ(root->gkaIndex, 1);
    ASSERT_NE(root->pCardBattle3D.Get(), nullptr);
    ASSERT_NE(h.Hud(), nullptr);
    EXPECT_EQ(root->pCardBattle3D->pCardBattle2D.Get(), h.Hud());
    EXPECT_EQ(h.Hud()->pCardBattle3D.Get(), root->pCardBattle3D.Get());
    EXPECT_EQ(BattleHarness::Field(), nullptr);  // made at start, not at instantiation
    h.Frame();
    ASSERT_NE(BattleHarness::Field(), nullptr);
    // The HUD's start read the new battle's decks, before the first cards were dealt: the
    // player's four-card speed deck whole.
    ASSERT_NE(h.Hud()->playerCardPile.Get(), nullptr);
    EXPECT_EQ(h.Hud()->playerCardPile->GetCount(), 4);
    ASSERT_EQ(h.Hud()->masterPanel.size(), 2u);
    ASSERT_NE(h.Hud()->masterPanel[1].Get(), nullptr);
    ASSERT_NE(h.Hud()->masterPanel[1]->infoStatBar.Get(), nullptr);
    EXPECT_GT(h.Hud()->masterPanel[1]->infoStatBar->pPile->GetCount(), 0);
    EXPECT_EQ(h.Hud()->textGka->text.rfind("关卡", 0), 0u);
    EXPECT_FALSE(CCardBattle_Commander::Invalid());
    // A second battle is refused while one is on screen.
    EXPECT_EQ(CCardBattleA::EnterBattle(1, 2), nullptr);
}

TEST_F(RootLifecycle, ExitRunsItsTenStepsInOrder) {
    ASSERT_TRUE(h.booted());
    CCardBattleA* root = h.EnterBattle(1, 1);
    ASSERT_NE(root, nullptr);
    h.Frames(3);
    platform::Object* rootObject = &root->object();
    platform::Object* hudObject = &h.Hud()->object();
    CCanvas* canvas = CUI::canvas.Get();
    ASSERT_NE(canvas, nullptr);
    auto result = std::make_shared<CCardBattle_BattleResult>();
    result->result = CCardBattle_BattleResult::kBattleWin;
    root->SetParamBattleResult(result);
    std::vector<int> steps;
    CCardBattleA::exitStepObserver = [&](int step) {
        steps.push_back(step);
        SCOPED_TRACE(step);
        EXPECT_TRUE(CCardBattle_Commander::Invalid());
        EXPECT_EQ(hudObject->IsDestroyPending(), step >= 3);
        EXPECT_EQ(CUI::IsFakeShowed(canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)), step >= 4);
        EXPECT_EQ(rootObject->IsDestroyPending(), step >= 7);
        // Left before the result: none, written at step 8.
        EXPECT_EQ(result->result, step >= 8 ? CCardBattle_BattleResult::kBattleNone
                                            : CCardBattle_BattleResult::kBattleWin);
    };
    EXPECT_FALSE(CUI::IsFakeShowed(canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
    root->InvokeCommand("OnExitCardBattle", {});
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(BattleHarness::Field(), nullptr);
    h.Frame();
    EXPECT_EQ(h.Root(), nullptr);
    EXPECT_EQ(canvas->GetLayer(CUI::LAYER_SCENE_UI)->childCount(), 0u);
    EXPECT_TRUE(HeadlessBoot::OnMainScreen());
}

TEST_F(RootLifecycle, LeavingMidAnimationStopsEverythingOfTheBattle) {
    ASSERT_TRUE(h.booted());
    CCardBattleA* root = h.EnterBattle(1, 1);
    ASSERT_NE(root, nullptr);
    // The opening pause holds main slot 1 for a second.
    ASSERT_TRUE(h.RunUntil([&] { return h.CommandCount("OnPrepareBattle3D") == 1; }, 10));
    h.Frame();
    ASSERT_TRUE(root->mainSeqMgr->IsBusy());
    auto slot = root->mainSeqMgr->GetSeq(CCardBattle_SequenceMgr::kSeqIndexOne);
    const std::size_t commandsBefore = h.commands.size();
    // As the HUD's return button does, by name.
    CUtil::SendToObject(&root->object(), "OnExitCardBattle", {});
    EXPECT_FALSE(slot->IsActive());
    EXPECT_FALSE(slot->IsComplete());
    h.Frames(120);
    EXPECT_EQ(h.Root(), nullptr);
    EXPECT_EQ(h.commands.size(), commandsBefore);
    EXPECT_TRUE(BattleHarness::RewardPopups().empty());
    EXPECT_EQ(BattleHarness::Field(), nullptr);
}

}  // namespace

namespace {

TEST_F(DirectorTrace, RoundStepsSetThePlayersStepEchoAndStepTwoHoldsLonger) {
    struct Case {
        const char* side;
        int step;
        int stepIndexAfter;
        const char* stepText;
    };
    const Case cases[] = {
        {"blue", 1, 1, "布置阶段"},
        {"red", 3, 1, "战斗阶段"},  // the opponent's step leaves the
                                    // player's alone
        {"blue", 4, 4, "战斗阶段"},
        {"blue", 2, 2, "准备阶段"},
        {"red", 0, 2, ""},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + std::to_string(c.step));
        const std::size_t sendsBefore = h.sends.size();
        Queue(CCardBattleAction::CreateRoundStepChangeOper(c.side, ++round, c.step));
        ASSERT_TRUE(h.RunUntil([&] { return h.CommandCount("OnRoundStepChange") == round; }, 50));
        const int started = h.frame();
        // The echo goes out as the command starts. What the engine queues in answer is
        // not what this test looks at.
        BattleHarness::Field()->GetCardBattleAction()->ClearActionList();
        ASSERT_EQ(h.sends.size(), sendsBefore + 1);
        const auto echo = h.sends[sendsBefore].record->GetValue<FakeRoundStepData>();
        ASSERT_NE(echo, nullptr);
        EXPECT_EQ(h.sends[sendsBefore].record->side, c.side);
        EXPECT_EQ(echo->side, c.side);
        EXPECT_EQ(echo->round, round);
        EXPECT_EQ(echo->step, c.step);
        EXPECT_EQ(h.Hud()->stepIndex, c.stepIndexAfter);
        ASSERT_TRUE(h.RunUntil([&] { return !h.Root()->commandDoing; }, 200));
        const int held = h.frame() - started;
        // 0.01 s of animation time, and 1.5 s more for the preparation step.
        if (c.step == 2) {
            EXPECT_GE(held, 60);
        } else {
            EXPECT_LE(held, 2);
        }
        EXPECT_NE(h.Hud()->textStep->text.find(c.stepText), std::string::npos);
    }
}

TEST_F(DirectorTrace, ReviveAndCounterAttackReplyToTheEngineFirst) {
    Queue(CCardBattleAction::CreateHeroReviveOper("red", "h9", "净化"));
    auto back = CCardBattleAction::CreateHeroBackDamageOper("red", "h8", "s", {}, "");
    Queue(back);
    ASSERT_TRUE(h.RunUntil([&] { return h.CommandCount("OnHeroBackDamage") == 1; }, 50));
    ASSERT_EQ(h.sends.size(), 2u);
    EXPECT_EQ(h.sends[0].record->type, "HeroRevive");
    EXPECT_EQ(h.sends[0].record->side, "red");
    EXPECT_EQ(h.sends[0].record->GetValue<FakeHeroReviveOper>()->heroId, "h9");
    EXPECT_EQ(h.sends[0].frame, h.FirstCommand("OnHeroRevive")->frame);
    // The engine's own record goes back unchanged.
    EXPECT_EQ(h.sends[1].record, back);
    h.Frames(5);
    EXPECT_NE(std::find(h.tips.begin(), h.tips.end(), "净化"), h.tips.end());
}

TEST_F(DirectorTrace, TheResultHoldsARawSecondThenLeavesAndOpensTheRewards) {
    CAniTime::speedRate = 3.0f;  // the speed buttons do not shorten it
    auto result = std::make_shared<CCardBattle_BattleResult>();
    root->SetParamBattleResult(result);
    auto rewards = std::make_shared<CCardBattleAction::RewardList>();
    rewards->push_back(
        std::make_shared<CCardRewardData>(CCardRewardMgr::eRewardType::Gold, "", 120, 0, 1));
    rewards->push_back(
        std::make_shared<CCardRewardData>(CCardRewardMgr::eRewardType::Diamond, "", 5, 0, 1));
    Queue(CCardBattleAction::CreateBattleResultOper("blue", rewards));
    ASSERT_TRUE(h.RunUntil([&] { return h.CommandCount("OnBattleResult") == 1; }, 50));
    const int started = h.frame();
    ASSERT_TRUE(h.RunUntil([&] { return !BattleHarness::RewardPopups().empty(); }, 200));
    EXPECT_GE(h.frame() - started, 59);
    EXPECT_LE(h.frame() - started, 62);
    h.Frame();
    EXPECT_EQ(h.Root(), nullptr);
    EXPECT_EQ(result->result, CCardBattle_BattleResult::kBattleWin);
    auto popups = BattleHarness::RewardPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->winLoseValue, 1);
    ASSERT_EQ(popups[0]->rewards.size(), 2u);
    EXPECT_EQ(*popups[0]->rewards[0], *(*rewards)[0]);
    EXPECT_EQ(*popups[0]->rewards[1], *(*rewards)[1]);
    const auto sounds = BattleHarness::SoundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "music_bg_victory"), sounds.end());

    // Closing it brings the hub's music back.
    popups[0]->ExitUI();
    h.Frame();
    EXPECT_TRUE(BattleHarness::RewardPopups().empty());
    EXPECT_EQ(BattleHarness::SoundsPlayed().back(), "music_bg2");
}

}  // namespace

namespace {

// A root whose board template is missing from the data.
class RootWithoutBoard : public CCardBattleA {
protected:
    void OnAwake() override { AwakeWithBoard("NoSuchBoardTemplate"); }
};

TEST_F(RootLifecycle, AMissingBoardTemplateIsLoggedAndTheBattleStillPlays) {
    ASSERT_TRUE(h.booted());
    CMain::tmpSwitchToBattleName = "CCardBattleA";
    CMain::tmpSwitchToBattleIndex = 1;
    CMain::tmpSwitchToBattleGkaIndex = 1;
    auto* root = platform::Scene::Current().CreateObject("root")->AddComponent<RootWithoutBoard>();
    EXPECT_TRUE(h.ErrorLogged("battle board NoSuchBoardTemplate is missing"));
    EXPECT_EQ(root->pCardBattle3D.Get(), nullptr);
    ASSERT_NE(root->pCardBattle2D.Get(), nullptr);
    EXPECT_EQ(root->object().name(), "CCardBattleA");
    h.AutoFromTheStart();
    EXPECT_TRUE(h.RunUntil([] { return !BattleHarness::RewardPopups().empty(); }, 60000));
    EXPECT_EQ(h.CommandCount("OnBattleResult"), 1);
}

}  // namespace
