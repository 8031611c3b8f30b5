// The star array played from the hub's right bar through its template: the list's order
// and locks, inlaying and taking out with the player's array and the disk, the six-slot
// and same-type refusals, decomposition by slider, the guides of a fresh save, the help,
// and the closing that hands every pooled gem back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_ui/CCardStarListItem.h"
#include "collection_ui/CCardStarUI.h"
#include "core/CMain.h"
#include "hub_ui/CCardRewardUI.h"
#include "player/CRewardManager.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tests/collection_ui/CollectScreenDriver.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CScrollViewClicker.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;

// Reads the list as gem ids in display order. An entry without a gem gives "?" instead of
// crashing, so it keeps its place and shows up in a failed comparison.
std::vector<std::string> Ids(const std::vector<CCardStarListItem*>& items) {
    std::vector<std::string> out;
    for (auto* i : items) out.push_back(i->cardStarData ? i->cardStarData->cardStarDId : "?");
    return out;
}

// Works like Ids, with -1 for an entry without a gem, so an empty entry can't be mistaken for a
// count of 0.
std::vector<int> Counts(const std::vector<CCardStarListItem*>& items) {
    std::vector<int> out;
    for (auto* i : items) out.push_back(i->cardStarData ? i->cardStarData->count : -1);
    return out;
}

// An entry counts as locked only when it has a lock object and that object is switched on. A
// missing lock object reads as unlocked.
std::vector<bool> Locks(const std::vector<CCardStarListItem*>& items) {
    std::vector<bool> out;
    for (auto* i : items) out.push_back(i->goLock && i->goLock->activeSelf());
    return out;
}

// Drives the screen as a player would, by taps followed by a few frames, and reads the results
// from the live widgets. The helpers take the screen as an argument and hold no state, so they
// also work on a screen reopened after Reboot.
class StarArrayTest : public CollectScreenTest {
protected:
    static constexpr const char* kButton = "CCardRightBarUI/Star";

    // Returns null when the screen didn't open, so each caller asserts on the result before using
    // it. The two extra frames run only for a screen that exists.
    CCardStarUI* Open() {
        CCardStarUI* ui = OpenFromHub<CCardStarUI>(kButton);
        if (ui) ScreenDriver::Frames(2);
        return ui;
    }
    static std::vector<CCardStarListItem*> List(CCardStarUI* ui) {
        return ListItems<CCardStarListItem>(ui);
    }
    // Searches the list only, never the slots, and returns the first match. A gem whose last copy
    // has been inlaid or decomposed gives null.
    static CCardStarListItem* Find(CCardStarUI* ui, const std::string& id) {
        for (auto* i : List(ui))
            if (i->cardStarData && i->cardStarData->cardStarDId == id) return i;
        return nullptr;
    }
    // Returns the live gem item in a slot cell, or null for an empty one. The index isn't checked:
    // it must be from 0 to 5, and a negative one would turn into a huge unsigned index.
    static CCardStarListItem* SlotItem(CCardStarUI* ui, int slot) {
        Object* cell = ui->tranSlots[static_cast<std::size_t>(slot)].Get();
        // An item already marked for destruction can still be a child of its cell, so it is
        // skipped. Otherwise a slot just emptied would seem to be filled.
        for (std::size_t i = 0; cell && i < cell->childCount(); ++i)
            if (auto* item = cell->child(i)->GetComponent<CCardStarListItem>();
                item && !cell->child(i)->IsDestroyPending())
                return item;
        return nullptr;
    }
    // A button without a clicker counts as disabled, so an expected false doesn't prove that the
    // clicker exists. The EXPECT_TRUE checks on the same button cover that.
    static bool Enabled(CCardStarUI* ui, int button) {
        CImageClicker* c = ui->GetButtonClicker(button);
        return c && c->IsEnabled();
    }
    static std::string Caption(CCardStarUI* ui) { return ui->textButton->text(); }
    static std::string Tips(CCardStarUI* ui) { return ui->textTips->text; }
    // Counts effect lines, one for each inlaid gem. Children that are about to be destroyed or
    // that carry no line component are left out, and a missing panel gives 0.
    static std::size_t DescLines(CCardStarUI* ui) {
        std::size_t n = 0;
        Object* p = ui->tranDescPanel.Get();
        for (std::size_t i = 0; p && i < p->childCount(); ++i)
            if (!p->child(i)->IsDestroyPending() && p->child(i)->GetComponent<CCardStarDescItem>())
                ++n;
        return n;
    }
    // Taps the button whether or not it is enabled. The tests rely on this to show that pressing a
    // disabled button changes nothing. Button 1 inlays or takes out, button 2 decomposes.
    static void Press(CCardStarUI* ui, int button) {
        ScreenDriver::Tap(*ui->buttons[static_cast<std::size_t>(button)].Get());
        ScreenDriver::Frames(3);
    }
    // ASSERT_NE leaves only this helper, not the test that called it. With a null item the failure
    // is recorded, no tap happens and the test goes on.
    static void TapItem(CCardStarListItem* item) {
        ASSERT_NE(item, nullptr);
        ScreenDriver::Tap(item->object());
        ScreenDriver::Frames(1);
    }
    // Looks the dialog up on the message box layer at each call. The tests fetch it again after
    // each press of button 2, because every decomposition raises its own dialog.
    static CCardConfirmDialog* Dialog() { return CUI::GetUI<CCardConfirmDialog>(CUI::LAYER_MSG_BOX); }
};

// Follows one gem through the whole cycle: select, inlay, restart, take out, close, restart. The
// two restarts show that both the inlaying and the removal reach the disk.
TEST_F(StarArrayTest, InlayAndTakeOutChangeTheArrayTheListAndTheDisk) {
    // Two copies of 10001 are needed: after one is inlaid the entry stays in the list with a lower
    // count, while a single copy would make it vanish.
    Prepare([](CPlayerData& p) {
        p.AddCardStar("10001", 2);
        p.AddCardStar("10008", 1);
        p.AddCardStar("10002", 1);
        p.AddCardStar("10039", 1);
    });
    CCardStarUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Unmarked first, then grade descending, then type.
    EXPECT_EQ(Ids(List(ui)), (std::vector<std::string>{"10008", "10001", "10002", "10039"}));
    EXPECT_EQ(Counts(List(ui)), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(Locks(List(ui)), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Tips(ui), "选择镶嵌星芒");
    EXPECT_EQ(Caption(ui), "镶嵌");
    // With nothing selected neither button has a gem to work on, so both are off while the tip
    // asks for a choice.
    EXPECT_FALSE(Enabled(ui, 1));
    EXPECT_FALSE(Enabled(ui, 2));
    EXPECT_EQ(ui->cardTopTitleUI->textTitle->text(), "星芒阵");

    TapItem(Find(ui, "10001"));
    EXPECT_EQ(Tips(ui), "前排英雄攻击力+3");
    EXPECT_TRUE(Enabled(ui, 1));
    EXPECT_TRUE(Enabled(ui, 2));
    EXPECT_TRUE(Find(ui, "10001")->IsBlinking());

    Press(ui, 1);
    CCardStarListItem* slot0 = SlotItem(ui, 0);
    ASSERT_NE(slot0, nullptr);
    EXPECT_EQ(slot0->cardStarData->cardStarDId, "10001");
    EXPECT_EQ(slot0->slotIndex, 0);
    EXPECT_TRUE(ui->imgSlots[0]->object().activeSelf());
    EXPECT_FALSE(ui->imgSlots[1]->object().activeSelf());
    EXPECT_EQ(DescLines(ui), 1u);
    CPlayerData* p = CPlayerData::GetInstance();
    ASSERT_NE(p->GetSlotCardStar(0), nullptr);
    EXPECT_EQ(p->GetSlotCardStar(0)->cardStarDId, "10001");
    // Inlaying doesn't use up the copy. The player still owns 2 of 10001, one of them in slot 0,
    // while the list entry shows only the 2 - 1 = 1 that is free.
    EXPECT_EQ(p->GetCardStarCount("10001"), 2);
    // The slot and the player's data are checked right after the press, but the list's order,
    // counts and locks are read only once the screen has settled.
    Settle(ui);
    // Type 1 is taken: its gems lock and sort after the ones that can still go in.
    EXPECT_EQ(Ids(List(ui)), (std::vector<std::string>{"10002", "10008", "10001", "10039"}));
    EXPECT_EQ(Counts(List(ui)), (std::vector<int>{1, 1, 1, 1}));
    // 10002 is the only gem left whose type is free, so it moves from third place to first. The
    // locked ones keep their earlier order among themselves: 10008, 10001, 10039.
    EXPECT_EQ(Locks(List(ui)), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(Tips(ui), "选择镶嵌星芒");
    EXPECT_FALSE(Enabled(ui, 1));

    // A gem whose type is inlaid: its effect shows, decompose is possible, inlay is not.
    TapItem(Find(ui, "10008"));
    EXPECT_EQ(Tips(ui), "前排英雄攻击力+5");
    EXPECT_EQ(Caption(ui), "镶嵌");
    EXPECT_FALSE(Enabled(ui, 1));
    EXPECT_TRUE(Enabled(ui, 2));
    Press(ui, 1);
    // The press on the disabled button had no effect: 10001 is still the only gem in the array.
    EXPECT_EQ(p->GetCardStarSlotList().size(), 1u);

    // The next run shows the inlaid gem in its slot with its effect line.
    Reboot();
    // The screen and the slot item from before the restart are not used again. Both are fetched
    // anew here, and the player pointer is fetched again before its next use.
    ui = Open();
    ASSERT_NE(ui, nullptr);
    slot0 = SlotItem(ui, 0);
    ASSERT_NE(slot0, nullptr);
    EXPECT_EQ(slot0->cardStarData->cardStarDId, "10001");
    // This is also the scale at which the item's pop-in animation ends.
    EXPECT_FLOAT_EQ(slot0->transform().localScale().x, 0.8f);
    EXPECT_EQ(DescLines(ui), 1u);

    // Take it out: one list entry for the gem with both copies again.
    TapItem(slot0);
    // Selecting a gem in a slot turns button 1 from inlaying into taking out. Button 2 goes off,
    // so an inlaid gem has to be taken out before it can be decomposed.
    EXPECT_EQ(Caption(ui), "取下");
    EXPECT_TRUE(Enabled(ui, 1));
    EXPECT_FALSE(Enabled(ui, 2));
    EXPECT_EQ(Tips(ui), "前排英雄攻击力+3");
    Press(ui, 1);
    Settle(ui);
    p = CPlayerData::GetInstance();
    EXPECT_TRUE(p->GetCardStarSlotList().empty());
    EXPECT_EQ(SlotItem(ui, 0), nullptr);
    EXPECT_FALSE(ui->imgSlots[0]->object().activeSelf());
    EXPECT_EQ(DescLines(ui), 0u);
    EXPECT_EQ(Ids(List(ui)), (std::vector<std::string>{"10008", "10001", "10002", "10039"}));
    EXPECT_EQ(Counts(List(ui)), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(Caption(ui), "镶嵌");

    // The close shows the hub and gives every gem item back to the pool.
    const std::size_t before = Pooled(CCardStarListItem::kPoolKey);
    // Must be read before the close, while the list still exists. The slots are empty by now, so
    // the 4 list entries are all the gem items on the screen and the pool must grow by exactly 4.
    const std::size_t shown = List(ui).size();
    ASSERT_TRUE(CloseAndWait(ui, "Back"));
    EXPECT_EQ(Pooled(CCardStarListItem::kPoolKey), before + shown);
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER1), 0u);
    EXPECT_FALSE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
    // A second restart shows that the removal was saved too and the gem doesn't come back into its
    // slot.
    Reboot();
    EXPECT_TRUE(CPlayerData::GetInstance()->GetCardStarSlotList().empty());
}

// Tells apart the two reasons for a refusal, a type already inlaid and no slot left, and then
// checks when the hub's dot follows a freed slot.
TEST_F(StarArrayTest, WithSixSlotsFullOnlyTypesTakenLockAndNothingGoesIn) {
    Prepare([](CPlayerData& p) {
        // Fills all slots with different types: t = 1 puts 10001 into slot 0, and t = 6 puts 10006
        // into slot 5.
        for (int t = 1; t <= 6; ++t) {
            const std::string id = "1000" + std::to_string(t);
            p.AddCardStar(id, 1);
            p.EquipCardStar(id, t - 1);
        }
        p.AddCardStar("10008", 1);  // type 1, taken
        p.AddCardStar("10007", 1);  // type 7, free but no slot
        p.GetCardStarMgr().SaveData();
    });
    CCardStarUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    for (int s = 0; s < 6; ++s) EXPECT_NE(SlotItem(ui, s), nullptr) << s;
    EXPECT_EQ(DescLines(ui), 6u);
    EXPECT_EQ(ui->GetEmptySlotIndex(), -1);
    // The six inlaid gems have one copy each, so none is left over for the list. Only the two
    // extra gems appear.
    EXPECT_EQ(Ids(List(ui)), (std::vector<std::string>{"10008", "10007"}));
    // The lock tells only that the type is taken. 10007 stays unlocked although there is no slot
    // for it.
    EXPECT_EQ(Locks(List(ui)), (std::vector<bool>{true, false}));
    // -1 means that the type is taken, -2 that no slot is empty. Both hold for 10008, and it still
    // gives -1, so the type is the reason reported first.
    EXPECT_EQ(ui->IsCanEquip(Find(ui, "10008")), -1);
    EXPECT_EQ(ui->IsCanEquip(Find(ui, "10007")), -2);
    // Either refusal turns off inlaying only. Decomposing stays possible, since the gem itself is
    // free.
    for (const char* id : {"10008", "10007"}) {
        TapItem(Find(ui, id));
        EXPECT_FALSE(Enabled(ui, 1)) << id;
        EXPECT_TRUE(Enabled(ui, 2)) << id;
        Press(ui, 1);
    }
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardStarSlotList().size(), 6u);
    EXPECT_EQ(CPlayerData::GetInstance()->GetSlotCardStarCountByType("7"), 0);

    // Nothing can go in, so the hub's star-array dot is off; freeing a slot and closing
    // turns it on.
    Object* dot = ScreenDriver::Find("CCardRightBarUI/Star/RedPoint");
    // The same dot object is kept through the close, so the checks before and after it look at one
    // and the same object.
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->activeSelf());
    TapItem(SlotItem(ui, 5));
    Press(ui, 1);
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardStarSlotList().size(), 5u);
    // Slot 5 is free now and 10007 could go in, yet the dot doesn't change while the screen is
    // open. It is updated by the close.
    EXPECT_FALSE(dot->activeSelf());
    ASSERT_TRUE(CloseAndWait(ui, "Back"));
    EXPECT_TRUE(dot->activeSelf());
}

// Takes three ways through the dialog: the last copy of a marked gem, one of two copies of an
// unmarked gem, and a cancel. The final restart checks the saved counts.
TEST_F(StarArrayTest, DecomposingBySliderRemovesOrLowersTheEntryAndOnlyMarkedGemsReward) {
    Prepare([](CPlayerData& p) {
        p.AddCardStar("10001", 2);
        p.AddCardStar("10039", 1);
    });
    CCardStarUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    CPlayerData* p = CPlayerData::GetInstance();
    // Both baselines are taken before the first decomposition, so the later checks compare changes
    // and don't depend on what the save or earlier steps left behind.
    const int allBefore = p->GetAllCardStarCount();
    const int rewards = RewardRequests();

    // One copy: the slider is fixed at 1.
    TapItem(Find(ui, "10039"));
    Press(ui, 2);
    CCardConfirmDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textMsg->text, "确定分解星芒吗?");
    ASSERT_NE(d->slider.Get(), nullptr);
    EXPECT_FALSE(d->slider->interactable);
    EXPECT_FLOAT_EQ(d->slider->value(), 1.0f);
    ScreenDriver::Tap(*d->buttons[CCardConfirmDialog::BTN_OK].Get());
    ScreenDriver::Frames(2);
    Settle(ui);
    EXPECT_EQ(p->GetCardStarCount("10039"), 0);
    // One random gem of the same grade per copy.
    EXPECT_EQ(p->GetAllCardStarCount(), allBefore);
    EXPECT_EQ(RewardRequests(), rewards + 1);
    DropRewards();
    EXPECT_EQ(Find(ui, "10039"), nullptr);
    // The selected entry is gone, so the selection is cleared with it: button 2 goes off and the
    // tip returns to its prompt.
    EXPECT_FALSE(Enabled(ui, 2));
    EXPECT_EQ(Tips(ui), "选择镶嵌星芒");

    // Two copies, one decomposed: the count on the entry drops, no reward.
    TapItem(Find(ui, "10001"));
    Press(ui, 2);
    d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->slider->interactable);
    // The slider starts at the full number of copies, here 2. Pressing OK without moving it would
    // decompose both, so the minus button is tapped first to bring it down to 1.
    EXPECT_FLOAT_EQ(d->slider->value(), 2.0f);
    ScreenDriver::Tap(*d->buttons[CCardConfirmDialog::BTN_MINUS].Get());
    EXPECT_FLOAT_EQ(d->slider->value(), 1.0f);
    ScreenDriver::Tap(*d->buttons[CCardConfirmDialog::BTN_OK].Get());
    ScreenDriver::Frames(2);
    Settle(ui);
    EXPECT_EQ(p->GetCardStarCount("10001"), 1);
    ASSERT_NE(Find(ui, "10001"), nullptr);
    EXPECT_EQ(Find(ui, "10001")->cardStarData->count, 1);
    // Still only the one request made for 10039: decomposing the unmarked 10001 adds none.
    EXPECT_EQ(RewardRequests(), rewards + 1);

    // Cancel changes nothing.
    TapItem(Find(ui, "10001"));
    Press(ui, 2);
    d = Dialog();
    ASSERT_NE(d, nullptr);
    ScreenDriver::Tap(*d->buttons[CCardConfirmDialog::BTN_CANCEL].Get());
    ScreenDriver::Frames(2);
    EXPECT_EQ(p->GetCardStarCount("10001"), 1);

    Reboot();
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardStarCount("10001"), 1);
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardStarCount("10039"), 0);
}

TEST_F(StarArrayTest, AFreshSaveGuidesTheFirstGemAndThenTheInlayButton) {
    // The star-gem guides belong to main-line stage 9.
    CMain::rewardMgr->SetLastGkaIndex(1, 9);
    CMain::rewardMgr->Save();
    Prepare([](CPlayerData& p) { p.AddCardStar("10002", 1); });
    // Taps the hub button directly instead of calling Open, then steps frame by frame so that each
    // wait ends as soon as its object appears.
    ASSERT_TRUE(ScreenDriver::Tap(kButton));
    CCardStarUI* ui = nullptr;
    // The assignment inside the condition is intended. The loop stops once the screen is found or
    // after 300 frames, and the assertion below it catches the second case.
    for (int i = 0; i < 300 && !(ui = CUI::GetUI<CCardStarUI>(CUI::LAYER_UI_LAYER1)); ++i)
        ScreenDriver::Frames(1);
    ASSERT_NE(ui, nullptr);
    CNewCommerGuide* guide = nullptr;
    for (int i = 0; i < 120 && !(guide = CNewCommerGuide::pGuiding.Get()); ++i)
        ScreenDriver::Frames(1);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->beautyText->text, "选择一颗星芒镶嵌");
    auto items = List(ui);
    ASSERT_EQ(items.size(), 1u);
    // The first guide points at the list item through pClicker2, which holds a scroll view
    // clicker. The next guide points at a button, through pClicker.
    EXPECT_EQ(guide->pClicker2.Get(), items[0]->object().GetComponent<CScrollViewClicker>());
    // The guide's target is the first gem; its tap raises the next guide on button 1.
    ScreenDriver::Tap(items[0]->object());
    ScreenDriver::Frames(3);
    // The guide is read again after the tap, because the current one is now the guide for the
    // button.
    guide = CNewCommerGuide::pGuiding.Get();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->beautyText->text, "点击镶嵌按钮");
    EXPECT_EQ(guide->pClicker.Get(), ui->GetButtonClicker(1));
}

// Needs no gems, so Prepare gets no setup function.
TEST_F(StarArrayTest, TheQuestionMarkOpensTheHelpVerbatim) {
    Prepare(nullptr);
    CCardStarUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Tap(ui->cardTopTitleUI->imageQuestion->object());
    ScreenDriver::Frames(2);
    auto* intro = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->textTitle->text, "星芒阵说明");
    // The text is compared raw, with its colour tags and the closing blank line. Its limits, 6
    // gems in all and 1 of each type, are those the slot tests above run into.
    EXPECT_EQ(intro->textMsg->text,
              "1. 星芒阵可以镶嵌星芒，提高卡片的战斗力。\n\n"
              "2. 星芒分为生命力星芒、攻击力星芒、魔法卡效果星芒、卡片专属星芒、「星空大乱斗」专用星芒等六大类。\n\n"
              "3. 星芒阵最多可以镶嵌<color=#92CB76>6</color>个星芒，每类星芒最多只能镶嵌<color=#92CB76>1</color>个。\n\n"
              "4. 可以选中星芒阵中已镶嵌的星芒将其取下，也可以在背包分解已拥有的星芒。\n\n");
}

}  // namespace
