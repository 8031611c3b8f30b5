// Whole battles played headless through the real templates, from the stage tap's entry
// to the reward pop-up on the main screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_view/CCardBattleLauncher.h"
#include "battle_view/CCardBattle_BattleResult.h"
#include "battle_view/CCardBattle_LoseSuggestNode.h"
#include "platform/ui/RectTransform.h"
#include "player/CRewardManager.h"
#include "tests/battle_view/BattleHarness.h"
#include "tests/battle_view/HudTaps.h"

namespace {

using battle_view_test::BattleHarness;

// Enough frames for a whole computer-against-computer battle of the sample stages.
constexpr int kBattleCap = 60000;

// One battle to play. The two strings are passed on to EnterBattle and default to empty, so an
// ordinary stage needs only its two numbers.
struct AutoCase {
    int system;
    int stage;
    const char* cardAndStar = "";
    const char* masterInfo = "";
    bool stageLine = true;  // the daily trial pays rewards only and keeps no progress
};

class AutoBattle : public ::testing::TestWithParam<AutoCase> {};

// Plays both sides automatically and compares everything left after the battle with the field's
// own verdict, so either outcome passes if the pop-up, the result object and the progress agree.
// The same checks run for each stage in the list below.
TEST_P(AutoBattle, ReachesTheResultAndReturnsToTheMainScreen) {
    const AutoCase c = GetParam();
    BattleHarness h;
    ASSERT_TRUE(h.booted());
    CCardBattleA* root = h.EnterBattle(c.system, c.stage, 7, c.cardAndStar, c.masterInfo);
    ASSERT_NE(root, nullptr);
    auto result = std::make_shared<CCardBattle_BattleResult>();
    root->SetParamBattleResult(result);
    h.AutoFromTheStart();
    ASSERT_NE(CMain::rewardMgr, nullptr);
    const int clearedBefore = CMain::rewardMgr->GetLastGkaIndex(c.system);
    std::vector<int> exitSteps;
    CCardBattleA::exitStepObserver = [&](int step) { exitSteps.push_back(step); };
    bool fieldWin = false;
    // The field's own verdict, read while it still exists.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            if (CCardBattleField* f = BattleHarness::Field(); f && f->isFinish) fieldWin = f->isWin;
            return !BattleHarness::RewardPopups().empty();
        },
        kBattleCap))
        << "last command: " << (h.commands.empty() ? "" : h.commands.back().name);
    h.Frames(2);
    EXPECT_EQ(h.CommandCount("OnBattleResult"), 1);
    // Compares the whole list, so a step that is missing, repeated or out of order fails.
    EXPECT_EQ(exitSteps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    auto popups = BattleHarness::RewardPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->winLoseValue, fieldWin ? 1 : 2);
    EXPECT_EQ(result->result, fieldWin ? CCardBattle_BattleResult::kBattleWin
                                       : CCardBattle_BattleResult::kBattleLose);
    EXPECT_EQ(h.Root(), nullptr);
    EXPECT_EQ(BattleHarness::Field(), nullptr);
    EXPECT_TRUE(HeadlessBoot::OnMainScreen());
    // The stage counts as cleared only when it was won.
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(c.system),
              fieldWin && c.stageLine ? c.stage : clearedBefore);
    if (fieldWin) {
        EXPECT_FALSE(popups[0]->rewards.empty());
        EXPECT_TRUE(popups[0]->winPanel->object().activeInHierarchy());
        EXPECT_FALSE(popups[0]->losePanel->object().activeInHierarchy());
    }
}

// Plays one automatic battle of main-line stage 1 and answers its command trace.
std::vector<std::string> AutoTrace(uint64_t seed) {
    // Each call boots its own harness. The checks are EXPECT and not ASSERT because GoogleTest's
    // fatal assertions need a function that returns void.
    BattleHarness h;
    EXPECT_TRUE(h.booted());
    EXPECT_NE(h.EnterBattle(1, 1, seed), nullptr);
    h.AutoFromTheStart();
    EXPECT_TRUE(h.RunUntil([] { return !BattleHarness::RewardPopups().empty(); }, kBattleCap));
    std::vector<std::string> trace;
    // The frame number is part of each entry, so a replay that does the same things at other times
    // also counts as different. All commands come first, then all records; the two lists are not
    // merged by time.
    for (const auto& c : h.commands) trace.push_back(std::to_string(c.frame) + " " + c.name);
    for (const auto& r : h.records)
        trace.push_back(std::to_string(r.frame) + " " + r.side + " " + r.type);
    return trace;
}

TEST(AutoBattleReplay, ASeedReplaysTheSameTrace) {
    const auto first = AutoTrace(11);
    // Without this, two runs that recorded nothing would compare equal and pass.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(AutoTrace(11), first);
}

// Ends blue's turn whenever it comes round and does nothing else, so the computer must win. It
// then checks the losing side of the pop-up and follows its first suggestion.
TEST(PassiveBattle, APlayerWhoOnlyEndsTurnsLosesAndTheStageStaysOpen) {
    BattleHarness h;
    ASSERT_TRUE(h.booted());
    CCardBattleA* root = h.EnterBattle(1, 1, 3);
    ASSERT_NE(root, nullptr);
    auto result = std::make_shared<CCardBattle_BattleResult>();
    root->SetParamBattleResult(result);
    // Starts as true so that the later check for false also proves a verdict was read from the
    // field.
    bool fieldWin = true;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            CCardBattleField* f = BattleHarness::Field();
            // The null test on the field comes first, because the condition is still tested after
            // the field has gone. In the turn check below, it also keeps h.Root() from being used
            // once the battle has closed.
            if (f && f->isFinish) fieldWin = f->isWin;
            // As the next-turn button does, whenever the player could act.
            if (f && !f->isFinish && h.DirectorIdle() && h.Root()->IsTurn("blue"))
                CCardBattle_Commander::NextTurn("blue");
            return !BattleHarness::RewardPopups().empty();
        },
        kBattleCap));
    h.Frames(2);
    EXPECT_FALSE(fieldWin);
    auto popups = BattleHarness::RewardPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->winLoseValue, 2);
    EXPECT_TRUE(popups[0]->rewards.empty());
    EXPECT_TRUE(popups[0]->losePanel->object().activeInHierarchy());
    EXPECT_FALSE(popups[0]->winPanel->object().activeInHierarchy());
    EXPECT_EQ(result->result, CCardBattle_BattleResult::kBattleLose);
    // The battle starts with no stage of system 1 cleared, and the defeat must leave it that way.
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), 0);
    const auto sounds = BattleHarness::SoundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_battle_lose"), sounds.end());
    // The first suggestion closes the pop-up and asks for the deck editor.
    ASSERT_FALSE(popups[0]->loseSuggestNodes.empty());
    CCardBattle_LoseSuggestNode* deck = popups[0]->loseSuggestNodes[0].Get();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->suggestText->text, "调整卡组");
    // The tap has to close the reward pop-up within one frame. After that either sign of the
    // request is accepted: the logged creation error or a panel on the first UI layer.
    battle_view_test::Tap(h, &deck->button->object());
    h.Frames(1);
    EXPECT_TRUE(BattleHarness::RewardPopups().empty());
    EXPECT_TRUE(h.ErrorLogged("CCardCollectEditUI2 can not be created") ||
                CUI::GetUI<CPanel>(CUI::LAYER_UI_LAYER1) != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, AutoBattle,
    ::testing::Values(AutoCase{1, 1}, AutoCase{2, 1}, AutoCase{3, 1}, AutoCase{6, 1},
                      AutoCase{7, 1, CCardBattleLauncher::kSampleTrialCardAndStar,
                               CCardBattleLauncher::kSampleTrialMasterInfo, false}),
    [](const auto& info) {
        return "System" + std::to_string(info.param.system) + "Stage" +
               std::to_string(info.param.stage);
    });

}  // namespace

namespace {

// Follows one human turn in detail: a hero is placed through the battle's own call, its record and
// commands are checked in order, and then the turn is passed to the computer and back. The
// harness's lists of records, commands and sends serve as the evidence.
TEST(HumanTurn, APlacedCardPlaysItsRecordAndNextTurnHandsOverToTheComputer) {
    BattleHarness h;
    ASSERT_TRUE(h.booted());
    ASSERT_NE(h.EnterBattle(1, 1, 5), nullptr);
    // The player's placement step, with the director at rest.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            return h.DirectorIdle() && h.Root()->IsTurn("blue") && h.Hud()->stepIndex == 1 &&
                   h.Root()->IsPlacable("blue");
        },
        2000));
    CCardBattleA* root = h.Root();
    std::string card;
    std::shared_ptr<const FakeGridPosition> cell;
    // Finds the first card that has a free blue cell. The inner break leaves only the loop over
    // cells, so cell also serves as the found flag that ends the outer loop.
    for (const auto& c : root->GetCardList("blue")) {
        for (const auto& p : root->GetCanPlaceGrids(c->cardId)) {
            if (p && p->side == "blue" && !root->Field()->FindHero("blue", p->index)) {
                card = c->cardId;
                cell = p;
                break;
            }
        }
        if (cell) break;
    }
    ASSERT_TRUE(cell);
    // The list sizes before the action are the indexes of the first entries it adds, so the checks
    // below skip all that came before it.
    const std::size_t recordsBefore = h.records.size();
    const std::size_t commandsBefore = h.commands.size();
    ASSERT_TRUE(root->SendActionPlaceCard(card, "blue", cell->index));
    // Waiting for idle alone could succeed at once, before the placement has been recorded. The
    // condition therefore also asks for a new record.
    ASSERT_TRUE(
        h.RunUntil([&] { return h.DirectorIdle() && h.records.size() > recordsBefore; }, 200));
    ASSERT_TRUE(h.RunUntil([&] { return h.DirectorIdle(); }, 200));
    EXPECT_EQ(root->GetHeroCount("blue"), 1);
    // The place record, then its five commands in order and nothing between them.
    ASSERT_GT(h.records.size(), recordsBefore);
    EXPECT_EQ(h.records[recordsBefore].type, "PlaceCard");
    EXPECT_EQ(h.records[recordsBefore].side, "blue");
    std::vector<std::string> after;
    // Takes no more than five commands, so later ones do not matter, but any extra command among
    // the first five fails the comparison.
    for (std::size_t i = commandsBefore; i < h.commands.size() && after.size() < 5; ++i)
        after.push_back(h.commands[i].name);
    EXPECT_EQ(after,
              (std::vector<std::string>{"OnPlaceCard", "OnRefreshHeroStatAndInfo", "OnBlinkBlink",
                                        "OnRefreshMasterEnergy", "OnRefreshMasterHp"}));

    // The next-turn button's call: the computer plays red's turn, then blue's comes back.
    const std::size_t beforeTurn = h.records.size();
    CCardBattle_Commander::NextTurn("blue");
    // No frame runs between the call and this check, so the turn must change hands inside NextTurn
    // itself.
    EXPECT_TRUE(root->IsTurn("red"));
    ASSERT_TRUE(h.RunUntil(
        [&] { return h.DirectorIdle() && root->IsTurn("blue") && h.records.size() > beforeTurn; },
        5000));
    bool redActed = false;
    // Red must have closed an action of its own; getting the turn back is not enough to show that
    // the computer played.
    for (std::size_t i = beforeTurn; i < h.records.size(); ++i)
        redActed = redActed || (h.records[i].side == "red" && h.records[i].type == "EndAction");
    EXPECT_TRUE(redActed);
    EXPECT_TRUE(h.sends.size() > 1);
    // Every round step the engine showed was echoed back at once.
    int steps = 0, echoes = 0;
    // Counts over the whole battle so far, not just this turn. Only accepted sends count as
    // echoes, so a refused or missing one leaves the totals unequal.
    for (const auto& r : h.records) steps += r.type == "RoundStepChange";
    for (const auto& s : h.sends) echoes += s.record->type == "RoundStepChange" && s.accepted;
    EXPECT_GT(steps, 0);
    EXPECT_EQ(echoes, steps);
}

}  // namespace
