// Whole battles driven through the HUD's own buttons: automatic play switched on by a
// tap on the auto button, played to the result, the reward pop-up and the saved
// progress, on the speed board and the four-against-four board.
#include <gtest/gtest.h>

#include <string>

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_view/CCardBattle_BattleResult.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_OrderPanel.h"
#include "battle_view/CCardBattle_LittleFuncButtonPanel.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "tests/battle_view/BattleHarness.h"
#include "tests/battle_rules/kit/HandBuiltField.h"
#include "tests/battle_view/HudTaps.h"
#include "platform/render/Camera.h"
#include "ui/CConfirmDialog.h"

namespace {

using battle_view_test::BattleHarness;

// Cap handed to RunUntil by both battle tests here. A battle that has not shown its reward pop-up
// by then fails the assertion, which prints the last command played, or an empty name if there was
// none.
constexpr int kBattleCap = 60000;

// One stage to play, shared by both parameterized suites. The pair also makes the test's name:
// StageCase{6, 1} runs as System6Stage1.
struct StageCase {
    int system;
    int stage;
};

class HudAutoBattle : public ::testing::TestWithParam<StageCase> {};

// Switches automatic play on with one tap, then lets frames run until a reward pop-up exists. The
// field's own verdict is the reference: the pop-up, the result object and the saved progress must
// all agree with it, so the test holds whether blue wins or loses.
TEST_P(HudAutoBattle, TheAutoButtonPlaysTheBattleToItsRewardAndTheSave) {
    const StageCase c = GetParam();
    BattleHarness h;
    ASSERT_TRUE(h.booted());
    CCardBattleA* root = h.EnterBattle(c.system, c.stage, 9);
    ASSERT_NE(root, nullptr);
    // The test keeps its own shared pointer, so the result can still be read at the end, when
    // h.Root() is null. The raw root pointer must not be used after the battle has closed.
    auto result = std::make_shared<CCardBattle_BattleResult>();
    root->SetParamBattleResult(result);
    // Read before anything is played, because a lost battle must leave exactly this value behind.
    const int clearedBefore = CMain::rewardMgr->GetLastGkaIndex(c.system);
    // Tapped as soon as the HUD is up, before the player's first step.
    h.Frames(2);
    CCardBattle_LittleFuncButtonPanel* panel = h.Hud()->littleFuncButtonPanel.Get();
    ASSERT_NE(panel, nullptr);
    battle_view_test::Tap(h, &panel->buttonAuto->object());
    // The tap has to show on the button and also reach the battle's own flag for blue; either one
    // alone would not prove that the button is wired up.
    ASSERT_TRUE(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(panel->buttonAuto.Get()));
    ASSERT_TRUE(root->IsAutoAction("blue"));
    bool fieldWin = false;
    bool blueActed = false;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            // Sampled each time the condition is tested, since the field does not outlive the
            // battle. The last verdict seen stays in fieldWin after the field is gone.
            if (CCardBattleField* f = BattleHarness::Field(); f && f->isFinish) fieldWin = f->isWin;
            return !BattleHarness::RewardPopups().empty();
        },
        kBattleCap))
        << "last command: " << (h.commands.empty() ? "" : h.commands.back().name);
    h.Frames(2);
    // Step changes, end of action and card draws do not count as acting. Blue needs at least one
    // record of another type, such as PlaceCard.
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
        // Reads the stored progress back instead of relying on the manager in memory. The size
        // check guards the index: system 6 needs at least seven entries.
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

// A player who only taps: hand cards onto cells, magic cards through "使用", attacks
// through the hero order panel, yes to every question, and the next-turn button.
class TappingPlayer {
public:
    // Only a reference is kept, so the harness must outlive the player.
    explicit TappingPlayer(BattleHarness& h) : h_(h) {}

    // One decision at the player's idle step; false when the battle needs nothing now.
    bool Act() {
        CCardBattleA* root = h_.Root();
        if (!root || root->HasExited()) return false;
        // A waiting question is answered before the idle checks below, so it gets its answer even
        // while the director is busy. An answer does not count towards the turn's actions.
        if (auto dialogs = CUI::GetUIs<CCardConfirmDialog>(CUI::LAYER_MSG_BOX); !dialogs.empty()) {
            battle_view_test::Tap(h_, dialogs[0]->buttons[CCardConfirmDialog::BTN_OK].Get());
            ++answers;
            return true;
        }
        CCardBattle2D* hud = h_.Hud();
        // Taps are made only when the director and the main sequence are both at rest on blue's
        // turn; otherwise the call does nothing and the next one tries again.
        if (!hud || !h_.DirectorIdle() || !root->IsTurn("blue") || !root->mainSeqMgr->IsIdle())
            return false;
        if (hud->stepIndex != 1 && hud->stepIndex != 3 && hud->stepIndex != 4) return false;
        // Tries placing, then magic, then attacking, and stops at the first that taps something.
        // These report that taps were made, not that the battle accepted them, so the limit of six
        // also ends a turn in which taps change nothing. The seventh decision goes to the
        // next-turn button and resets the count.
        if (actionsThisTurn_ < 6 && (Place(root, hud) || UseMagic(root, hud) || Attack(root, hud))) {
            ++actionsThisTurn_;
            return true;
        }
        battle_view_test::Tap(h_, &hud->nextTurnButton->object());
        actionsThisTurn_ = 0;
        ++turnsEnded;
        return true;
    }

    int answers = 0;
    int turnsEnded = 0;

private:
    // Projects the cell's world position through the main camera to get the screen point to tap.
    // The answer holds only for the camera's current place, which is why the test waits for
    // bIsCameraFixed before playing.
    glm::vec2 Cell(const std::string& side, int index) const {
        const glm::vec3 p = platform::Camera::main()->WorldToScreenPoint(
            h_.Root()->pCardBattle3D->GetGridWorldPosition(side, index));
        return {p.x, p.y};
    }
    void PressCard(CCardBattle_Card* card) { battle_view_test::Tap(h_, &card->object()); }

    // Taps the first usable hero card and then the first free blue cell it may go to. A card whose
    // cells are all taken is passed over, and false means that nothing was tapped.
    bool Place(CCardBattleA* root, CCardBattle2D* hud) {
        for (CCardBattle_Card* card : hud->HandCards(0)) {
            auto logic = card->pCardData ? card->pCardData->pLogicCardData : nullptr;
            if (!logic || !logic->IsHeroCard()) continue;
            // Zero is the answer for a usable card; any other value skips it.
            if (root->IsCardCanUse("blue", card->pCardData->cardId) != 0) continue;
            for (const auto& p : root->GetCanPlaceGrids(card->pCardData->cardId)) {
                if (!p || p->side != "blue" || root->Field()->FindHero("blue", p->index)) continue;
                PressCard(card);
                battle_view_test::TapAt(h_, Cell(p->side, p->index));
                return true;
            }
        }
        return false;
    }

    bool UseMagic(CCardBattleA* root, CCardBattle2D* hud) {
        for (CCardBattle_Card* card : hud->HandCards(0)) {
            auto logic = card->pCardData ? card->pCardData->pLogicCardData : nullptr;
            if (!logic || !logic->IsSkillCard()) continue;
            const std::string id = card->pCardData->cardId;
            if (root->IsCardCanUse("blue", id) != 0) continue;
            const auto targets = root->GetCanAttackGrids(id);
            // A master skill card may go on without a target. Any other skill card needs at least
            // one, which also makes reading targets[0] below valid.
            if (!logic->IsMasterSkillCard() && targets.empty()) continue;
            PressCard(card);
            h_.Frames(30);  // the card panel's slide
            battle_view_test::Tap(h_, &hud->cardOrderPanel->Button(0)->object());
            // Only a card that is not a master skill gets the second tap, on its first target's
            // cell.
            if (!logic->IsMasterSkillCard() && targets[0])
                battle_view_test::TapAt(h_, Cell(targets[0]->side, targets[0]->index));
            return true;
        }
        return false;
    }

    // Looks for the first hero with a skill that can be used and has a target, then taps the
    // hero's cell, the skill's button and the target's cell, in that order. The hero's cell comes
    // first because the order panel has to slide in before its button is tapped.
    bool Attack(CCardBattleA* root, CCardBattle2D* hud) {
        for (const std::string& heroId : root->GetCanActionHeroList("blue")) {
            CCardBattleHeroData* hero = root->Field()->FindHero("blue", heroId);
            if (!hero) continue;
            const std::vector<std::string> skills = hero->GetSkillNameList();
            // No more than the first two skills are tried. Skill k sits on button k + 1, so skill
            // 0 is Button(1) and skill 1 is Button(2).
            for (int k = 0; k < static_cast<int>(skills.size()) && k < 2; ++k) {
                if (root->IsHeroCanAttack("blue", heroId, skills[k]) != 0) continue;
                const auto targets = root->GetCanAttackGrids(heroId, skills[k]);
                if (targets.empty() || !targets[0]) continue;
                battle_view_test::TapAt(h_, Cell("blue", hero->posId));
                h_.Frames(30);  // the hero panel's slide
                battle_view_test::Tap(h_, &hud->orderPanel->Button(k + 1)->object());
                battle_view_test::TapAt(h_, Cell(targets[0]->side, targets[0]->index));
                return true;
            }
        }
        return false;
    }

    BattleHarness& h_;
    int actionsThisTurn_ = 0;
};

class HudTappedBattle : public ::testing::TestWithParam<StageCase> {};

// Lets TappingPlayer make every blue decision and counts the accepted actions from the harness's
// list of sends. Winning is not required, but placing, attacking, using magic and ending a turn
// must each have happened.
TEST_P(HudTappedBattle, APlayerWhoTapsPlaysTheBattleToItsReward) {
    const StageCase c = GetParam();
    BattleHarness h;
    ASSERT_TRUE(h.booted());
    CCardBattleA* root = h.EnterBattle(c.system, c.stage, 4);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return root->pCardBattle3D->bIsCameraFixed; }, 600));
    // The sample decks hold no magic card: two are dealt into the player's first hand.
    ASSERT_TRUE(h.RunUntil(
        [&] { return h.DirectorIdle() && root->IsTurn("blue") && h.Hud()->stepIndex == 1; }, 3000));
    // Each card is added twice: to the field's logical hand and as a widget in the HUD's hand.
    // UseMagic needs both, since it walks the widgets but asks the battle by card id whether the
    // card can be used.
    for (const char* did : {"3001", "3002"}) {
        CCardBattleField* field = BattleHarness::Field();
        auto card = battle_test::DealToHand(*field, *field->blueBattleMaster, did);
        auto data = FakeCardData::From(card);
        data->side = "blue";
        CCardBattle_Card* widget = h.Hud()->CreateCardObj(data);
        ASSERT_NE(widget, nullptr);
        widget->object().SetParent(&h.Hud()->HandContainer(0)->object(), false);
        widget->FlipToCardFace(0.0f);
    }
    TappingPlayer player(h);
    bool fieldWin = false;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            // The verdict is read before the player acts, and the condition itself drives the
            // play: each time it is tested, Act makes at most one decision.
            if (CCardBattleField* f = BattleHarness::Field(); f && f->isFinish) fieldWin = f->isWin;
            player.Act();
            return !BattleHarness::RewardPopups().empty();
        },
        kBattleCap))
        << "last command: " << (h.commands.empty() ? "" : h.commands.back().name);
    h.Frames(2);
    int placed = 0, attacks = 0, magic = 0;
    // Refused sends and red's are left out. Each comparison adds 1 when the type matches and 0
    // otherwise.
    for (const auto& s : h.sends) {
        if (s.record->side != "blue" || !s.accepted) continue;
        placed += s.record->type == "PlaceCard";
        attacks += s.record->type == "HeroDoAttack";
        magic += s.record->type == "CardDoAttack";
    }
    // The counts go into the test report as properties, so a run can be judged by how much was
    // played and not just by pass or fail.
    RecordProperty("placed", placed);
    RecordProperty("attacks", attacks);
    RecordProperty("magic", magic);
    RecordProperty("answers", player.answers);
    RecordProperty("won", fieldWin ? 1 : 0);
    EXPECT_GT(placed, 0);
    EXPECT_GT(attacks, 0);
    EXPECT_GT(magic, 0);
    EXPECT_GT(player.turnsEnded, 0);
    auto popups = BattleHarness::RewardPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->winLoseValue, fieldWin ? 1 : 2);
    EXPECT_TRUE(HeadlessBoot::OnMainScreen());
    if (fieldWin) {
        EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(c.system), c.stage);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, HudTappedBattle,
                         ::testing::Values(StageCase{1, 1}, StageCase{6, 1}),
                         [](const auto& info) {
                             return "System" + std::to_string(info.param.system) + "Stage" +
                                    std::to_string(info.param.stage);
                         });

}  // namespace
