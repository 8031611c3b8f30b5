// The star-gem exchange played from the hub's right bar through its template: placing
// gems by grade with the locks, removing them, trading three for one of the next grade
// with the result cell and the disk, inlaid copies kept out of the list, and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_ui/CCardStarDetail.h"
#include "collection_ui/CCardStarExchange.h"
#include "collection_ui/CCardStarListItem.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/collection_ui/CollectScreenDriver.h"
#include "ui/CImageClicker.h"
#include "ui/CSomeObjectPool.h"

namespace {

using platform::Object;

// One list item reduced to plain values, so a whole list can be compared at once, including its
// order.
struct Entry {
    std::string id;
    int count;
    bool locked;
    // The defaulted comparison covers the three fields, so a wrong lock alone is enough to fail an
    // expectation.
    bool operator==(const Entry&) const = default;
};

// Lets a failed comparison print entries such as "10001x3 locked". It has to stay in the same
// namespace as Entry for the test library to find it.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << e.id << "x" << e.count << (e.locked ? " locked" : "");
}

class StarExchangeTest : public CollectScreenTest {
protected:
    CCardStarExchange* Open() {
        CCardStarExchange* ui = OpenFromHub<CCardStarExchange>("CCardRightBarUI/StarExchange");
        if (ui) ScreenDriver::Frames(2);
        return ui;
    }
    // Takes the lock from the lock object the player would see, not from the rule behind it; an
    // item without such an object counts as unlocked.
    static std::vector<Entry> Entries(CCardStarExchange* ui) {
        std::vector<Entry> out;
        for (auto* i : ListItems<CCardStarListItem>(ui))
            out.push_back({i->cardStarData->cardStarDId, i->cardStarData->count,
                           i->goLock && i->goLock->activeSelf()});
        return out;
    }
    // Call it again before each tap instead of keeping the pointer: a stack leaves the list once
    // its last copy is placed, and null then says so.
    static CCardStarListItem* Find(CCardStarExchange* ui, const std::string& id) {
        for (auto* i : ListItems<CCardStarListItem>(ui))
            if (i->cardStarData->cardStarDId == id) return i;
        return nullptr;
    }
    // The assertion returns only from this helper, so after a null item the calling test goes on
    // with its own checks.
    static void TapAndSettle(CCardStarExchange* ui, CCardStarListItem* item) {
        ASSERT_NE(item, nullptr);
        ScreenDriver::Tap(item->object());
        Settle(ui);
    }
    // An empty slot is kept as "", so the result shows which position a gem holds and not only
    // which gems are placed.
    static std::vector<std::string> Slots(CCardStarExchange* ui) {
        std::vector<std::string> out;
        for (auto& h : ui->starListItems) out.push_back(h ? h->cardStarData->cardStarDId : "");
        return out;
    }
    static bool TradeEnabled(CCardStarExchange* ui) {
        CImageClicker* c = ui->GetButtonClicker(1);
        return c && c->IsEnabled();
    }
};

// Plays a whole trade: the first gem fixes the grade, three gems fill the slots, and the trade
// empties them and shows one gem of the next grade. The inlaid 10003 is there to show that a gem
// in use is neither offered nor spent.
TEST_F(StarExchangeTest, ThreeGemsOfOneGradeTradeForOneOfTheNextGrade) {
    Prepare([](CPlayerData& p) {
        p.AddCardStar("10001", 3);  // grade 1
        p.AddCardStar("10002", 1);  // grade 1
        p.AddCardStar("10008", 1);  // grade 2
        p.AddCardStar("10029", 1);  // grade 5
        p.AddCardStar("10003", 1);  // grade 1, inlaid
        p.EquipCardStar("10003", 0);
        p.GetCardStarMgr().SaveData();
    });
    CCardStarExchange* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->selectQuality, "");
    EXPECT_FALSE(TradeEnabled(ui));
    // Grade 5 last and always locked; the inlaid copy is not offered.
    EXPECT_EQ(Entries(ui), (std::vector<Entry>{{"10008", 1, false},
                                               {"10001", 3, false},
                                               {"10002", 1, false},
                                               {"10029", 1, true}}));

    // A locked gem ignores taps.
    TapAndSettle(ui, Find(ui, "10029"));
    EXPECT_EQ(Slots(ui), (std::vector<std::string>{"", "", ""}));

    TapAndSettle(ui, Find(ui, "10001"));
    // The first gem placed sets the grade, held as text. Gems of other grades lock at once, and
    // the stack of 10001 shows 3 - 1 = 2 left.
    EXPECT_EQ(ui->selectQuality, "1");
    EXPECT_EQ(Entries(ui), (std::vector<Entry>{{"10008", 1, true},
                                               {"10001", 2, false},
                                               {"10002", 1, false},
                                               {"10029", 1, true}}));
    EXPECT_FALSE(TradeEnabled(ui));
    // Another grade is refused while grade 1 is chosen.
    TapAndSettle(ui, Find(ui, "10008"));
    EXPECT_EQ(Slots(ui), (std::vector<std::string>{"10001", "", ""}));

    TapAndSettle(ui, Find(ui, "10001"));
    TapAndSettle(ui, Find(ui, "10001"));
    EXPECT_EQ(Slots(ui), (std::vector<std::string>{"10001", "10001", "10001"}));
    EXPECT_EQ(Find(ui, "10001"), nullptr);
    EXPECT_TRUE(TradeEnabled(ui));
    // 10002 has the right grade and is not locked, so it is refused here purely because the three
    // slots are full.
    EXPECT_FALSE(ui->IsCanExchange(Find(ui, "10002")));
    TapAndSettle(ui, Find(ui, "10002"));
    EXPECT_EQ(Slots(ui), (std::vector<std::string>{"10001", "10001", "10001"}));
    // Counts the placed gems by id: the three slots hold the same gem, which gives one entry with
    // the value 3.
    EXPECT_EQ(ui->GetSlotItemList().at("10001"), 3);

    ScreenDriver::Tap(*ui->buttons[1].Get());
    ScreenDriver::Frames(2);
    Settle(ui);
    CPlayerData* p = CPlayerData::GetInstance();
    EXPECT_EQ(p->GetCardStarCount("10001"), 0);
    ASSERT_NE(ui->newCardStarItem.Get(), nullptr);
    // Which gem comes out is not fixed, so its id is copied for the later checks and only its
    // grade is asserted. The stock is tested with "at least 1" because the result may be 10008,
    // which was already owned once and would then stand at 2.
    const std::string got = ui->newCardStarItem->cardStarData->cardStarDId;
    EXPECT_EQ(ui->newCardStarItem->cardStarData->quality(), "2");
    EXPECT_GE(p->GetCardStarCount(got), 1);
    EXPECT_TRUE(ui->tranEffect->activeSelf());
    // The trade returns the screen to its starting state, with empty slots, no chosen grade and
    // the button off, so the next trade may use any grade.
    EXPECT_EQ(Slots(ui), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(ui->selectQuality, "");
    EXPECT_FALSE(TradeEnabled(ui));
    EXPECT_EQ(Find(ui, "10001"), nullptr);
    ASSERT_NE(Find(ui, got), nullptr);

    // The result opens its detail without the operation row.
    ScreenDriver::Run(1.0);
    ScreenDriver::Tap(ui->newCardStarItem->object());
    ScreenDriver::Frames(2);
    auto* detail = CUI::GetUI<CCardStarDetail>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->cardStarData->cardStarDId, got);
    EXPECT_FALSE(detail->transButtonPanel->activeSelf());
    // Removed at once so that the open detail cannot stand in the way of the next tap on the list.
    platform::DestroyImmediate(&detail->object());

    // The next placement clears the result and hides the glow.
    TapAndSettle(ui, Find(ui, "10002"));
    EXPECT_EQ(ui->newCardStarItem.Get(), nullptr);
    EXPECT_FALSE(ui->tranEffect->activeSelf());

    Reboot();
    p = CPlayerData::GetInstance();
    EXPECT_EQ(p->GetCardStarCount("10001"), 0);
    EXPECT_GE(p->GetCardStarCount(got), 1);
    // The owned count includes inlaid copies, so 10003 still counts as 1 although the exchange did
    // not list it.
    EXPECT_EQ(p->GetCardStarCount("10003"), 1);
}

// Undoes a placement gem by gem. The grade must hold while one gem is left and clear only with the
// last, which also unlocks the other grades.
TEST_F(StarExchangeTest, RemovingTheLastGemClearsTheGradeAndTheCloseReturnsEveryItem) {
    Prepare([](CPlayerData& p) {
        p.AddCardStar("10001", 2);
        p.AddCardStar("10008", 1);
    });
    CCardStarExchange* ui = Open();
    ASSERT_NE(ui, nullptr);
    TapAndSettle(ui, Find(ui, "10001"));
    TapAndSettle(ui, Find(ui, "10001"));
    // A stack of two disappears once both are placed.
    EXPECT_EQ(Entries(ui), (std::vector<Entry>{{"10008", 1, true}}));
    // Taking out the first gem does not move the second one up: it stays in slot 1, and that is
    // why the next tap uses index 1.
    ScreenDriver::Tap(ui->starListItems[0]->object());
    Settle(ui);
    EXPECT_EQ(Slots(ui), (std::vector<std::string>{"", "10001", ""}));
    EXPECT_EQ(ui->selectQuality, "1");
    ScreenDriver::Tap(ui->starListItems[1]->object());
    Settle(ui);
    EXPECT_EQ(ui->selectQuality, "");
    // Both copies are back in one stack of 2 and nothing has been spent.
    EXPECT_EQ(Entries(ui), (std::vector<Entry>{{"10008", 1, false}, {"10001", 2, false}}));
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardStarCount("10001"), 2);

    // Counted while the screen is open, with its two stacks in use; the close has to add exactly
    // those two.
    const std::size_t before = Pooled(CCardStarListItem::kPoolKey);
    ASSERT_TRUE(CloseAndWait(ui, "Back"));
    EXPECT_EQ(Pooled(CCardStarListItem::kPoolKey), before + 2);
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER1), 0u);
    EXPECT_FALSE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
}

// Items are reused together with whatever scale they were recycled at. The test first recycles
// some at 0.8, so a cell that does not reset the scale would show a shrunken gem.
TEST_F(StarExchangeTest, CellGemsShowWholeWhateverScaleThePoolKeptForThem) {
    Prepare([](CPlayerData& p) { p.AddCardStar("10001", 3); });
    // Gems pooled at the star array's slot scale, as a gem taken out there leaves them.
    for (int i = 0; i < 4; ++i) {
        CCardStarListItem* old = CSomeObjectPoolHelper::CreateCardStarListItem(
            std::make_shared<CCardStarData>("10002"), nullptr);
        ASSERT_NE(old, nullptr);
        old->transform().SetLocalScale(glm::vec3(0.8f));
        CSomeObjectPool::RecycleImmediate(CCardStarListItem::kPoolKey, &old->object());
    }
    CCardStarExchange* ui = Open();
    ASSERT_NE(ui, nullptr);
    auto expectWhole = [](CCardStarListItem* item, Object* cell) {
        ASSERT_NE(item, nullptr);
        ASSERT_NE(cell, nullptr);
        // Compares the scales after all parents are applied, so they are equal only if the gem
        // adds no scaling of its own inside the cell.
        EXPECT_EQ(item->transform().lossyScale(), cell->transform().lossyScale());
    };
    for (int i = 0; i < 3; ++i) TapAndSettle(ui, Find(ui, "10001"));
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectWhole(ui->starListItems[i].Get(), ui->tranSlots[i].Get());
    }
    ScreenDriver::Tap(*ui->buttons[1].Get());
    // After the result cell's bounce.
    ScreenDriver::Run(1.0);
    // The result cell is filled by the trade and not by a tap, so it is checked separately from
    // the three slots.
    expectWhole(ui->newCardStarItem.Get(), ui->tranNewCardStar.Get());
}

// The colour tags belong to the expected text. Its figures, three gems for one and no trade for
// the top grade, agree with the slots and the permanent lock tested above, so a changed rule has
// to be changed here too.
TEST_F(StarExchangeTest, TheQuestionMarkOpensTheHelpVerbatim) {
    Prepare(nullptr);
    CCardStarExchange* ui = Open();
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Tap(ui->cardTopTitleUI->imageQuestion->object());
    ScreenDriver::Frames(2);
    auto* intro = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->textTitle->text, "星芒兑换说明");
    EXPECT_EQ(intro->textMsg->text,
              "1. <color=#92CB76>3</color>个同品质的星芒可以随机兑换为<color=#92CB76>1</color>个高一个品质的星芒。\n\n"
              "2. S级星芒为最高品质星芒，无法参与兑换。\n\n");
}

}  // namespace
