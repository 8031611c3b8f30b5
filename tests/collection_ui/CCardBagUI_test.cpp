// The bag played from the hub's bottom bar through its template: the order of cards and
// gems, decomposing cards by slider (with the second question for deck copies), the
// faulty-data gems, the batch through the "more" menu, the counters, the disk and the
// close that hands every icon back.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "collection_ui/CCardBagUI.h"
#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_SkillCardDetail.h"
#include "collection_ui/CCardStarDetail.h"
#include "hub_ui/CCardHubBars.h"
#include "hub_ui/CCardRewardUI.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "player/CCardGroup.h"
#include "player/CUtilHub.h"
#include "tests/collection_ui/CollectScreenDriver.h"
#include "ui/CCardItemIcon.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CPopupTips.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;

// Writes an icon as one comparable string. A card gives design id, runtime id and count, as in
// "1001/1 x1"; a gem has an empty runtime id, so the slash goes too, as in "10039 x2".
std::string Key(const CCardItemIcon* icon) {
    const std::string rt = icon->sid.runtimeId.empty() ? "" : "/" + icon->sid.runtimeId;
    return icon->sid.designId + rt + " x" + std::to_string(CCardBagUI::GetIconItemCount(icon));
}

std::string CountText(const CCardItemIcon* icon) {
    const platform::RectTransform* layer = icon->layerBottomRightText.Get();
    if (!layer) return "<none>";
    auto texts = layer->object().GetComponentsInChildren<DefaultShadowText>();
    return texts.empty() ? "<none>" : texts.back()->text();
}

// Each test opens the bag from the hub and acts by taps. The helpers read icons afresh from the
// list, because a decomposition can remove an icon and leave an earlier pointer useless.
class BagTest : public CollectScreenTest {
protected:
    static constexpr const char* kButton = "CCardBottomBarUI/Bag";

    // Cards of every kind and level, and gems with and without the faulty-data mark.
    void PrepareCollection() {
        // These come on top of what the player already has: the 1003 and 2003 cards in the
        // expected lists aren't added here. For cards the numbers are level and then count, so
        // 1001 is present at two levels.
        Prepare([](CPlayerData& p) {
            p.AddCard("1001", 0, 3);
            p.AddCard("1001", 1, 1);
            p.AddCard("2001", 0, 1);
            p.AddCard("3001", 0, 2);
            p.AddCardStar("10039", 2);
            p.AddCardStar("10001", 1);
        });
    }
    CCardBagUI* Open() { return OpenFromHub<CCardBagUI>(kButton); }
    static std::vector<std::string> Keys(CCardBagUI* ui) {
        std::vector<std::string> out;
        for (auto* i : ListItems<CCardItemIcon>(ui)) out.push_back(Key(i));
        return out;
    }
    // Needs both ids, because 1001 appears at level 0 and at level 1 as separate icons. A null
    // result is also how the tests see that an icon was removed.
    static CCardItemIcon* Icon(CCardBagUI* ui, const std::string& did, const std::string& rt) {
        for (auto* i : ListItems<CCardItemIcon>(ui))
            if (i->sid.designId == did && i->sid.runtimeId == rt) return i;
        return nullptr;
    }
    static void TapIcon(CCardItemIcon* icon) {
        // A failed assertion leaves just this helper, and the calling test goes on. Callers
        // therefore assert on the pop-up that the tap should have opened.
        ASSERT_NE(icon, nullptr);
        ScreenDriver::Tap(icon->object());
        ScreenDriver::Frames(2);
    }
    static CCardConfirmDialog* Dialog() {
        // Searches from the newest back and skips dialogs about to be destroyed. A confirmed
        // question can still be in the layer when the next one opens, and the tests want the later
        // one.
        auto all = CUI::GetUIs<CCardConfirmDialog>(CUI::LAYER_MSG_BOX);
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!(*it)->object().IsDestroyPending()) return *it;
        return nullptr;
    }
    // The button is one of the dialog's BTN_ values, used as an index. Passing Dialog() straight
    // in is fine when none is open, as null is reported here.
    static void Click(CCardConfirmDialog* d, int button) {
        ASSERT_NE(d, nullptr);
        ScreenDriver::Tap(*d->buttons[static_cast<std::size_t>(button)].Get());
        ScreenDriver::Frames(2);
    }
};

TEST_F(BagTest, CardsComeFirstByLevelKindGradeAndIdThenGemsOnceTheirSystemIsOpen) {
    // Before the star gems open, only cards.
    {
        CPlayerData* p = CPlayerData::GetInstance();
        p->AddCardStar("10001", 1);
        CCardBagUI* ui = Open();
        ASSERT_NE(ui, nullptr);
        // Guards the loop below: were the system already open, a listed gem would be correct.
        ASSERT_FALSE(p->IsSystemOpen(CCardBagUI::kStarSystem));
        for (const std::string& k : Keys(ui)) EXPECT_EQ(k.find("10001"), std::string::npos) << k;
        // The first bag has to be gone before the second is opened, so that the later checks don't
        // read the old list.
        ASSERT_TRUE(CloseAndWait(ui, "Back"));
    }
    PrepareCollection();
    CCardBagUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Level outranks the rest, so the upgraded 1001 leads. Within one grade the higher id comes
    // first (2001 before 1001), and the magic card 3001 ends the cards. Gem 10001 counts 2 because
    // one was added before PrepareCollection and one by it.
    EXPECT_EQ(Keys(ui), (std::vector<std::string>{"1001/1 x1", "2003/0 x2", "1003/0 x2",
                                                  "2001/0 x1", "1001/0 x3", "3001/0 x2",
                                                  "10039 x2", "10001 x2"}));
    EXPECT_EQ(CountText(Icon(ui, "1001", "0")), "3");
    EXPECT_EQ(ui->cardTopTitleUI->textTitle->text(), "背包");
}

// Covers three cases in one sitting: some copies, which lowers the count; every copy, which
// removes the icon; and copies in the deck, which adds a question. A reboot then shows that the
// results were saved.
TEST_F(BagTest, DecomposingCardsBySliderCreditsTheGainsAndLowersOrRemovesTheIcon) {
    PrepareCollection();
    CCardBagUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    CPlayerData* p = CPlayerData::GetInstance();
    // Gains are checked as differences from these, so the player's starting amounts don't matter.
    const int gold = p->GetGold(), vit = p->GetVitStone(), soul = p->GetSoulStone();
    int rewards = RewardRequests();

    TapIcon(Icon(ui, "1001", "0"));
    auto* hero = CUI::GetUI<CCardCollect_CardDetail2>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->buttons[0]->activeSelf());
    ASSERT_TRUE(hero->buttons[1]->activeSelf());
    ScreenDriver::Tap(*hero->buttons[1].Get());
    ScreenDriver::Frames(2);
    CCardConfirmDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textMsg->text, "确定分解卡片「盾卫」吗?");
    // The slider opens at its maximum, so confirming at once takes all the copies. One tap on
    // minus lowers it from 3 to 2, and 2 copies give 2 * 50 = 100 gold, 4 vitality and 2 soul
    // stones.
    EXPECT_FLOAT_EQ(d->slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(d->slider->maxValue(), 3.0f);
    Click(d, CCardConfirmDialog::BTN_MINUS);
    Click(d, CCardConfirmDialog::BTN_OK);
    // Grade C gives 50 gold, 2 vitality and 1 soul stone a copy.
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 0), 1);
    EXPECT_EQ(p->GetGold(), gold + 100);
    EXPECT_EQ(p->GetVitStone(), vit + 4);
    EXPECT_EQ(p->GetSoulStone(), soul + 2);
    // Confirming closes the card's pop-up as well as the question.
    EXPECT_EQ(CUI::GetUI<CCardCollect_CardDetail2>(CUI::LAYER_UI_LAYER2), nullptr);
    EXPECT_EQ(RewardRequests(), ++rewards);
    EXPECT_EQ(CountText(Icon(ui, "1001", "0")), "1");
    EXPECT_EQ(CCardBagUI::GetIconItemCount(Icon(ui, "1001", "0")), 1);
    // The bag's title bar and the hub's top bar show the same money in separate labels, so both
    // are checked for a refresh.
    EXPECT_EQ(ui->cardTopTitleUI->textGold->text, std::to_string(gold + 100));
    EXPECT_EQ(ui->cardTopTitleUI->textVitStone->text, std::to_string(vit + 4));
    EXPECT_EQ(ui->cardTopTitleUI->textSoulStone->text, std::to_string(soul + 2));
    auto* top = CUI::GetUI<CCardTopBarUI>(CUI::LAYER_ENTRY_LAYER);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->textGold->text, std::to_string(gold + 100));
    DropRewards();
    // The order of the rest is unchanged.
    EXPECT_EQ(Keys(ui), (std::vector<std::string>{"1001/1 x1", "2003/0 x2", "1003/0 x2",
                                                  "2001/0 x1", "1001/0 x1", "3001/0 x2",
                                                  "10039 x2", "10001 x1"}));

    // A magic card opens its own pop-up; decomposing every copy removes the icon.
    TapIcon(Icon(ui, "3001", "0"));
    auto* magic = CUI::GetUI<CCardCollect_SkillCardDetail>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(magic, nullptr);
    ScreenDriver::Tap(*magic->buttons[1].Get());
    ScreenDriver::Frames(2);
    // The slider isn't touched, so both copies go.
    Click(Dialog(), CCardConfirmDialog::BTN_OK);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("3001", 0), 0);
    EXPECT_EQ(Icon(ui, "3001", "0"), nullptr);
    DropRewards();

    // Copies in the deck ask twice; cancelling the second question keeps everything.
    ASSERT_TRUE(p->IsDecomposeInclueGroupCard("1003", 0, 1));
    TapIcon(Icon(ui, "1003", "0"));
    hero = CUI::GetUI<CCardCollect_CardDetail2>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(hero, nullptr);
    ScreenDriver::Tap(*hero->buttons[1].Get());
    ScreenDriver::Frames(2);
    Click(Dialog(), CCardConfirmDialog::BTN_OK);
    d = Dialog();
    ASSERT_NE(d, nullptr);
    // The slider question was confirmed, but nothing has been taken yet: this second one still
    // decides.
    EXPECT_EQ(d->textMsg->text, "已上阵卡片「剑士」，分解会自动取下，确定吗?");
    Click(d, CCardConfirmDialog::BTN_CANCEL);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1003", 0), 2);
    // The pop-up stays open after the cancel, which is why the hero pointer can be used again for
    // the next tap.
    EXPECT_NE(CUI::GetUI<CCardCollect_CardDetail2>(CUI::LAYER_UI_LAYER2), nullptr);
    ScreenDriver::Tap(*hero->buttons[1].Get());
    ScreenDriver::Frames(2);
    // Dialog() is called anew for each click: the first finds the slider question, the second the
    // deck question that the first click opened.
    Click(Dialog(), CCardConfirmDialog::BTN_OK);
    Click(Dialog(), CCardConfirmDialog::BTN_OK);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1003", 0), 0);
    EXPECT_EQ(Icon(ui, "1003", "0"), nullptr);
    EXPECT_FALSE(p->IsDecomposeInclueGroupCard("1003", 0, 0));
    DropRewards();

    // The next run keeps it all.
    Reboot();
    // Fetched again, since the pointer from before the reboot may no longer be the player.
    p = CPlayerData::GetInstance();
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 0), 1);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("3001", 0), 0);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1003", 0), 0);
    // The card must be out of the saved deck too, or the deck would name a card the player doesn't
    // own.
    for (CCardData* c : p->GetCardListByGroupId(CCardMgr::defaultCardGroup))
        EXPECT_NE(c->cardDId, "1003");
}

TEST_F(BagTest, OnlyFaultyDataGemsDecomposeIntoRandomGemsOfTheirGrade) {
    PrepareCollection();
    CPlayerData* p = CPlayerData::GetInstance();
    // Puts one of the two 10039 gems to use, which is what brings up the second question later on.
    p->EquipCardStar("10039", 0);
    CCardBagUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    int rewards = RewardRequests();

    // An ordinary gem shows no operation row, and its decompose does nothing.
    TapIcon(Icon(ui, "10001", ""));
    auto* detail = CUI::GetUI<CCardStarDetail>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->transButtonPanel->activeSelf());
    // Called directly because the button's row is hidden and can't be tapped. It shows that the
    // handler itself refuses an ordinary gem and doesn't rely on the hidden row.
    detail->GetButtonClicker(0)->CallCallback({});
    ScreenDriver::Frames(2);
    EXPECT_EQ(Dialog(), nullptr);
    // Removed at once, so that the GetUI call for the next gem can't return this one.
    platform::DestroyImmediate(&detail->object());

    TapIcon(Icon(ui, "10039", ""));
    detail = CUI::GetUI<CCardStarDetail>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->transButtonPanel->activeSelf());
    ScreenDriver::Tap(*detail->buttons[0].Get());
    ScreenDriver::Frames(2);
    CCardConfirmDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textMsg->text,
              "此类星芒为错误数据，分解可以随机获得相同品质星芒，确定分解星芒「秘藏赤焰星芒」吗?");
    // Starts at both copies, the one in use included.
    EXPECT_FLOAT_EQ(d->slider->value(), 2.0f);
    Click(d, CCardConfirmDialog::BTN_OK);
    d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textMsg->text, "已镶嵌星芒「秘藏赤焰星芒」，分解会自动取下，确定吗?");
    // Taken before the final confirmation. The exchange is one for one, so the total must be the
    // same afterwards although the ids differ.
    const int all = p->GetAllCardStarCount();
    Click(d, CCardConfirmDialog::BTN_OK);
    Settle(ui);
    EXPECT_EQ(p->GetCardStarCount("10039"), 0);
    EXPECT_EQ(p->GetAllCardStarCount(), all);
    // Decomposing the gem in use has to free its slot as well.
    EXPECT_TRUE(p->GetCardStarSlotList().empty());
    EXPECT_EQ(Icon(ui, "10039", ""), nullptr);
    EXPECT_EQ(RewardRequests(), ++rewards);
    int gradeThree = 0;
    // Which gems come out is random, so the check adds up counts by grade and not by id. Two of
    // the same id or one each of two ids both give 2.
    for (CCardStarData* g : p->GetCardStarList())
        if (g->quality() == "3") gradeThree += g->count;
    EXPECT_EQ(gradeThree, 2);
    Reboot();
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardStarCount("10039"), 0);
}

// Takes the upgraded and higher-grade cards as the control group: they have to survive the batch
// with their counts unchanged.
TEST_F(BagTest, TheBatchDecomposesEveryLevelZeroGradeCCardThroughTheMenu) {
    PrepareCollection();
    CCardBagUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    CPlayerData* p = CPlayerData::GetInstance();
    int rewards = RewardRequests();

    // Button 1 opens the menu and, while it is open, slides it out.
    ScreenDriver::Tap(*ui->buttons[1].Get());
    ScreenDriver::Frames(2);
    ASSERT_EQ(CUI::GetUIs<CCardBagMenuUI>(CUI::LAYER_UI_LAYER2).size(), 1u);
    // Gives the menu time to slide in before the second tap; the wait after that tap does the same
    // for sliding out, so the count of 0 is read once it has gone.
    ScreenDriver::Run(0.5);
    ScreenDriver::Tap(*ui->buttons[1].Get());
    ScreenDriver::Run(0.5);
    EXPECT_EQ(CUI::GetUIs<CCardBagMenuUI>(CUI::LAYER_UI_LAYER2).size(), 0u);

    ScreenDriver::Tap(*ui->buttons[1].Get());
    ScreenDriver::Run(0.5);
    auto* menu = CUI::GetUI<CCardBagMenuUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(menu, nullptr);
    ScreenDriver::Tap(*menu->buttons[0].Get());
    ScreenDriver::Frames(2);
    CCardConfirmDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textMsg->text, "确定分解所有C级未强化的卡片吗?");
    const int gold = p->GetGold();
    Click(d, CCardConfirmDialog::BTN_OK);
    Settle(ui);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 0), 0);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("2001", 0), 0);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("3001", 0), 0);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 1), 1);  // upgraded: kept
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1003", 0), 2);  // grade B: kept
    // Six copies at 50 gold each: three of 1001, one of 2001 and two of 3001, so 300 in total.
    EXPECT_EQ(p->GetGold(), gold + 6 * 50);
    // The whole batch asks for a single reward pop-up, not one per card.
    EXPECT_EQ(RewardRequests(), ++rewards);
    EXPECT_EQ(CUI::GetUIs<CCardBagMenuUI>(CUI::LAYER_UI_LAYER2).size(), 0u);
    EXPECT_EQ(Keys(ui), (std::vector<std::string>{"1001/1 x1", "2003/0 x2", "1003/0 x2",
                                                  "10039 x2", "10001 x1"}));
    DropRewards();

    // Nothing left to decompose: the tip only.
    ScreenDriver::Tap(*ui->buttons[1].Get());
    ScreenDriver::Run(0.5);
    menu = CUI::GetUI<CCardBagMenuUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(menu, nullptr);
    ScreenDriver::Tap(*menu->buttons[0].Get());
    ScreenDriver::Frames(2);
    Click(Dialog(), CCardConfirmDialog::BTN_OK);
    // An empty batch may still be confirmed, but must not ask for a reward.
    EXPECT_EQ(RewardRequests(), rewards);
    auto* tips = CUI::GetUI<CPopupTipsContainer>(CUI::LAYER_TIPS);
    ASSERT_NE(tips, nullptr);
    // Tips are shown in turn, so the text can be in a visible label or still waiting in the
    // container's queue. Either place counts.
    bool shown = false;
    for (const platform::Label* l : tips->object().GetComponentsInChildren<platform::Label>())
        shown = shown || l->text == "批量分解完成";
    for (const std::string& t : tips->deque) shown = shown || t == "批量分解完成";
    EXPECT_TRUE(shown);
    Settle(ui);
    EXPECT_EQ(Keys(ui).size(), 5u);

    // The close returns every icon to the pool.
    const std::size_t before = Pooled(CCardBagUI::kIconPoolKey);
    ASSERT_TRUE(CloseAndWait(ui, "Back"));
    // The five icons left are 1001 at level 1, 2003, 1003 and the two gems. Comparing with the
    // count before the close keeps icons pooled earlier out of the sum.
    EXPECT_EQ(Pooled(CCardBagUI::kIconPoolKey), before + 5);
    // The hub's layer has to be visible again after the close.
    EXPECT_FALSE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
    Reboot();
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardMgr().GetCardCount("1001", 0), 0);
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardMgr().GetCardCount("1001", 1), 1);
}

TEST_F(BagTest, TheQuestionMarkOpensTheHelpVerbatim) {
    CCardBagUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // The mark is reached through the title bar object, so this also shows that the bag's title is
    // wired to the bag's own help text.
    ScreenDriver::Tap(ui->cardTopTitleUI->imageQuestion->object());
    ScreenDriver::Frames(2);
    auto* intro = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->textTitle->text, "背包说明");
    EXPECT_EQ(intro->textMsg->text,
              "1. 在背包中可以分解已拥有的卡片，获得卡片强化、进阶材料。\n\n"
              "2. 卡片分解时，如该卡片已出战，则会自动移出。\n\n"
              "3. 可以通过批量分解功能，批量分解<color=#92CB76>C</color>级的卡片。\n\n");
}

// Pooled icons are shared between screens, so layout left over from a reward pop-up could show up
// in the bag. The pop-up has to open, close and return its icons before the bag takes them.
TEST_F(BagTest, IconsHandedBackByARewardPopUpShowTheirBadgeAndStarsInPlace) {
    PrepareCollection();
    // A pop-up of currencies and cards, closed: its icons go back to the pool the bag takes from.
    using T = CCardRewardMgr::eRewardType;
    auto lines = std::make_shared<std::vector<std::shared_ptr<CCardRewardData>>>();
    // Mixes currencies, which have an empty id, with cards, so icons from both kinds of use come
    // back to the pool.
    for (auto [type, id, count] : {std::tuple{T::Gold, "", 120}, {T::Card, "2001", 1},
                                   {T::Diamond, "", 20}, {T::Card, "3001", 1}})
        lines->push_back(std::make_shared<CCardRewardData>(type, id, count, 0, 1));
    CUtil::ShowRewardUI(lines);
    // Lets the pop-up play out before it is closed; the shorter run after ExitUI gives it time to
    // hand the icons back.
    ScreenDriver::Run(2.0);
    auto pops = CUI::GetUIs<CCardRewardUI>(CUI::LAYER_UI_COVER);
    ASSERT_FALSE(pops.empty());
    pops.back()->ExitUI();
    ScreenDriver::Run(0.5);
    CCardBagUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Run(0.5);
    // The badge hangs in the icon's top right corner, the stars' row sits on its bottom edge.
    for (CCardItemIcon* icon : ListItems<CCardItemIcon>(ui)) {
        SCOPED_TRACE(Key(icon));
        const platform::Rect box = platform::RectTransform::Of(icon->object()).WorldRect();
        ASSERT_NE(icon->qualityMark.Get(), nullptr);
        const platform::Rect badge =
            platform::RectTransform::Of(icon->qualityMark->object()).WorldRect();
        // Both sides are right edges, and the badge ends 4 units inside the icon. For a box at x =
        // 100 and 80 wide, the badge has to end at 176, give or take 1.
        EXPECT_NEAR(badge.x + badge.width, box.x + box.width - 4.0f, 1.0f);
        EXPECT_NEAR(badge.y + badge.height, box.y + box.height, 1.0f);
        ASSERT_NE(icon->layerStar.Get(), nullptr);
        // Compares lower edges: the star row starts 4 units above the bottom of the icon.
        EXPECT_NEAR(icon->layerStar->WorldRect().y, box.y + 4.0f, 1.0f);
    }
}

}  // namespace
