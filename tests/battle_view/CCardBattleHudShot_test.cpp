// The battle HUD drawn off-screen over the board: the opening with the dealt hand, a hit
// with its number, the super card's question and the result over the main screen.
// Saved as hud_opening.png, hud_hit.png, hud_question.png and hud_result.png in the
// working folder, and probed.
#include <gtest/gtest.h>

#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_Hero.h"
#include "battle_view/CCardBattle_HpBar.h"
#include "battle_view/CCardBattle_LittleFuncButtonPanel.h"
#include "battle_view/CCardBattle_MasterPanel.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderMaterial.h"
#include "platform/ui/Image.h"
#include "tests/battle_view/BattleHarness.h"
#include "tests/battle_view/BoardShot.h"
#include "tests/battle_view/HudTaps.h"
#include "tests/ui/WidgetGalleryTest.h"
#include "ui/CConfirmDialog.h"

namespace {

using battle_view_test::BattleHarness;
using gallery::CountNear;
using gallery::Rgb;

glm::vec2 At(const platform::Object* o) {
    return glm::vec2(o->transform().position());
}

class HudShot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.booted());
        platform::RegisterRenderShaders();
        ASSERT_NE(h.EnterBattle(1, 1, 5), nullptr);
        ASSERT_TRUE(h.RunUntil(
            [&] {
                return h.DirectorIdle() && h.Root()->IsTurn("blue") && h.Hud()->stepIndex == 1;
            },
            3000));
        hud = h.Hud();
    }
    std::unique_ptr<platform::Texture> Draw(const std::string& file) {
        std::string error;
        auto frame = battle_view_test::DrawFrame(&error);
        if (!frame) {
            skip = error;
            return nullptr;
        }
        platform::WritePng(file, *frame);
        return frame;
    }
    BattleHarness h;
    CCardBattle2D* hud = nullptr;
    std::string skip;
};

TEST_F(HudShot, TheOpeningShowsTheHandTheSummonersAndTheButtons) {
    auto frame = Draw("hud_opening.png");
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip;
    // The dealt cards' green portrait frames in the player's hand.
    const auto cards = hud->HandCards(0);
    ASSERT_FALSE(cards.empty());
    for (CCardBattle_Card* c : cards) {
        ASSERT_NE(c->cardImage.Get(), nullptr);
        EXPECT_GE(CountNear(*frame, At(&c->cardImage->object()), {20, 20}, Rgb(0x4E8E4E), 60), 100)
            << c->pCardData->cardId;
    }
    // The orange next-turn button and the green summoner bars at both ends.
    EXPECT_GE(CountNear(*frame, At(&hud->nextTurnButton->object()), {50, 20}, Rgb(0xC08030), 40),
              400);
    for (int s = 0; s < 2; ++s) {
        CCardBattle_MasterPanel* panel = hud->masterPanel[s].Get();
        ASSERT_NE(panel->hpBar.Get(), nullptr);
        EXPECT_GE(CountNear(*frame, At(&panel->hpBar->object()), {60, 8}, Rgb(0x5CC85C), 60), 200)
            << s;
    }
    // The three round function buttons on the left, switched off (gray).
    CCardBattle_LittleFuncButtonPanel* p = hud->littleFuncButtonPanel.Get();
    EXPECT_GE(CountNear(*frame, At(&p->buttonAuto->object()), {25, 25}, Rgb(0x4A4A4A), 30), 200);
}

TEST_F(HudShot, AHitShowsItsNumberOverTheHero) {
    // Blue places its first hero card, then its hit text rises over it.
    CCardBattleA* root = h.Root();
    std::string card;
    int cell = 0;
    for (const auto& c : root->GetCardList("blue"))
        for (const auto& p : root->GetCanPlaceGrids(c->cardId))
            if (card.empty() && p && p->side == "blue" && !root->Field()->FindHero("blue", p->index)) {
                card = c->cardId;
                cell = p->index;
            }
    ASSERT_FALSE(card.empty());
    ASSERT_TRUE(root->SendActionPlaceCard(card, "blue", cell));
    ASSERT_TRUE(h.RunUntil([&] { return h.DirectorIdle() && root->pCardBattle3D->GetHero("blue", card); },
                           600));
    h.Frames(10);
    auto tips = std::make_shared<FakeSkillTipsData>();
    tips->side = "blue";
    tips->heroId = card;
    tips->posId = cell;
    tips->tips = "128";
    tips->tipsType = 3;
    hud->ShowSkillTips(tips);
    h.Frames(6);
    auto frame = Draw("hud_hit.png");
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip;
    // The white digits of the number drifting away from the hero.
    platform::Object* texts = &CBattleTextMgr::GetBattleTextMgr()->object();
    ASSERT_GT(texts->childCount(), 0u);
    EXPECT_GE(CountNear(*frame, At(texts->child(0)), {60, 30}, {255, 255, 255, 255}, 30), 40);
}

TEST_F(HudShot, TheSuperCardQuestionCoversTheBoard) {
    CCardBattleA* root = h.Root();
    auto record = std::make_shared<FakeActionData>();
    record->side = "blue";
    record->type = "HeroSummon";
    auto oper = std::make_shared<FakeHeroSummonOper>();
    oper->side = "blue";
    oper->heroId = "x";
    oper->supperCardId = hud->HandCards(0).front()->pCardData->cardId;
    oper->isConfirm = true;
    record->value = oper;
    root->logicActionDoing = record;
    hud->DoAniHeroSummon();
    root->logicActionDoing = nullptr;
    h.Frames(30);
    auto dialogs = CUI::GetUIs<CCardConfirmDialog>(CUI::LAYER_MSG_BOX);
    ASSERT_EQ(dialogs.size(), 1u);
    auto frame = Draw("hud_question.png");
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip;
    // The message's light text on the dialog box.
    EXPECT_GE(CountNear(*frame, At(&dialogs[0]->textMsg->object()), {120, 30}, Rgb(0xFFF4D8), 50),
              80);
}

TEST_F(HudShot, TheResultOpensTheRewardOverTheMainScreen) {
    CCardBattle_LittleFuncButtonPanel* p = hud->littleFuncButtonPanel.Get();
    battle_view_test::Tap(h, &p->buttonAuto->object());
    ASSERT_TRUE(h.RunUntil([] { return !BattleHarness::RewardPopups().empty(); }, 60000));
    h.Frames(40);
    auto popups = BattleHarness::RewardPopups();
    ASSERT_EQ(popups.size(), 1u);
    auto frame = Draw("hud_result.png");
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip;
    // The victory or defeat title, whichever the battle ended with.
    const bool won = popups[0]->winLoseValue == 1;
    platform::Image* title = won ? popups[0]->winImage.Get() : popups[0]->loseImage.Get();
    ASSERT_NE(title, nullptr);
    EXPECT_GE(CountNear(*frame, At(&title->object()), {100, 30}, Rgb(won ? 0xD89A20 : 0x5A5470), 50),
              1000);
}

}  // namespace
