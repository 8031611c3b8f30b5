// The battle HUD through its real template: its parts, the order buttons, hand-card
// presses, the next-turn, switch and return buttons, the auto mask and the speed panel's
// gates and saved choices, all reached by taps through the event system.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_rules/CCardErrorCode.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_LinkLine.h"
#include "battle_view/CCardBattle_LittleFuncButtonPanel.h"
#include "battle_view/CCardBattle_MasterPanel.h"
#include "battle_view/CCardBattle_OrderPanel.h"
#include "battle_view/CCardBattle_RoundTurn.h"
#include "core/CFPS.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/ui/Image.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "tests/battle_view/BoardFixture.h"
#include "tests/battle_view/HudTaps.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/DefaultShadowText.h"

namespace {

using battle_view_test::BattleHarness;
using battle_view_test::BoardTest;
using battle_view_test::Tap;

// A missing object or a missing clicker also counts as disabled. A test that expects false should
// therefore first make sure that the button exists.
bool ClickerEnabled(const platform::Object* o) {
    const CImageClicker* c = o ? o->GetComponent<CImageClicker>() : nullptr;
    return c && c->IsEnabled();
}

// Counts over all the sends the harness holds, not just those since the last tap.
int CountSends(const BattleHarness& h, const std::string& type) {
    int n = 0;
    for (const auto& s : h.sends) n += s.record->type == type;
    return n;
}

// The clip may have played before, so the tests take a count first and compare with that count
// plus one.
int CountPlayed(const std::string& clip) {
    const auto sounds = BattleHarness::SoundsPlayed();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
}

// A real battle at the player's placement step with the director at rest.
class HudBattle : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so the tests can use hud
    // without checking it again.
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        ASSERT_NE(h.EnterBattle(1, 1, 5), nullptr);
        ASSERT_TRUE(PlayerStep(1));
        hud = h.Hud();
        ASSERT_NE(hud, nullptr);
    }
    // All three conditions must hold in the same check: the director at rest, the blue side's turn
    // and the wanted step. The cap ends a wait that would not come true, and the result is then
    // false.
    bool PlayerStep(int step, int cap = 3000) {
        return h.RunUntil(
            [&] {
                return h.DirectorIdle() && h.Root()->IsTurn("blue") && h.Hud()->stepIndex == step;
            },
            cap);
    }
    // Widgets that have no logic card yet are passed over. Null means that the hand holds no card
    // of the wanted kind, so callers assert on it.
    CCardBattle_Card* FirstHandCard(bool magic) const {
        for (CCardBattle_Card* c : hud->HandCards(0))
            if (c->pCardData && c->pCardData->pLogicCardData &&
                c->pCardData->pLogicCardData->IsSkillCard() == magic)
                return c;
        return nullptr;
    }
    BattleHarness h;
    // Belongs to the battle, not to the fixture. It must not be used once a test has left the
    // battle.
    CCardBattle2D* hud = nullptr;
};

TEST_F(HudBattle, TheTemplateGivesEveryPartAndTheStartSetsThemUp) {
    EXPECT_EQ(hud->pCardBattle2D.Get(), hud);
    // Index 0 is the player's blue side and index 1 the opponent's red side, here and in the hand
    // panels.
    ASSERT_EQ(hud->masterPanel.size(), 2u);
    ASSERT_NE(hud->masterPanel[0].Get(), nullptr);
    ASSERT_NE(hud->masterPanel[1].Get(), nullptr);
    EXPECT_EQ(hud->masterPanel[0]->side, "blue");
    EXPECT_EQ(hud->masterPanel[1]->side, "red");
    ASSERT_EQ(hud->handCardPanel.size(), 2u);
    EXPECT_NE(hud->handCardPanel[0].Get(), nullptr);
    // The opponent's hand is its summoner's card folder.
    ASSERT_NE(hud->handCardPanel[1].Get(), nullptr);
    EXPECT_NE(hud->handCardPanel[1]->GetComponent<CCardBattle_CardFolder>(), nullptr);
    EXPECT_NE(hud->playerCardPile.Get(), nullptr);
    EXPECT_NE(hud->roundTurnLine.Get(), nullptr);
    EXPECT_NE(hud->tipsPanel.Get(), nullptr);
    EXPECT_NE(hud->debugPanel.Get(), nullptr);
    ASSERT_NE(hud->debugText.Get(), nullptr);
    EXPECT_FALSE(hud->debugText->object().activeSelf());
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(hud->debugPanel->FindChild("Button (" + std::to_string(i) + ")"), nullptr) << i;
    ASSERT_NE(hud->nextTurnButton.Get(), nullptr);
    EXPECT_GT(hud->nextTurnButton->object().childCount(), 0u);
    EXPECT_NE(hud->returnButton.Get(), nullptr);
    ASSERT_NE(hud->maskPanel.Get(), nullptr);
    EXPECT_FALSE(hud->maskPanel->activeSelf());
    ASSERT_NE(hud->textGka.Get(), nullptr);
    // The expected label is put together from the table's own index string, so the test holds when
    // the numbering format changes.
    EXPECT_EQ(hud->textGka->text, "关卡" + CDataTableHelper::GetGkaIndexString(1, 1));
    EXPECT_EQ(hud->textGka->text.find(' '), std::string::npos);
    // The order panels' buttons, built at start.
    ASSERT_NE(hud->orderPanel.Get(), nullptr);
    ASSERT_NE(hud->cardOrderPanel.Get(), nullptr);
    const auto heroButtons = hud->orderPanel->Buttons();
    ASSERT_EQ(heroButtons.size(), 3u);
    // The order matters beyond the labels: button 0 is the move, and buttons 1 and 2 stand for
    // skills 0 and 1.
    const char* texts[] = {"移动", "攻击", "技能"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(heroButtons[i]->buttonText->text(), texts[i]);
    const auto cardButtons = hud->cardOrderPanel->Buttons();
    ASSERT_EQ(cardButtons.size(), 1u);
    EXPECT_EQ(cardButtons[0]->buttonText->text(), "使用");
    ASSERT_NE(hud->littleFuncButtonPanel.Get(), nullptr);
    // The callback is bound at the start; without it a tap on the auto button would not reach the
    // battle.
    EXPECT_TRUE(static_cast<bool>(hud->littleFuncButtonPanel->cbAuto));
    // The hand shows the engine's hand, in its order.
    const auto engine = h.Root()->GetCardList("blue");
    const auto widgets = hud->HandCards(0);
    // Sizes are compared first because the loop indexes the widgets by the engine's count.
    ASSERT_EQ(widgets.size(), engine.size());
    for (std::size_t i = 0; i < engine.size(); ++i)
        EXPECT_EQ(widgets[i]->pCardData->cardId, engine[i]->cardId);
    EXPECT_EQ(hud->HandCards(1).size(), h.Root()->GetCardList("red").size());
}

// Press and release are separate steps here, since the line exists only between the two while the
// selection outlives both.
TEST_F(HudBattle, APressedCardIsLiftedWithALineAndASecondPressDropsIt) {
    CCardBattle_Card* card = FirstHandCard(false);
    ASSERT_NE(card, nullptr);
    const std::string id = card->pCardData->cardId;
    // Taken before the press, which lifts the card; the release then happens at the same point as
    // the press.
    const glm::vec2 at = battle_view_test::CentreOf(card->object());
    const int selectSounds = CountPlayed("sound_select_card");
    battle_view_test::PressAt(h, at);
    EXPECT_EQ(hud->GetSelectCardId(), id);
    EXPECT_TRUE(card->IsPickUp());
    EXPECT_NE(hud->linkingLine.Get(), nullptr);
    EXPECT_EQ(CountPlayed("sound_select_card"), selectSounds + 1);
    battle_view_test::ReleaseAt(h, at);
    // The line goes on the release; the selection stays.
    EXPECT_EQ(hud->linkingLine.Get(), nullptr);
    EXPECT_EQ(hud->GetSelectCardId(), id);
    const int dropSounds = CountPlayed("sound_noselect_card");
    // The card has been lifted since, so its centre is worked out again.
    battle_view_test::TapAt(h, battle_view_test::CentreOf(card->object()));
    EXPECT_FALSE(hud->IsSelectCard());
    EXPECT_FALSE(card->IsPickUp());
    EXPECT_EQ(CountPlayed("sound_noselect_card"), dropSounds + 1);
    EXPECT_EQ(hud->linkingLine.Get(), nullptr);
}

TEST_F(HudBattle, PressesOutsideThePlayersStepsAreIgnored) {
    CCardBattle_Card* card = FirstHandCard(false);
    ASSERT_NE(card, nullptr);
    for (int step : {0, 2}) {
        // The step is forced by hand while it is still the blue turn, which leaves the step as the
        // only reason to refuse the press.
        hud->stepIndex = step;
        Tap(h, &card->object());
        EXPECT_FALSE(hud->IsSelectCard()) << step;
        EXPECT_EQ(hud->linkingLine.Get(), nullptr) << step;
    }
}

TEST_F(HudBattle, NextTurnPassesOnceAndStaysDisabledUntilTheNextBanner) {
    platform::Object* button = &hud->nextTurnButton->object();
    ASSERT_TRUE(ClickerEnabled(button));
    CCardBattle_Card* card = FirstHandCard(false);
    ASSERT_NE(card, nullptr);
    // A card is picked up first so that passing the turn can be seen to put it down again.
    Tap(h, &card->object());
    ASSERT_TRUE(hud->IsSelectCard());
    const int passSounds = CountPlayed("sound_pass_turn");
    Tap(h, button);
    // The turn has already passed when the tap returns, without waiting for an animation.
    EXPECT_TRUE(h.Root()->IsTurn("red"));
    EXPECT_FALSE(ClickerEnabled(button));
    // Step 0 is the one outside the player's steps, in which presses on cards are ignored as well.
    EXPECT_EQ(hud->stepIndex, 0);
    EXPECT_FALSE(hud->IsSelectCard());
    EXPECT_FALSE(card->IsPickUp());
    EXPECT_EQ(CountPlayed("sound_pass_turn"), passSounds + 1);
    // Taps during the opponent's turn reach nothing.
    const int turnsBefore = h.Root()->GetTurnCount();
    // A second pass sent by mistake would end the opponent's turn and move the count.
    Tap(h, button);
    EXPECT_EQ(h.Root()->GetTurnCount(), turnsBefore);
    // The player's next preparation banner enables it again.
    ASSERT_TRUE(h.RunUntil([&] { return h.Root()->IsTurn("blue") && hud->stepIndex == 2; }, 5000));
    EXPECT_TRUE(ClickerEnabled(button));
    EXPECT_FALSE(CUI::GetUIs<CCardBattle_RoundTurn>(CUI::LAYER_SCENE_EFFECT).empty());
}

// The cover and the button must lead to the same state, so the same three things are checked: the
// turn, the disabled button and the step.
TEST_F(HudBattle, TheTurnLinesCoverEndsTheTurnAsTheButtonDoes) {
    ASSERT_NE(hud->roundTurnLine.Get(), nullptr);
    ASSERT_NE(hud->roundTurnLine->coverClicker.Get(), nullptr);
    Tap(h, &hud->roundTurnLine->coverClicker->object());
    EXPECT_TRUE(h.Root()->IsTurn("red"));
    EXPECT_FALSE(ClickerEnabled(&hud->nextTurnButton->object()));
    EXPECT_EQ(hud->stepIndex, 0);
}

TEST_F(HudBattle, AutoShowsTheMaskAndTheComputerPlaysThePlayersTurns) {
    CCardBattle_LittleFuncButtonPanel* panel = hud->littleFuncButtonPanel.Get();
    CCardBattle_Card* card = FirstHandCard(false);
    ASSERT_NE(card, nullptr);
    // Selected beforehand, because switching to auto has to drop the player's selection.
    Tap(h, &card->object());
    ASSERT_TRUE(hud->IsSelectCard());
    Tap(h, &panel->buttonAuto->object());
    EXPECT_TRUE(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(panel->buttonAuto.Get()));
    EXPECT_TRUE(hud->maskPanel->activeSelf());
    EXPECT_TRUE(h.Root()->IsAutoAction("blue"));
    EXPECT_FALSE(hud->IsSelectCard());
    // The choice is also saved with the player, which is what brings auto back in the next battle.
    EXPECT_TRUE(CMain::playerData->IsAutoBattle());
    // The mask takes taps meant for the buttons under it.
    Tap(h, &hud->nextTurnButton->object());
    // The computer ends the player's turn by itself.
    const int turn = h.Root()->GetTurnCount();
    // The count has to rise by at least two, so that more than the end of the current turn is
    // seen.
    ASSERT_TRUE(h.RunUntil([&] { return h.Root()->GetTurnCount() > turn + 1; }, 6000));
    bool blueActed = false;
    // The rising count alone does not tell who ended the turns; the records show that the blue
    // side took an end action.
    for (const auto& r : h.records) blueActed = blueActed || (r.side == "blue" && r.type == "EndAction");
    EXPECT_TRUE(blueActed);
    // Off again: the mask goes and the player plays.
    Tap(h, &panel->buttonAuto->object());
    // Switching off has to undo all three effects: the mask, the engine's auto flag and the saved
    // choice.
    EXPECT_FALSE(hud->maskPanel->activeSelf());
    EXPECT_FALSE(h.Root()->IsAutoAction("blue"));
    EXPECT_FALSE(CMain::playerData->IsAutoBattle());
}

TEST_F(HudBattle, ReturnMidAnimationLeavesTheBattleForTheMainScreen) {
    // Usable only up to the tap on the return button. Afterwards the battle is asked for again
    // through the harness, which then gives null.
    CCardBattleA* root = h.Root();
    Tap(h, &hud->nextTurnButton->object());
    // Wait for an animation of the opponent's turn that holds the director.
    ASSERT_TRUE(h.RunUntil([&] { return root->mainSeqMgr->IsBusy(); }, 3000));
    Tap(h, &hud->returnButton->object());
    h.Frames(3);
    EXPECT_EQ(h.Root(), nullptr);
    EXPECT_EQ(BattleHarness::Field(), nullptr);
    EXPECT_TRUE(HeadlessBoot::OnMainScreen());
    const auto sounds = BattleHarness::SoundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "music_bg2"), sounds.end());
    // Leaving is neither a win nor a loss here, so no reward popup may appear.
    EXPECT_TRUE(BattleHarness::RewardPopups().empty());
}

TEST_F(HudBattle, DebugButtonSevenLeavesTheBattleAndTheOthersDoNothing) {
    // Buttons 0 to 6 are pressed in one go. The battle still being there two frames later covers
    // them all.
    for (int i = 0; i < 7; ++i) hud->DebugOnClickButton(i);
    h.Frames(2);
    ASSERT_NE(h.Root(), nullptr);
    hud->DebugOnClickButton(7);
    h.Frames(2);
    EXPECT_EQ(h.Root(), nullptr);
}

// ---- speed panel: gates, saves and restores ----

struct SpeedCase {
    const char* name;
    int lastStage;  // main-line progress
    int adTimes;
    bool fps;
    const char* tap;  // "auto", "x2" or "x3"
    bool opens;
    const char* tips;  // the refusal tip, or empty
};

// Each case boots its own harness, because the gates read progress and advert counts that are held
// globally.
class SpeedGates : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedGates, ATapOpensOrPopsItsTip) {
    const SpeedCase c = GetParam();
    BattleHarness h;
    ASSERT_TRUE(h.booted());
    // Progress and adverts are set before the battle is entered, so the panel meets them from its
    // first frame.
    CMain::rewardMgr->SetLastGkaIndex(1, c.lastStage);
    CMain::playerData->GetHistoryData().adTimes = c.adTimes;
    ASSERT_NE(h.EnterBattle(1, 1, 3), nullptr);
    h.Frames(2);
    CCardBattle_LittleFuncButtonPanel* panel = h.Hud()->littleFuncButtonPanel.Get();
    ASSERT_NE(panel, nullptr);
    // The main scene may carry the overlay: each case says whether it is there.
    CMain::fps = c.fps ? h.Hud()->object().AddComponent<CFPS>() : nullptr;
    // Anything other than "auto" and "x2" falls through to the triple button, so a mistyped name
    // in a case would test that one.
    platform::Image* button = std::string(c.tap) == "auto"  ? panel->buttonAuto.Get()
                              : std::string(c.tap) == "x2" ? panel->buttonSpeed2.Get()
                                                           : panel->buttonSpeed3.Get();
    Tap(h, &button->object());
    // The global pointer refers to a component on this battle's HUD and would dangle after the
    // battle, so it is cleared right after the tap.
    CMain::fps = nullptr;
    EXPECT_EQ(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(button), c.opens);
    // Auto leaves the rate at 1 even when it opens, so the speed is checked in every case.
    const float rate = std::string(c.tap) == "x2" ? 2.0f : std::string(c.tap) == "x3" ? 3.0f : 1.0f;
    EXPECT_FLOAT_EQ(CAniTime::speedRate, c.opens ? rate : 1.0f);
    // Open cases carry a tip text too: it is the one that must not have been shown.
    if (c.opens) {
        EXPECT_TRUE(std::find(h.tips.begin(), h.tips.end(), c.tips) == h.tips.end());
    } else {
        EXPECT_NE(std::find(h.tips.begin(), h.tips.end(), c.tips), h.tips.end());
    }
    const int savedSpeed = CMain::playerData->GetBattleSpeedSelectIndex();
    if (std::string(c.tap) == "auto") {
        EXPECT_EQ(CMain::playerData->IsAutoBattle(), c.opens);
        EXPECT_EQ(h.Root()->IsAutoAction("blue"), c.opens);
    } else {
        // Saved choices are 0 for normal, 1 for double and 2 for triple speed. A refused tap
        // leaves 0.
        EXPECT_EQ(savedSpeed, c.opens ? (rate == 2.0f ? 1 : 2) : 0);
    }
}

// The triple gate needs both conditions: 100 adverts do not help at progress 0, and at progress 24
// it is shut with 29 adverts and open with 30. The overlay opens it with neither. Progress 9999
// lies past the last stage and shuts auto and double.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedGates,
    ::testing::Values(
        SpeedCase{"AutoOpenInChapterOne", 0, 0, false, "auto", true,
                  CCardBattle_LittleFuncButtonPanel::kAutoClosedTips},
        SpeedCase{"AutoClosedPastTheLastStage", 9999, 0, false, "auto", false,
                  CCardBattle_LittleFuncButtonPanel::kAutoClosedTips},
        SpeedCase{"AutoOpensWithTheOverlay", 9999, 0, true, "auto", true,
                  CCardBattle_LittleFuncButtonPanel::kAutoClosedTips},
        SpeedCase{"DoubleOpenInChapterOne", 0, 0, false, "x2", true,
                  CCardBattle_LittleFuncButtonPanel::kSpeed2ClosedTips},
        SpeedCase{"DoubleClosedPastTheLastStage", 9999, 0, false, "x2", false,
                  CCardBattle_LittleFuncButtonPanel::kSpeed2ClosedTips},
        SpeedCase{"TripleClosedInChapterOne", 0, 100, false, "x3", false,
                  CCardBattle_LittleFuncButtonPanel::kSpeed3ClosedTips},
        SpeedCase{"TripleClosedWithFewAdverts", 24, 29, false, "x3", false,
                  CCardBattle_LittleFuncButtonPanel::kSpeed3ClosedTips},
        SpeedCase{"TripleOpenInChapterThreeWithThirtyAdverts", 24, 30, false, "x3", true,
                  CCardBattle_LittleFuncButtonPanel::kSpeed3ClosedTips},
        SpeedCase{"TripleOpensWithTheOverlay", 0, 0, true, "x3", true,
                  CCardBattle_LittleFuncButtonPanel::kSpeed3ClosedTips}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedPanel, DoubleAndTripleExcludeEachOtherAndASecondTapSwitchesOff) {
    BattleHarness h;
    ASSERT_TRUE(h.booted());
    // Progress 24 with 30 adverts opens the triple gate, so neither tap is refused and the test
    // sees just the interplay of the buttons.
    CMain::rewardMgr->SetLastGkaIndex(1, 24);
    CMain::playerData->GetHistoryData().adTimes = 30;
    ASSERT_NE(h.EnterBattle(1, 1, 3), nullptr);
    h.Frames(2);
    CCardBattle_LittleFuncButtonPanel* p = h.Hud()->littleFuncButtonPanel.Get();
    ASSERT_NE(p, nullptr);
    Tap(h, &p->buttonSpeed3->object());
    // Double is tapped while triple is on. Triple must lose its focus without a tap of its own.
    Tap(h, &p->buttonSpeed2->object());
    EXPECT_TRUE(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(p->buttonSpeed2.Get()));
    EXPECT_FALSE(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(p->buttonSpeed3.Get()));
    EXPECT_FLOAT_EQ(CAniTime::speedRate, 2.0f);
    EXPECT_EQ(CMain::playerData->GetBattleSpeedSelectIndex(), 1);
    // The same button again switches off: the rate returns to 1 and the saved choice to 0.
    Tap(h, &p->buttonSpeed2->object());
    EXPECT_FALSE(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(p->buttonSpeed2.Get()));
    EXPECT_FALSE(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(p->buttonSpeed3.Get()));
    EXPECT_FLOAT_EQ(CAniTime::speedRate, 1.0f);
    EXPECT_EQ(CMain::playerData->GetBattleSpeedSelectIndex(), 0);
    // Switching a focused button on again makes no second ring and no second call.
    int calls = 0;
    // Replaces the battle's own callback, so the calls can be counted and auto is not really
    // started.
    p->cbAuto = [&](std::any) { ++calls; };
    p->SetButtonFocus(p->buttonAuto.Get(), true);
    p->SetButtonFocus(p->buttonAuto.Get(), true);
    EXPECT_EQ(calls, 1);
    // The ring is a child named "focus"; two of them would show that the second call had built
    // another.
    int rings = 0;
    for (std::size_t i = 0; i < p->buttonAuto->object().childCount(); ++i)
        rings += p->buttonAuto->object().child(i)->name() == "focus";
    EXPECT_EQ(rings, 1);
}

// The choices saved before the battle and the rate they must produce.
struct RestoreCase {
    const char* name;
    int speedChoice;
    bool autoChoice;
    float rate;
};

class SpeedRestore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(SpeedRestore, TheSavedChoicesReachTheNextBattleWithoutAGate) {
    const RestoreCase c = GetParam();
    BattleHarness h;
    ASSERT_TRUE(h.booted());
    // Past the last stage every gate is shut: a restore does not ask them.
    CMain::rewardMgr->SetLastGkaIndex(1, 9999);
    CMain::fps = nullptr;
    // Saved before the battle is entered, because the panel applies the choices while the battle
    // starts.
    CMain::playerData->SetBattleSpeedSelectIndex(c.speedChoice);
    CMain::playerData->SetAutoBattle(c.autoChoice);
    // Starts from 1, so that a rate of 2 or 3 can come only from the restore and not from an
    // earlier test.
    CAniTime::speedRate = 1.0f;
    ASSERT_NE(h.EnterBattle(1, 1, 3), nullptr);
    h.Frames(2);
    CCardBattle_LittleFuncButtonPanel* p = h.Hud()->littleFuncButtonPanel.Get();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(CAniTime::speedRate, c.rate);
    EXPECT_EQ(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(p->buttonSpeed2.Get()),
              c.speedChoice == 1);
    EXPECT_EQ(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(p->buttonSpeed3.Get()),
              c.speedChoice == 2);
    // A restored auto reaches the battle, and the button and mask show it.
    EXPECT_EQ(CCardBattle_LittleFuncButtonPanel::IsButtonFocus(p->buttonAuto.Get()),
              c.autoChoice);
    // Engine, button and mask are checked separately: showing the focus without passing auto on
    // would leave the player behind a mask with nobody playing.
    EXPECT_EQ(h.Root()->IsAutoAction("blue"), c.autoChoice);
    EXPECT_EQ(h.Hud()->maskPanel->activeSelf(), c.autoChoice);
    // A restore that did ask the gates would be refused at this progress and leave a tip.
    EXPECT_TRUE(h.tips.empty());
}

// The middle case restores speed and auto together, so one must not overwrite the other.
INSTANTIATE_TEST_SUITE_P(Cases, SpeedRestore,
                         ::testing::Values(RestoreCase{"Normal", 0, false, 1.0f},
                                           RestoreCase{"DoubleWithAuto", 1, true, 2.0f},
                                           RestoreCase{"Triple", 2, false, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- order buttons over a hand-built board ----

class HudBoard : public BoardTest {
protected:
    CCardBattle2D* Hud() const { return root->pCardBattle2D.Get(); }
    CCardBattle_OrderPanelButton* HeroButton(int i) const {
        return Hud()->orderPanel->Button(i);
    }
    // A null button counts as not clickable, so tests that expect false check the button first.
    static bool Clickable(const CCardBattle_OrderPanelButton* b) {
        return ClickerEnabled(b ? &b->object() : nullptr);
    }
    // A missing button or tip label gives "?" and so cannot pass for an empty tip.
    static std::string Tips(const CCardBattle_OrderPanelButton* b) {
        return b && b->textTips ? b->textTips->text : std::string("?");
    }
    // A hand widget for a logic card of the player's side, in the player's hand.
    CCardBattle_Card* HandWidget(const char* did) {
        // The card is dealt into the engine's hand first and the widget is made from it. Both
        // share one id, which the engine needs when it is asked whether the card can be used.
        auto card = battle_test::DealToHand(*field, *field->blueBattleMaster, did);
        auto data = FakeCardData::From(card);
        data->side = "blue";
        CCardBattle_Card* w = Hud()->CreateCardObj(data);
        if (w) w->object().SetParent(&Hud()->handCardPanel[0]->transform().object(), false);
        h.Frame();
        return w;
    }
};

// Level and energy shape what the hero can do; enemy decides whether there is anything to hit.
struct HeroOrderCase {
    const char* name;
    const char* did;
    int level;
    int energy;
    bool enemy;
};

class HeroOrder : public HudBoard, public ::testing::WithParamInterface<HeroOrderCase> {};

TEST_P(HeroOrder, ButtonsFollowTheSkillsAndTheEnginesAnswer) {
    const HeroOrderCase c = GetParam();
    battle_test::MakeSides(*field, CCardBattle::BATTLE_TYPE_SPEED,
                           {.hp = 20, .maxEnergy = 9, .energy = c.energy});
    battle_test::StartBlueAction(*field);
    CCardBattleHeroData* hero = Place("b1", c.did);
    // Set before the refresh and before the skill list is read, so that the buttons and the
    // expectations see the same hero.
    hero->level = c.level;
    if (c.enemy) Place("r1", "1901");
    Spawn();
    board->SetSelectHeroId(hero->cardId);
    Hud()->RefreshHeroOrderButtons();
    h.Frames(2);
    EXPECT_TRUE(Hud()->orderPanel->IsShow());
    // The expected labels come from the hero itself, so the loop handles none, one or two skills
    // without separate cases.
    const std::vector<std::string> skills = hero->GetSkillNameList();
    // Starts at 1 because button 0 is the move. Button b shows skill b - 1, so button 2 shows
    // skill 1.
    for (int b = 1; b <= 2; ++b) {
        CCardBattle_OrderPanelButton* button = HeroButton(b);
        ASSERT_NE(button, nullptr);
        const int k = b - 1;
        if (k < static_cast<int>(skills.size())) {
            EXPECT_EQ(button->buttonText->text(), CUtil::ReplaceSkillName(skills[k])) << b;
            // Code 0 means allowed. Any other code disables the button, stops its blinking and
            // supplies the text of the tip.
            const int code = root->IsHeroCanAttack("blue", hero->cardId, skills[k]);
            EXPECT_EQ(Clickable(button), code == 0) << b;
            EXPECT_EQ(button->IsBlinking(), code == 0) << b;
            EXPECT_EQ(Tips(button), code == 0 ? "" : CCardErrorCode::GetErrorMsg(code)) << b;
        } else {
            // A slot without a skill shows its default name and an empty tip: there is no refusal
            // to explain, as nothing was asked.
            EXPECT_EQ(button->buttonText->text(), CCardBattle2D::defaultSkillName[k]) << b;
            EXPECT_FALSE(Clickable(button)) << b;
            EXPECT_FALSE(button->IsBlinking()) << b;
            EXPECT_EQ(Tips(button), "") << b;
        }
    }
    // Without a target the first skill is refused with a reason; with one it is not.
    if (!skills.empty()) {
        // Guards the cases themselves: the target must be what makes the difference, otherwise the
        // loop above would compare the same answer twice.
        EXPECT_EQ(root->IsHeroCanAttack("blue", hero->cardId, skills[0]) == 0, c.enemy);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroOrder,
    ::testing::Values(HeroOrderCase{"OneSkillUsable", "2901", 1, 9, true},
                      HeroOrderCase{"OneSkillWithoutTarget", "2901", 1, 9, false},
                      HeroOrderCase{"TwoSkillsUsable", "2903", 1, 9, true},
                      HeroOrderCase{"TwoSkillsWithoutTarget", "2903", 1, 9, false},
                      HeroOrderCase{"NoSkill", "2901", 4, 9, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudBoard, NoSelectedOrNoIdleHeroHidesTheHeroPanel) {
    battle_test::StartBlueAction(*field);
    // A hero in the Finish state has no orders left, though it can still be selected.
    CCardBattleHeroData* hero = Place("b1", "2901", CCardBattleDefine::Finish);
    Spawn();
    board->SetSelectHeroId(hero->cardId);
    // A marker text that shows whether the refresh wrote to the tip line or left it alone.
    Hud()->SetTips("x");
    Hud()->RefreshHeroOrderButtons();
    EXPECT_FALSE(Hud()->orderPanel->IsShow());
    EXPECT_EQ(Hud()->tipsText->text, "x");  // a busy hero keeps the tip line
    // Without a selection the panel hides as before, but this time the tip line is cleared.
    board->SetSelectHeroId("");
    Hud()->RefreshHeroOrderButtons();
    EXPECT_FALSE(Hud()->orderPanel->IsShow());
    EXPECT_EQ(Hud()->tipsText->text, "");
}

TEST_F(HudBoard, TheFocusedHeroButtonNamesTheSkillIndex) {
    battle_test::StartBlueAction(*field);
    CCardBattleHeroData* hero = Place("b1", "2903");
    Place("r1", "1901");
    Spawn();
    board->SetSelectHeroId(hero->cardId);
    Hud()->RefreshHeroOrderButtons();
    // Pairs of focused button and skill index. No focus and the move button both give -1 for the
    // skill; the attack gives 0 and the skill button 1.
    const int expected[][2] = {{-1, -1}, {0, -1}, {1, 0}, {2, 1}};
    for (const auto& e : expected) {
        Hud()->orderPanel->FocusButton(e[0]);
        EXPECT_EQ(Hud()->GetOrderIndex(), e[0]);
        EXPECT_EQ(Hud()->GetOrderSkillIndex(), e[1]);
    }
}

// shown tells whether the panel appears at all, usable whether its button can be pressed.
struct CardOrderCase {
    const char* name;
    const char* did;
    int energy;
    bool shown;
    bool usable;
};

class CardOrder : public HudBoard, public ::testing::WithParamInterface<CardOrderCase> {};

TEST_P(CardOrder, TheUseButtonFollowsTheSelectedCard) {
    const CardOrderCase c = GetParam();
    battle_test::MakeSides(*field, CCardBattle::BATTLE_TYPE_SPEED,
                           {.hp = 20, .maxEnergy = 9, .energy = c.energy});
    battle_test::StartBlueAction(*field);
    // One hero on each side, so that a card can find a target whichever side it aims at.
    Place("b1", "1001");
    Place("r1", "1901");
    Spawn();
    CCardBattle_Card* w = HandWidget(c.did);
    ASSERT_NE(w, nullptr);
    Hud()->SetSelectCardId(w->pCardData->cardId);
    EXPECT_TRUE(w->IsPickUp());
    // The refresh again over a tip line the board wrote.
    Hud()->SetTips("x");
    Hud()->RefreshCardOrderButtons();
    EXPECT_EQ(Hud()->cardOrderPanel->IsShow(), c.shown);
    if (!c.shown) {
        // A hero card has no use button, so the panel stays hidden, the tip line is cleared and
        // the remaining checks do not apply.
        EXPECT_EQ(Hud()->tipsText->text, "");
        return;
    }
    CCardBattle_OrderPanelButton* use = Hud()->cardOrderPanel->Button(0);
    ASSERT_NE(use, nullptr);
    const int code = root->IsCardCanUse("blue", w->pCardData->cardId);
    // Checks that the engine agrees with the table, so the button checks below cannot pass on a
    // case that was set up wrongly.
    EXPECT_EQ(code == 0, c.usable);
    EXPECT_EQ(Clickable(use), c.usable);
    EXPECT_EQ(use->IsBlinking(), c.usable);
    EXPECT_EQ(Tips(use), c.usable ? "" : CCardErrorCode::GetErrorMsg(code));
    // A refused card clears the tip line; a usable one leaves it.
    EXPECT_EQ(Hud()->tipsText->text, c.usable ? "x" : "");
    ASSERT_NE(use->energyText.Get(), nullptr);
    // The cost is shown for a refused card too, which tells the player how much energy is needed.
    EXPECT_EQ(use->energyText->text(),
              std::to_string(w->pCardData->pLogicCardData->GetSkillCost()));
    // Deselecting lowers the card and hides the panel.
    Hud()->SetSelectCardId("");
    EXPECT_FALSE(w->IsPickUp());
    EXPECT_FALSE(Hud()->cardOrderPanel->IsShow());
}

// The three outcomes: a hero card without a panel, a usable magic card, and a magic card whose
// panel appears with a disabled button because the energy is 0.
INSTANTIATE_TEST_SUITE_P(Cases, CardOrder,
                         ::testing::Values(CardOrderCase{"HeroCard", "1001", 9, false, false},
                                           CardOrderCase{"UsableMagic", "3002", 9, true, true},
                                           CardOrderCase{"MagicWithoutEnergy", "3001", 0, true,
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudBoard, TheSwitchButtonMovesAHeroWithExactlyOneFreeCell) {
    battle_test::StartBlueAction(*field);
    CCardBattleHeroData* hero = Place("b1", "1001");
    Place("r1", "1901");
    Spawn();
    // No selection: nothing is sent.
    Hud()->OnSwitchButton();
    EXPECT_EQ(CountSends(h, "SwitchHero"), 0);
    board->SetSelectHeroId(hero->cardId);
    // The engine's own list gives the expected target. The button acts on its own only when a
    // single cell is free, so the test insists on exactly one.
    const auto grids = root->GetCanSwitchGrids(hero->cardId);
    ASSERT_EQ(grids.size(), 1u);
    Hud()->OnSwitchButton();
    ASSERT_EQ(CountSends(h, "SwitchHero"), 1);
    const auto oper = h.sends.back().record->GetValue<FakeSwitchHeroOper>();
    ASSERT_NE(oper, nullptr);
    ASSERT_NE(oper->pos1, nullptr);
    ASSERT_NE(oper->pos2, nullptr);
    // The first position is the hero's own cell, b1, and the second is the free one. Swapped, the
    // order would start from an empty cell.
    EXPECT_EQ(oper->pos1->index, 1);
    EXPECT_EQ(oper->pos2->index, grids[0]->index);
}

TEST_F(HudBoard, FiveHandSlotsLieAtTenthsOfTheHandsWidth) {
    CCardBattle2D* hud = Hud();
    platform::Transform* hand = &hud->handCardPanel[0]->transform();
    auto* rect = hud->handCardPanel[0]->GetComponent<platform::RectTransform>();
    ASSERT_NE(rect, nullptr);
    CCardBattle_Card* w = HandWidget("1001");
    ASSERT_NE(w, nullptr);
    // The hand's width is in canvas units while the positions are in world units, so the canvas
    // scale converts between them.
    const float scale = CUI::canvas->transform().lossyScale().x;
    const float tenth = rect->rect().width / 10.0f * scale;
    // Five slots of a fifth each have their centres at 1, 3, 5, 7 and 9 tenths of the width. Seen
    // from the middle of the hand that is -4, -2, 0, 2 and 4 tenths.
    const int offsets[] = {-4, -2, 0, 2, 4};
    for (int i = 0; i < 5; ++i) {
        glm::vec3 pos, s;
        hud->CalcCardWorldPosition2(0, hand, w, i, pos, s);
        EXPECT_NEAR(pos.x, hand->position().x + tenth * offsets[i], 1e-3) << i;
        EXPECT_NEAR(pos.y, hand->position().y, 1e-3) << i;
        // The card is scaled to the height of the hand, with 220 as full size: a hand 110 high
        // gives 0.5.
        EXPECT_NEAR(s.x, rect->rect().height / 220.0f, 1e-4);
        // The opponent's cards all lie on its hand's place.
        hud->CalcCardWorldPosition2(1, hand, w, i, pos, s);
        EXPECT_NEAR(pos.x, hand->position().x, 1e-3) << i;
    }
    // Across the whole screen: 20 + (width - 40) / 10 x {1, 3, 5, 7, 9}.
    const float w720 = (720.0f - 40.0f) / 10.0f;
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(hud->CalcCardWorldPosition({0, 77, 5}, 0, i).x, 20 + w720 * (2 * i + 1), 1e-3);
    // The height is taken from the given position, while its depth of 5 is dropped to 0.
    EXPECT_FLOAT_EQ(hud->CalcCardWorldPosition({0, 77, 5}, 0, 0).y, 77.0f);
    EXPECT_FLOAT_EQ(hud->CalcCardWorldPosition({0, 77, 5}, 0, 0).z, 0.0f);
}

TEST_F(HudBoard, ASummonersMagicCardIsSentOnceByTheUseButton) {
    battle_test::StartBlueAction(*field);
    Place("b1", "1001");
    Place("r1", "1901");
    Spawn();
    // The first sample card the engine treats as the summoner's own magic card.
    CCardBattle_Card* w = nullptr;
    // Every card tried is really dealt, so those passed over stay in the hand next to the one that
    // is chosen.
    for (const char* did : {"3010", "3011", "3012", "3015", "3017", "3020", "3022", "3023"}) {
        CCardBattle_Card* c = HandWidget(did);
        if (c && c->pCardData->pLogicCardData->IsMasterSkillCard()) {
            w = c;
            break;
        }
    }
    ASSERT_NE(w, nullptr);
    Hud()->SetSelectCardId(w->pCardData->cardId);
    ASSERT_TRUE(Hud()->cardOrderPanel->IsShow());
    CCardBattle_OrderPanelButton* use = Hud()->cardOrderPanel->Button(0);
    ASSERT_TRUE(Clickable(use));
    h.Frames(30);  // the panel's show
    Tap(h, &use->object());
    EXPECT_EQ(CountSends(h, "CardDoAttack"), 1);
    EXPECT_FALSE(Hud()->IsSelectCard());
    h.Frames(3);
    // A few more frames make sure that the same tap does not send the order a second time.
    EXPECT_EQ(CountSends(h, "CardDoAttack"), 1);
}

// ---- the super card's question ----

struct SummonCase {
    const char* name;
    bool yes;
};

// Runs the same question with both answers, so any difference in what is sent comes from the
// button alone.
class SummonQuestion : public HudBoard, public ::testing::WithParamInterface<SummonCase> {};

TEST_P(SummonQuestion, OnlyYesSendsOneConfirmedSummon) {
    battle_test::StartBlueAction(*field);
    CCardBattleHeroData* hero = Place("b1", "1001");
    Spawn();
    CCardBattle_Card* super = HandWidget("5001");
    ASSERT_NE(super, nullptr);
    // An engine record built by hand. It names the hero on the board and the super card in the
    // hand, which the HUD looks up by their ids.
    auto record = std::make_shared<FakeActionData>();
    record->side = "blue";
    record->type = "HeroSummon";
    auto oper = std::make_shared<FakeHeroSummonOper>();
    oper->side = "blue";
    oper->heroId = hero->cardId;
    oper->supperCardId = super->pCardData->cardId;
    oper->isConfirm = true;
    record->value = oper;
    // The HUD reads the action from here, so it is set just for the call and cleared right after;
    // nothing else should take it for a running action.
    root->logicActionDoing = record;
    Hud()->DoAniHeroSummon();
    root->logicActionDoing = nullptr;
    // The card stays lifted while the question is open, to show which one is meant.
    EXPECT_TRUE(super->IsPickUp());
    h.Frames(2);
    auto dialogs = CUI::GetUIs<CCardConfirmDialog>(CUI::LAYER_MSG_BOX);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0]->textMsg->text.find("要使用超级卡吗?"), std::string::npos);
    EXPECT_NE(dialogs[0]->textMsg->text.find("<sprite=4>"), std::string::npos);
    // The constants serve as indexes into the dialog's button list.
    const int button = GetParam().yes ? CCardConfirmDialog::BTN_OK : CCardConfirmDialog::BTN_CANCEL;
    Tap(h, dialogs[0]->buttons[button].Get());
    h.Frames(2);
    EXPECT_TRUE(CUI::GetUIs<CCardConfirmDialog>(CUI::LAYER_MSG_BOX).empty());
    // Counts only confirmed summons of this hero; a send of another type or without a summon value
    // is passed over.
    int confirmed = 0;
    for (const auto& s : h.sends)
        if (s.record->type == "HeroSummon")
            if (auto v = s.record->GetValue<FakeHeroSummonOper>(); v && v->isConfirm &&
                                                                   v->heroId == hero->cardId)
                ++confirmed;
    EXPECT_EQ(confirmed, GetParam().yes ? 1 : 0);
    // Both answers put the card down again, including the one that sends nothing.
    EXPECT_FALSE(super->IsPickUp());
}

INSTANTIATE_TEST_SUITE_P(Answers, SummonQuestion,
                         ::testing::Values(SummonCase{"Yes", true}, SummonCase{"No", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
