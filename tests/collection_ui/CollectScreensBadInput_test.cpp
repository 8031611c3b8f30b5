// Bad input on the star array, the exchange and the bag: a gem in the save whose design
// row is gone does nothing and is logged on each screen, and missing templates are logged
// while the screen goes on working.
#include <gtest/gtest.h>

#include <string>

#include "collection_ui/CCardBagUI.h"
#include "collection_ui/CCardStarExchange.h"
#include "collection_ui/CCardStarListItem.h"
#include "collection_ui/CCardStarUI.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "tests/collection_ui/CollectScreenDriver.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageClicker.h"

namespace {

constexpr const char* kGone = "19999";  // no card_star row has this id

// Each search starts one character after the last hit, so overlapping matches count too: "aa" is
// found twice in "aaa", at 0 and at 1.
std::size_t Occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class CollectBadInputTest : public CollectScreenTest {
protected:
    // The save holds three copies of a gem whose row is gone, and one ordinary gem.
    void PrepareGoneGem() {
        Prepare([](CPlayerData& p) {
            CCardStarData gone;
            gone.cardStarDId = kGone;
            gone.count = 3;
            // Written straight into the saved map, while the ordinary gem below goes through
            // AddCardStar. An entry already under this id would be replaced.
            p.GetCardStarMgr().cardStarSaveData.cardStars.insert_or_assign(kGone, gone);
            p.AddCardStar("10001", 1);
            // Prepare boots the game again after this change, so the gems must be on disk by then
            // to be read back.
            p.GetCardStarMgr().SaveData();
        });
        // Asked of the instance that exists after the reboot: loading has to keep a gem whose id
        // has no row, or the tests below would have nothing to tap.
        ASSERT_EQ(CPlayerData::GetInstance()->GetCardStarCount(kGone), 3);
    }
    template <typename T>
    static CCardStarListItem* Gem(T* ui, const std::string& id) {
        // Searches the items already built in list 0, so the list has to be settled first. The
        // result is null when no item carries the id.
        for (auto* i : ListItems<CCardStarListItem>(ui))
            if (i->cardStarData->cardStarDId == id) return i;
        return nullptr;
    }
};

TEST_F(CollectBadInputTest, AGemWithoutItsRowCannotBeInlaidAndIsLogged) {
    PrepareGoneGem();
    auto* ui = OpenFromHub<CCardStarUI>("CCardRightBarUI/Star");
    ASSERT_NE(ui, nullptr);
    CCardStarListItem* gone = Gem(ui, kGone);
    ASSERT_NE(gone, nullptr);
    // Logged before any tap, so drawing the list is enough to report the missing row.
    EXPECT_NE(driver.Log().find("CCardStarListItem: no star gem row for 19999"), std::string::npos);
    ScreenDriver::Tap(gone->object());
    // Button 1 tries to inlay the gem selected by the tap before it. The slots must stay empty and
    // the first free index must still be 0.
    ScreenDriver::Tap(*ui->buttons[1].Get());
    ScreenDriver::Frames(2);
    EXPECT_TRUE(CPlayerData::GetInstance()->GetCardStarSlotList().empty());
    EXPECT_EQ(ui->GetEmptySlotIndex(), 0);
    EXPECT_NE(driver.Log().find("EquipCardStar fail, cardStarDId:19999"), std::string::npos);
    // The ordinary gem still goes in.
    ScreenDriver::Tap(Gem(ui, "10001")->object());
    // The refused gem must not block the screen: the same two taps with 10001 take the slot list
    // from empty to one entry.
    ScreenDriver::Tap(*ui->buttons[1].Get());
    ScreenDriver::Frames(2);
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardStarSlotList().size(), 1u);
}

TEST_F(CollectBadInputTest, AGemWithoutItsRowIsLockedInTheExchangeAndIsLogged) {
    PrepareGoneGem();
    auto* ui = OpenFromHub<CCardStarExchange>("CCardRightBarUI/StarExchange");
    ASSERT_NE(ui, nullptr);
    CCardStarListItem* gone = Gem(ui, kGone);
    ASSERT_NE(gone, nullptr);
    EXPECT_TRUE(gone->goLock->activeSelf());
    // The message may already be in the log from drawing the list, so the count is taken before
    // the tap and only a rise proves that the tap logged it.
    const std::size_t logged = Occurrences(driver.Log(), "cardstar:19999 config not exist");
    ScreenDriver::Tap(gone->object());
    // A settled list, with no placeholder waiting, is needed before the next gem is looked up in
    // it.
    Settle(ui);
    EXPECT_GT(Occurrences(driver.Log(), "cardstar:19999 config not exist"), logged);
    for (auto& slot : ui->starListItems) EXPECT_FALSE(slot);
    EXPECT_EQ(ui->selectQuality, "");
    ScreenDriver::Tap(Gem(ui, "10001")->object());
    Settle(ui);
    EXPECT_EQ(ui->selectQuality, "1");
}

TEST_F(CollectBadInputTest, AnItemWithoutItsRowOpensNothingInTheBagAndIsLogged) {
    PrepareGoneGem();
    auto* ui = OpenFromHub<CCardBagUI>("CCardBottomBarUI/Bag");
    ASSERT_NE(ui, nullptr);
    CCardItemIcon* gone = nullptr;
    for (auto* i : ListItems<CCardItemIcon>(ui))
        if (i->sid.designId == kGone) gone = i;
    ASSERT_NE(gone, nullptr);
    // The panels are counted before the tap and compared afterwards, so the check does not depend
    // on the layer being empty.
    const std::size_t panels = LayerChildren(CUI::LAYER_UI_LAYER2);
    ScreenDriver::Tap(gone->object());
    ScreenDriver::Frames(2);
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER2), panels);
    EXPECT_NE(driver.Log().find("CCardBagUI: no design row for 19999"), std::string::npos);
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardStarCount(kGone), 3);
}

TEST_F(CollectBadInputTest, MissingTemplatesAreLoggedAndTheScreensGoOn) {
    Prepare([](CPlayerData& p) {
        // Of the four copies, one is for the star array and three are for the exchange, whose loop
        // below taps the gem three times.
        p.AddCardStar("10001", 4);
        p.AddCard("1001", 0, 1);
    });
    // Taken after Prepare has booted the game again, so this is the cache of the running game.
    // Each template is erased just before the screen that needs it opens.
    auto& prefabs = CMain::resources->cachePrefabs;
    // The star array without its effect line: the gem still goes into its slot.
    prefabs.erase("CCardStarDescItem");
    auto* star = OpenFromHub<CCardStarUI>("CCardRightBarUI/Star");
    ASSERT_NE(star, nullptr);
    ScreenDriver::Tap(Gem(star, "10001")->object());
    ScreenDriver::Tap(*star->buttons[1].Get());
    ScreenDriver::Frames(2);
    EXPECT_NE(driver.Log().find("CCardStarDescItem can not be created"), std::string::npos);
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardStarSlotList().size(), 1u);
    // The next screen is opened from the hub, so this one must be gone first; if it stays, the
    // test ends here.
    ASSERT_TRUE(CloseAndWait(star, "Back"));

    // The exchange without the gem pop-up: the result stays and the tap is logged.
    prefabs.erase("CCardStarDetail");
    auto* exchange = OpenFromHub<CCardStarExchange>("CCardRightBarUI/StarExchange");
    ASSERT_NE(exchange, nullptr);
    for (int i = 0; i < 3; ++i) {
        // The gem is looked up afresh in every round, after the list has settled, and no item
        // pointer is kept from one tap to the next.
        ScreenDriver::Tap(Gem(exchange, "10001")->object());
        Settle(exchange);
    }
    ScreenDriver::Tap(*exchange->buttons[1].Get());
    // Gives the trade a second to finish before the result item is read.
    ScreenDriver::Run(1.0);
    ASSERT_NE(exchange->newCardStarItem.Get(), nullptr);
    ScreenDriver::Tap(exchange->newCardStarItem->object());
    ScreenDriver::Frames(2);
    EXPECT_NE(driver.Log().find("CCardStarDetail can not be created"), std::string::npos);
    ASSERT_TRUE(CloseAndWait(exchange, "Back"));

    // The bag without its menu: the tap is logged and the list still opens details.
    prefabs.erase("CCardBagMenuUI");
    auto* bag = OpenFromHub<CCardBagUI>("CCardBottomBarUI/Bag");
    ASSERT_NE(bag, nullptr);
    ScreenDriver::Tap(*bag->buttons[1].Get());
    ScreenDriver::Frames(2);
    EXPECT_NE(driver.Log().find("CCardBagMenuUI can not be created"), std::string::npos);
    // With no menu the layer stays empty, which also makes the count of 1 at the end mean that the
    // tap on card 1001 opened exactly one panel.
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER2), 0u);
    CCardItemIcon* icon = nullptr;
    for (auto* i : ListItems<CCardItemIcon>(bag))
        if (i->sid.designId == "1001") icon = i;
    ASSERT_NE(icon, nullptr);
    ScreenDriver::Tap(icon->object());
    ScreenDriver::Frames(2);
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER2), 1u);
}

}  // namespace
