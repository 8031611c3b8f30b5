// The gold pack shop played headless through its templates: the pack list with its
// tiles, card rows and price buttons; buying one and ten packs for gold through the
// dialog (spent, cards added, on disk); the opening one pack at a time with the counter,
// the shake and flight or Skip; the merged summary; refusals and bad data.
#include "hub_ui/CCardShop_CardPack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardDetail.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardShopResultUI.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CPlayerData.h"
#include "tests/hub_ui/ShopTestSupport.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Handle;
using platform::Object;
using shop_test::Active;
using shop_test::TipShown;

// About 0.042 s. The timings it guards are counted in whole frames, so a measured moment can fall
// a frame or two away from the nominal one.
constexpr double kTol = 2.5 / 60;  // two and a half frames

// Fetched anew on each call instead of kept in a variable, so checks made after a second
// driver.Boot() do not go through a pointer taken before it.
CPlayerData* Player() {
    return CPlayerData::GetInstance();
}

// This lookup and the four below return what is open on one layer, and the tests read a null
// result as "that screen is closed". The list, the opening and the summary share LAYER_UI_LAYER1,
// while the card detail and the dialog have layers of their own.
CCardShop_CardPackListUI* List() {
    return CUI::GetUI<CCardShop_CardPackListUI>(CUI::LAYER_UI_LAYER1);
}
CCardShop_OpenCardPackUI* Opening() {
    return CUI::GetUI<CCardShop_OpenCardPackUI>(CUI::LAYER_UI_LAYER1);
}
CCardShop_OpenCardPackResultUI* Summary() {
    return CUI::GetUI<CCardShop_OpenCardPackResultUI>(CUI::LAYER_UI_LAYER1);
}
CCardCollect_CardDetail* Detail() {
    return CUI::GetUI<CCardCollect_CardDetail>(CUI::LAYER_UI_LAYER2);
}
CConfirmDialog* Dialog() {
    return CUI::GetUI<CConfirmDialog>(CUI::LAYER_MSG_BOX);
}

// The sheet keeps the price as text, so it is parsed here; a text that is not a number makes
// std::stoi throw. A pack without a row gives -1, which the tests that need a real price catch
// with ASSERT_GT or by the price label.
int PriceOf(const std::string& pack) {
    auto row = CCardPackDesignData::GetData(pack);
    return row ? std::stoi(row->Price) : -1;
}

// False also when the button has no clicker at all, so a false result by itself does not prove
// that the button is there and grayed.
bool Enabled(CPanel& panel, int button) {
    CImageClicker* c = panel.GetButtonClicker(button);
    return c && c->IsEnabled();
}

// A card counts as face up when its back image exists and is switched off. A widget without a face
// object or without a back image counts as not face up, so a half-built card fails the check
// instead of crashing it.
bool FaceUp(const CCardShop_CardItem* item) {
    const CCardBattle_Card* face = item->cardBattle_Card.Get();
    return face && face->imageCardBack && !face->imageCardBack->object().activeSelf();
}

// Reads the direct children in sibling order, so comparing the result with a sorted list also
// checks the order on screen. Widgets already marked for destruction can still be children of the
// row and are left out. A row that no longer exists gives an empty list, the same as a row without
// cards.
std::vector<CCardShop_CardItem*> RowOf(const Handle<Object>& row) {
    std::vector<CCardShop_CardItem*> out;
    if (!row.Get()) return out;
    for (std::size_t i = 0; i < row->childCount(); ++i)
        if (auto* w = row->child(i)->GetComponent<CCardShop_CardItem>())
            if (!w->object().IsDestroyPending()) out.push_back(w);
    return out;
}

std::vector<std::string> IdsOf(const std::vector<CCardShop_CardItem*>& items) {
    std::vector<std::string> ids;
    for (auto* i : items) ids.push_back(i->pCardData ? i->pCardData->cardDId : "<none>");
    return ids;
}

// Leaves out tiles waiting for destruction, as RowOf does. The tests match tile i with key i of
// the sheet, so they depend on the tiles coming back in the order they were built.
std::vector<CCardShop_CardPackItem*> Tiles(CCardShop_CardPackListUI* ui) {
    std::vector<CCardShop_CardPackItem*> out;
    for (auto* t : ui->object().GetComponentsInChildren<CCardShop_CardPackItem>())
        if (!t->object().IsDestroyPending()) out.push_back(t);
    return out;
}

// The second argument is the quality and the count is fixed at 1, so repeated cards in a fixture
// are separate draws that the summary has to add up.
CCardData Card(const std::string& id, int quality) {
    CCardData c(id, quality);
    c.count = 1;
    return c;
}

// A pack row of the sheet with those card ids, priced price.
void PutPack(const std::string& id, const std::vector<std::string>& cards, int price,
             const std::string& image = "pack_hero") {
    // PutRow files the row under its id, so a list must be opened after this call to show these
    // cards. Reusing an id, as the row-split test does for its cases, relies on the new row taking
    // the place of the old one.
    auto row = std::make_shared<CCardPackDesignDataDetail>();
    row->CardPackId = id;
    row->Name = "测试卡包";
    row->CardIdList = cards;
    row->Price = std::to_string(price);
    row->Image = image;
    CCardPackDesignData::PutRow(id, row);
}

// Boots the game for each test and offers three ways in: Open for the pack list, OpenPacks for the
// opening screen without a purchase, and BuyThroughDialog for the whole route from list to
// opening. Until measures the animations in simulated time.
class CardPackShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a game
        // that did not boot.
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // The pack list with that much gold, started and its tiles built.
    CCardShop_CardPackListUI* Open(int gold, const std::string& selected = "") {
        // The gold goes in before the list is created, because the state of the buy buttons
        // depends on whether it covers one or ten prices.
        Player()->SetGold(gold);
        auto* ui =
            CUI::Create<CCardShop_CardPackListUI>("CCardShop_CardPackListUI", CUI::LAYER_UI_LAYER1);
        // Set between creation and the first frame, so the list starts on this pack. With an empty
        // name the list makes its own choice, the first pack of the sheet.
        if (ui && !selected.empty()) ui->selectedCardPackId = selected;
        ScreenDriver::Frames(4);
        return ui;
    }
    // The opening screen over a fixture of drawn packs, started.
    CCardShop_OpenCardPackUI* OpenPacks(std::vector<std::vector<CCardData>> packs) {
        auto* ui =
            CUI::Create<CCardShop_OpenCardPackUI>("CCardShop_OpenCardPackUI", CUI::LAYER_UI_LAYER1);
        if (!ui) return nullptr;
        // The packs and the pack id are filled in before the first frame, so the screen finds them
        // when it starts. No gold is spent and no card is added on this route; the pack id is the
        // first of the sheet whatever cards the fixture holds.
        ui->packResultList = std::move(packs);
        ui->cardPackId = CCardPackDesignData::GetKeys().front();
        ScreenDriver::Frames(2);
        return ui;
    }
    // Taps the buy button, then OK in the dialog.
    void BuyThroughDialog(CCardShop_CardPackListUI* ui, int button) {
        ScreenDriver::Tap(*ui->buttons[button]);
        ScreenDriver::Frames(2);
        CConfirmDialog* d = Dialog();
        // A fatal assertion leaves only this helper, not the test that called it. The test goes
        // on, and its own checks on gold and screens then fail as well.
        ASSERT_NE(d, nullptr);
        ScreenDriver::Tap(*d->buttons[1]);
        ScreenDriver::Frames(3);
    }
    // Steps frames until pred holds; the seconds taken or -1.
    template <typename Pred>
    static double Until(Pred pred, double cap = 5.0) {
        // The time is a sum of simulated frames, not wall-clock time. The predicate is tested
        // before the first frame, so a state that already holds gives 0, and one that first holds
        // after three frames gives 3 * kFrame. On reaching the cap the result is -1, which the
        // EXPECT_NEAR checks reject.
        double t = 0;
        while (t < cap) {
            if (pred()) return t;
            HeadlessBoot::Frame();
            t += ScreenDriver::kFrame;
        }
        return -1;
    }
    ScreenDriver driver{"card_pack_shop"};
};

TEST_F(CardPackShopTest, TheListShowsEveryPackSelectsTheFirstAndItsCardsOnTwoRows) {
    const auto keys = CCardPackDesignData::GetKeys();
    ASSERT_FALSE(keys.empty());
    const int price = PriceOf(keys.front());
    // Gold for ten packs, so neither buy button is short while the list is checked.
    CCardShop_CardPackListUI* ui = Open(10 * price);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->selectedCardPackId, keys.front());
    auto tiles = Tiles(ui);
    // Fatal, because the loop below indexes the tiles by the position of the key.
    ASSERT_EQ(tiles.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto row = CCardPackDesignData::GetData(keys[i]);
        EXPECT_EQ(tiles[i]->textName->text, row->Name);
        EXPECT_TRUE(tiles[i]->textName->object().activeInHierarchy());
        ASSERT_TRUE(tiles[i]->imageCardPack->sprite);
        EXPECT_EQ(tiles[i]->imageCardPack->sprite->name, row->Image);
        // Only the selected tile has the still frame and the orange name.
        EXPECT_EQ(tiles[i]->bIsBlinking, i == 0);
        const bool framed =
            tiles[i]->transBlink->GetComponentInChildren<CCardCollect_CardBlinker>() != nullptr;
        EXPECT_EQ(framed, i == 0);
    }
    EXPECT_EQ(ui->checkCardPackItem.Get(), tiles[0]);
    // The green channel tells the two name colours apart: 175/255 is about 0.69 on the selected
    // tile, while a tile that loses the selection goes back to 1.0.
    EXPECT_NEAR(tiles[0]->textName->color.g, 175 / 255.0f, 0.01f);
    auto* frame = tiles[0]->transBlink->GetComponentInChildren<CCardCollect_CardBlinker>();
    EXPECT_FALSE(frame->isAni);
    EXPECT_EQ(frame->shapeStr, "rect_bold");

    // The pack's cards: first half up, the rest down, ascending, face up at 0.8.
    const auto& ids = CCardPackDesignData::GetData(keys.front())->CardIdList;
    // The split follows the order of the sheet and comes before the sorting. Four ids all go up;
    // five give 5 / 2 = 2 up and 3 down.
    const std::size_t up = ids.size() < 5 ? ids.size() : ids.size() / 2;
    std::vector<std::string> wantUp(ids.begin(), ids.begin() + up);
    std::vector<std::string> wantDown(ids.begin() + up, ids.end());
    // Each row is sorted on its own and as text, which equals numeric order as long as the ids
    // have the same number of digits.
    std::sort(wantUp.begin(), wantUp.end());
    std::sort(wantDown.begin(), wantDown.end());
    EXPECT_EQ(IdsOf(RowOf(ui->cardShowPanelUp)), wantUp);
    EXPECT_EQ(IdsOf(RowOf(ui->cardShowPanelDown)), wantDown);
    for (auto* w : RowOf(ui->cardShowPanelUp)) {
        EXPECT_TRUE(FaceUp(w));
        EXPECT_NEAR(w->transform().localScale().x, 0.8f, 1e-4f);
        EXPECT_EQ(w->pCardData->quality, 0);
    }
    // The labels show what each button charges.
    EXPECT_EQ(ui->textPrice1->text(), std::to_string(price));
    EXPECT_EQ(ui->textPrice2->text(), std::to_string(10 * price));
}

TEST_F(CardPackShopTest, ACardOfTheRowsOpensItsDetailAndBackClosesTheList) {
    // No gold at all: looking at the cards must not depend on being able to buy the pack.
    CCardShop_CardPackListUI* ui = Open(0);
    ASSERT_NE(ui, nullptr);
    auto row = RowOf(ui->cardShowPanelUp);
    ASSERT_FALSE(row.empty());
    // The last widget lies on top of the others.
    ScreenDriver::Tap(row.back()->object());
    ScreenDriver::Frames(2);
    CCardCollect_CardDetail* detail = Detail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->pCardData);
    EXPECT_EQ(detail->pCardData->cardDId, row.back()->pCardData->cardDId);
    EXPECT_EQ(detail->pCardData->quality, 0);
    // It flies in from the widget, its buttons hidden.
    EXPECT_LT(glm::distance(detail->initPos, row.back()->transform().position()), 0.5f);
    ASSERT_TRUE(detail->transButtonPanel);
    EXPECT_FALSE(detail->transButtonPanel->object().activeSelf());
    // Destroyed at once, so that the detail on the higher layer is not still open when the list's
    // back button is tapped.
    platform::DestroyImmediate(&detail->object());

    ScreenDriver::Tap(*ui->buttons[0]);
    ScreenDriver::Frames(2);
    EXPECT_EQ(List(), nullptr);
}

TEST_F(CardPackShopTest, FewerThanFiveCardsFillTheUpperRowAndMoreSplitAtHalf) {
    // The third case shows that the split comes first: 3001 and 1003 are the first two of five, so
    // the upper row is 1003, 3001. Sorting before splitting would have put 1001 and 1003 there.
    // Seven ids give 7 / 2 = 3 up and 4 down.
    struct Case {
        std::vector<std::string> ids;
        std::vector<std::string> up, down;
    } cases[] = {
        {{"2001", "1001", "3001"}, {"1001", "2001", "3001"}, {}},
        {{"1001", "1003", "2001", "2003"}, {"1001", "1003", "2001", "2003"}, {}},
        {{"3001", "1003", "2001", "2003", "1001"}, {"1003", "3001"}, {"1001", "2001", "2003"}},
        {{"1001", "1003", "1006", "2001", "2003", "2009", "3001"},
         {"1001", "1003", "1006"},
         {"2001", "2003", "2009", "3001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        PutPack("fixture_pack", c.ids, 10);
        CCardShop_CardPackListUI* ui = Open(0, "fixture_pack");
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(IdsOf(RowOf(ui->cardShowPanelUp)), c.up);
        EXPECT_EQ(IdsOf(RowOf(ui->cardShowPanelDown)), c.down);
        // Removed immediately, so that the next case's list is the only one on the layer.
        platform::DestroyImmediate(&ui->object());
    }
}

TEST_F(CardPackShopTest, TappingAnotherPackMovesTheFrameAndReusesWidgetsOfSharedCards) {
    const auto keys = CCardPackDesignData::GetKeys();
    ASSERT_GE(keys.size(), 2u);
    CCardShop_CardPackListUI* ui = Open(0);
    ASSERT_NE(ui, nullptr);
    auto tiles = Tiles(ui);
    // Handles instead of raw pointers, because some of these widgets are destroyed by the tap
    // below. A handle then gives null, which the last loop checks; a raw pointer would dangle.
    std::map<std::string, Handle<CCardShop_CardItem>> before;
    for (auto* w : RowOf(ui->cardShowPanelUp)) before[w->pCardData->cardDId] = w;
    for (auto* w : RowOf(ui->cardShowPanelDown)) before[w->pCardData->cardDId] = w;

    ScreenDriver::Tap(tiles[1]->object());
    ScreenDriver::Frames(2);
    EXPECT_EQ(ui->selectedCardPackId, keys[1]);
    EXPECT_EQ(ui->checkCardPackItem.Get(), tiles[1]);
    EXPECT_FALSE(tiles[0]->bIsBlinking);
    EXPECT_EQ(tiles[0]->transBlink->GetComponentInChildren<CCardCollect_CardBlinker>(), nullptr);
    EXPECT_NEAR(tiles[0]->textName->color.g, 1.0f, 1e-4f);
    EXPECT_TRUE(tiles[1]->bIsBlinking);

    const auto& ids = CCardPackDesignData::GetData(keys[1])->CardIdList;
    // The same split as in the list test, worked out again because the second pack may have a
    // different number of cards.
    const std::size_t up = ids.size() < 5 ? ids.size() : ids.size() / 2;
    std::vector<std::string> wantUp(ids.begin(), ids.begin() + up);
    std::sort(wantUp.begin(), wantUp.end());
    auto upRow = RowOf(ui->cardShowPanelUp);
    EXPECT_EQ(IdsOf(upRow), wantUp);
    EXPECT_EQ(RowOf(ui->cardShowPanelDown).size(), ids.size() - up);
    // A card the old upper row showed keeps its widget there.
    int reused = 0;
    for (auto* w : upRow) {
        auto it = before.find(w->pCardData->cardDId);
        // Comparing the widget itself, not just its card id, tells a reused widget from a new one
        // showing the same card. The check needs sheet data in which the first two packs share at
        // least one card that lands in the upper row.
        if (it != before.end() && it->second.Get() == w) ++reused;
    }
    EXPECT_GT(reused, 0);
    // Cards of the old pack that the new one lacks are gone.
    for (auto& [id, h] : before) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            EXPECT_EQ(h.Get(), nullptr) << id;
        }
    }
}

TEST_F(CardPackShopTest, TheBuyButtonsGrayWhileTheGoldIsShortOfOneAndTenPrices) {
    const std::string pack = CCardPackDesignData::GetKeys().front();
    const int price = PriceOf(pack);
    ASSERT_GT(price, 0);
    // Both sides of each limit. With a price of 100 the amounts are 99, 100, 999 and 1000: one
    // pack becomes affordable at 100 and ten at 1000, so having exactly the price is enough.
    struct Case {
        int gold;
        bool one, ten;
    } cases[] = {{price - 1, false, false},
                 {price, true, false},
                 {10 * price - 1, true, false},
                 {10 * price, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        CCardShop_CardPackListUI* ui = Open(c.gold);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(Enabled(*ui, 1), c.one);
        EXPECT_EQ(Enabled(*ui, 2), c.ten);
        platform::DestroyImmediate(&ui->object());
    }
}

TEST_F(CardPackShopTest, BuyingOnePackSpendsItsPriceAddsTheCardAndOpensIt) {
    const std::string pack = CCardPackDesignData::GetKeys().front();
    const int price = PriceOf(pack);
    // The odd 7 on top shows that the price is subtracted: a purchase that took all the gold would
    // leave 0 instead.
    CCardShop_CardPackListUI* ui = Open(price + 7);
    ASSERT_NE(ui, nullptr);
    const int cards = Player()->GetAllCardCount();
    ScreenDriver::Tap(*ui->buttons[1]);
    ScreenDriver::Frames(2);
    CConfirmDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textMsg->text, "购买1个" + CCardPackDesignData::GetData(pack)->Name + ",确定吗?");
    // Cancel changes nothing.
    ScreenDriver::Tap(*d->buttons[0]);
    ScreenDriver::Frames(2);
    EXPECT_EQ(Player()->GetGold(), price + 7);
    // Cancelling must leave the list open, since the purchase below goes on with the same panel.
    ASSERT_NE(List(), nullptr);

    BuyThroughDialog(ui, 1);
    EXPECT_EQ(Player()->GetGold(), 7);
    EXPECT_EQ(Player()->GetAllCardCount(), cards + 1);
    EXPECT_EQ(List(), nullptr);
    CCardShop_OpenCardPackUI* open = Opening();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->totalCount, 1);
    EXPECT_EQ(open->cardPackId, pack);
    EXPECT_EQ(open->textCount->text, "1/1");

    // On disk: the next run of the game has the gold and the card.
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    // Read after a second boot, so both values come from the saved data. The panel pointers above
    // belong to the earlier run and are not used from here on.
    EXPECT_EQ(Player()->GetGold(), 7);
    EXPECT_EQ(Player()->GetAllCardCount(), cards + 1);
}

TEST_F(CardPackShopTest, TenPacksForExactlyTenPricesOpenOneByOneAndEndInTheSummary) {
    const std::string pack = CCardPackDesignData::GetKeys().front();
    const int price = PriceOf(pack);
    CCardShop_CardPackListUI* ui = Open(10 * price);
    ASSERT_NE(ui, nullptr);
    const int cards = Player()->GetAllCardCount();
    BuyThroughDialog(ui, 2);
    EXPECT_EQ(Player()->GetGold(), 0);
    EXPECT_EQ(Player()->GetAllCardCount(), cards + 10);
    CCardShop_OpenCardPackUI* open = Opening();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->totalCount, 10);
    ASSERT_EQ(open->packResultList.size(), 10u);
    // Tallied before the first pack is opened, because opening takes packs out of packResultList.
    // The key joins id and quality, as in 1003_1, so the same card at two qualities is counted
    // separately.
    std::map<std::string, int> drawn;
    for (const auto& p : open->packResultList) {
        ASSERT_EQ(p.size(), 1u);
        ++drawn[p[0].cardKey()];
    }
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(open->textCount->text, std::to_string(i) + "/10");
        ASSERT_TRUE(Active(open->buttons[1].Get()));
        EXPECT_FALSE(Active(open->buttons[0].Get()));
        // Skip opens the current pack without waiting for the shake, then Next moves on. After the
        // tenth Next no pack is left, so the opening closes and the summary takes its place.
        ScreenDriver::Tap(*open->buttons[1]);
        ScreenDriver::Frames(2);
        EXPECT_TRUE(Active(open->buttons[0].Get()));
        ScreenDriver::Tap(*open->buttons[0]);
        ScreenDriver::Frames(2);
    }
    EXPECT_EQ(Opening(), nullptr);
    CCardShop_OpenCardPackResultUI* sum = Summary();
    ASSERT_NE(sum, nullptr);
    int total = 0;
    for (const CCardData& c : sum->rewards) {
        // Indexing the map with a key that was not drawn adds it with 0, so a stray summary entry
        // is compared with 0. A card listed twice would pass here with its full count both times,
        // but would push the total above 10.
        EXPECT_EQ(c.count, drawn[c.cardKey()]) << c.cardKey();
        total += c.count;
    }
    EXPECT_EQ(total, 10);
    EXPECT_EQ(sum->rewards.size(), drawn.size());
}

TEST_F(CardPackShopTest, TooLittleGoldShowsTheTipAndChangesNothing) {
    const std::string pack = CCardPackDesignData::GetKeys().front();
    const int price = PriceOf(pack);
    // One gold short of each button's price: with a price of 100, 99 gold for the single pack and
    // 999 for ten.
    struct Case {
        int gold;
        int button;
    } cases[] = {{price - 1, 1}, {10 * price - 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CCardShop_CardPackListUI* ui = Open(c.gold);
        ASSERT_NE(ui, nullptr);
        const int cards = Player()->GetAllCardCount();
        // The grayed button does nothing; the panel's own handler refuses with the tip.
        ScreenDriver::Tap(*ui->buttons[c.button]);
        ScreenDriver::Frames(1);
        EXPECT_EQ(Dialog(), nullptr);
        ui->OnClickButton(c.button);
        ScreenDriver::Frames(1);
        EXPECT_TRUE(TipShown("金币不足"));
        EXPECT_EQ(Dialog(), nullptr);
        // Calls the purchase directly, past both button and dialog, to show that it checks the
        // gold itself and reports the refusal by returning false.
        EXPECT_FALSE(ui->BuyCardPack(c.button == 1 ? 1 : 10));
        ScreenDriver::Frames(2);
        EXPECT_EQ(Player()->GetGold(), c.gold);
        EXPECT_EQ(Player()->GetAllCardCount(), cards);
        EXPECT_EQ(Opening(), nullptr);
        EXPECT_NE(List(), nullptr);
        platform::DestroyImmediate(&ui->object());
    }
}

TEST_F(CardPackShopTest, TappingThePackShakesItBurstsItAndFliesTheCardOut) {
    CCardShop_OpenCardPackUI* open = OpenPacks({{Card("1001", 0)}, {Card("2001", 0)}});
    ASSERT_NE(open, nullptr);
    CCardShop_CardPackItem* pack = open->cardPackItem.Get();
    CCardShop_CardItem* slot = open->cardItems[0].Get();
    ASSERT_TRUE(pack && slot);
    EXPECT_EQ(open->textCount->text, "1/2");
    EXPECT_NEAR(pack->transform().localScale().x, 1.3f, 1e-4f);
    EXPECT_TRUE(pack->bIsBlinking);
    EXPECT_FALSE(pack->textName->object().activeSelf());
    EXPECT_FALSE(slot->object().activeSelf());
    // Both resting places are noted before the tap, since the shake moves the pack and the flight
    // starts the card slot at the pack instead of at its home.
    const glm::vec3 home = pack->transform().position();
    const glm::vec3 slotHome = slot->transform().position();

    ScreenDriver::Tap(pack->object());
    // Skip and the pack's own clicker are both off during the shake, so neither can start a second
    // opening on top of the running one.
    EXPECT_FALSE(Active(open->buttons[1].Get()));
    EXPECT_FALSE(pack->object().GetComponent<CImageClicker>()->IsEnabled());
    EXPECT_FALSE(pack->bIsBlinking);
    // Shaking for a second.
    float moved = 0;
    // 50 frames are about 0.83 s, which stays inside the one-second shake. The largest distance is
    // kept, because the pack may be close to home in any single frame.
    for (int i = 0; i < 50; ++i) {
        ScreenDriver::Frames(1);
        moved = std::max(moved, glm::distance(pack->transform().position(), home));
    }
    EXPECT_GT(moved, 1.0f);
    EXPECT_LE(moved, 43.0f);
    // Then it bursts: 2.5 times and transparent by 1.2 s.
    const double burst = Until(
        [pack] { return pack->object().GetComponent<platform::CanvasGroup>()->alpha < 0.01f; });
    // The count of the burst starts after the 50 frames, so they are added back: 0.83 s plus about
    // 0.37 s makes 1.2 s from the tap.
    EXPECT_NEAR(50.0 / 60 + burst, 1.2, kTol);
    EXPECT_NEAR(pack->transform().localScale().x, 2.5f, 0.05f);
    // The slot leaves the pack and is back home 0.35 s later, then turns face up.
    const double out = Until([slot] { return slot->object().activeSelf(); });
    EXPECT_NEAR(50.0 / 60 + burst + out, 1.2, kTol);
    EXPECT_LT(glm::distance(slot->transform().position(), home), 40.0f);
    // Next appears when the flight ends, so its button serves as the signal for the arrival, and
    // the slot's position is checked right after it.
    const double back = Until([&] { return Active(open->buttons[0].Get()); });
    EXPECT_NEAR(back, 0.35, kTol);
    EXPECT_LT(glm::distance(slot->transform().position(), slotHome), 0.5f);
    ASSERT_TRUE(slot->pCardData);
    EXPECT_EQ(slot->pCardData->cardDId, "1001");
    // The card turns over after landing, so the face is checked only once this time has passed.
    ScreenDriver::Run(0.4);
    EXPECT_TRUE(FaceUp(slot));
    EXPECT_EQ(open->packResultList.size(), 1u);
    // The drawn card opens its detail.
    ScreenDriver::Tap(slot->object());
    ScreenDriver::Frames(2);
    ASSERT_NE(Detail(), nullptr);
    EXPECT_EQ(Detail()->pCardData->cardDId, "1001");
    EXPECT_LT(glm::distance(Detail()->initPos, slotHome), 0.5f);
    EXPECT_FALSE(Detail()->transButtonPanel->object().activeSelf());
    platform::DestroyImmediate(&Detail()->object());

    // Next shows the second pack again, opaque, blinking, tappable.
    ScreenDriver::Tap(*open->buttons[0]);
    ScreenDriver::Frames(1);
    EXPECT_EQ(open->textCount->text, "2/2");
    EXPECT_NEAR(pack->object().GetComponent<platform::CanvasGroup>()->alpha, 1.0f, 1e-4f);
    // The burst left the pack at 2.5 times its size and transparent. The same object is used for
    // the next pack, so scale, opacity and clicker all have to be put back.
    EXPECT_NEAR(pack->transform().localScale().x, 1.3f, 1e-4f);
    EXPECT_TRUE(pack->object().GetComponent<CImageClicker>()->IsEnabled());
    EXPECT_TRUE(pack->bIsBlinking);
    EXPECT_FALSE(slot->object().activeSelf());
}

TEST_F(CardPackShopTest, SkipOpensOnlyTheCurrentPackWithoutTheShake) {
    CCardShop_OpenCardPackUI* open =
        OpenPacks({{Card("1001", 0)}, {Card("2001", 0)}, {Card("3001", 0)}});
    ASSERT_NE(open, nullptr);
    CCardShop_CardPackItem* pack = open->cardPackItem.Get();
    CCardShop_CardItem* slot = open->cardItems[0].Get();
    const glm::vec3 home = pack->transform().position();
    ScreenDriver::Tap(*open->buttons[1]);
    // At once: the card in its slot, the pack faded where it stood, Next shown.
    EXPECT_TRUE(slot->object().activeSelf());
    EXPECT_EQ(slot->pCardData->cardDId, "1001");
    EXPECT_TRUE(Active(open->buttons[0].Get()));
    EXPECT_FALSE(Active(open->buttons[1].Get()));
    EXPECT_NEAR(pack->object().GetComponent<platform::CanvasGroup>()->alpha, 0.0f, 1e-4f);
    // Half a second later the pack has neither moved nor grown, so Skip has left no shake or burst
    // running behind it.
    ScreenDriver::Run(0.5);
    EXPECT_LT(glm::distance(pack->transform().position(), home), 0.01f);
    EXPECT_NEAR(pack->transform().localScale().x, 1.3f, 1e-4f);
    EXPECT_TRUE(FaceUp(slot));
    // Only that pack left the queue; the faded pack opens nothing more.
    EXPECT_EQ(open->packResultList.size(), 2u);
    EXPECT_EQ(open->resultList.size(), 1u);
    ScreenDriver::Tap(pack->object());
    // Longer than a full opening, which takes about 1.2 + 0.35 = 1.55 s, so a tap that did start
    // one would have shortened the queue by the time it is checked.
    ScreenDriver::Run(2.0);
    EXPECT_EQ(open->packResultList.size(), 2u);
}

TEST_F(CardPackShopTest, TheSummaryMergesRepeatsAndOrdersByTypeIdAndLevel) {
    CCardShop_OpenCardPackUI* open = OpenPacks({{Card("3001", 0)},
                                                {Card("1003", 0)},
                                                {Card("2001", 0)},
                                                {Card("1003", 0)},
                                                {Card("1001", 0)},
                                                {Card("1003", 1)}});
    ASSERT_NE(open, nullptr);
    // One Skip and one Next for each of the six packs; the last Next leads to the summary.
    for (int i = 0; i < 6; ++i) {
        ScreenDriver::Tap(*open->buttons[1]);
        ScreenDriver::Frames(1);
        ScreenDriver::Tap(*open->buttons[0]);
        ScreenDriver::Frames(1);
    }
    CDebug::Capture log;
    ScreenDriver::Frames(3);
    CCardShop_OpenCardPackResultUI* sum = Summary();
    ASSERT_NE(sum, nullptr);
    std::vector<std::pair<std::string, int>> got;
    for (const CCardData& c : sum->rewards) got.emplace_back(c.cardKey(), c.count);
    // The two draws of 1003 at quality 0 become one entry with count 2, while the one at quality 1
    // stays apart because its key differs. Ids ascend, and within one id the higher quality comes
    // first.
    const std::vector<std::pair<std::string, int>> want = {
        {"1001_0", 1}, {"1003_1", 1}, {"1003_0", 2}, {"2001_0", 1}, {"3001_0", 1}};
    EXPECT_EQ(got, want);
    // Five entries: two rows, each card face up with its count.
    EXPECT_EQ(sum->contentPanel->sizeDelta(), glm::vec2(530, 525));
    auto items = sum->object().GetComponentsInChildren<CCardCollect_CardListItem>();
    ASSERT_EQ(items.size(), 5u);
    // The third cell is 1003_0, the one entry that was drawn twice.
    EXPECT_EQ(items[2]->countText->text, "x2");
    // The dark background closes it.
    ScreenDriver::TapAt({360, 1200});
    ScreenDriver::Frames(1);
    EXPECT_EQ(Summary(), nullptr);
}

TEST_F(CardPackShopTest, AMissingPackRowOrCardRowIsLoggedAndShowsNothing) {
    // Started before the list is opened, because the missing row is reported while the list starts
    // up.
    CDebug::Capture log;
    // More gold than the purchase should need, so the refusals below come from the missing row and
    // not from the tip for too little gold.
    CCardShop_CardPackListUI* ui = Open(100000, "no_such_pack");
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(log.Contains("card_pack: no row no_such_pack")) << log.Text();
    EXPECT_TRUE(RowOf(ui->cardShowPanelUp).empty());
    EXPECT_FALSE(ui->BuyCardPack(1));
    ui->OnClickButton(1);
    ScreenDriver::Frames(2);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Player()->GetGold(), 100000);
    EXPECT_EQ(Opening(), nullptr);
    platform::DestroyImmediate(&ui->object());

    PutPack("fixture_pack", {"1001", "no_such_card", "2001"}, 10);
    ui = Open(0, "fixture_pack");
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(log.Contains("no card row for no_such_card")) << log.Text();
    // The unknown card is passed over and its neighbours are still shown, without a gap between
    // them.
    EXPECT_EQ(IdsOf(RowOf(ui->cardShowPanelUp)), (std::vector<std::string>{"1001", "2001"}));
}

TEST_F(CardPackShopTest, MissingTemplatesAndSpritesAreLogged) {
    // Templates are taken out of this cache one step after another, and none is put back within
    // the test. Each step therefore runs without the earlier ones too, and erases a template
    // before opening the screen that needs it.
    auto& cache = CMain::resources->cachePrefabs;
    CDebug::Capture log;
    PutPack("fixture_pack", {"1001"}, 10, "no_such_sprite");
    CCardShop_CardPackListUI* list = Open(0, "fixture_pack");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(log.Contains("no sprite no_such_sprite")) << log.Text();
    platform::DestroyImmediate(&list->object());

    cache.erase("CCardShop_OpenCardPackResultUI");
    CCardShop_OpenCardPackUI* open = OpenPacks({{Card("1001", 0)}});
    ASSERT_NE(open, nullptr);
    ScreenDriver::Tap(*open->buttons[1]);
    ScreenDriver::Tap(*open->buttons[0]);
    ScreenDriver::Frames(1);
    EXPECT_TRUE(log.Contains("CCardShop_OpenCardPackResultUI can not be created")) << log.Text();
    // The opening closes even though the summary that should follow it could not be created, so
    // the player is not left on an empty screen.
    EXPECT_EQ(Opening(), nullptr);

    cache.erase("CCardShop_CardItem");
    CCardShop_CardPackListUI* ui = Open(0);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(log.Contains("CCardShop_CardItem can not be created")) << log.Text();
    EXPECT_TRUE(RowOf(ui->cardShowPanelUp).empty());
    platform::DestroyImmediate(&ui->object());

    cache.erase("CCardShop_CardPackItem");
    cache.erase("CCardShop_OpenCardPackUI");
    const std::string pack = CCardPackDesignData::GetKeys().front();
    // Gold for exactly one pack, so a completed purchase shows as 0 below.
    ui = Open(PriceOf(pack));
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(log.Contains("CCardShop_CardPackItem can not be created")) << log.Text();
    EXPECT_TRUE(Tiles(ui).empty());
    // The purchase still goes through; only its opening screen is missing.
    const int cards = Player()->GetAllCardCount();
    // Works with no tile on the list, because the purchase goes by the selected pack id and not by
    // a tile. The gold is spent and the card added although the opening screen fails to appear.
    EXPECT_TRUE(ui->BuyCardPack(1));
    EXPECT_TRUE(log.Contains("CCardShop_OpenCardPackUI can not be created")) << log.Text();
    EXPECT_EQ(Player()->GetGold(), 0);
    EXPECT_EQ(Player()->GetAllCardCount(), cards + 1);
}

TEST_F(CardPackShopTest, EverySpriteTheTemplatesAndThePackSheetNameIsInTheAtlas) {
    auto atlas = CMain::resources->GetPrefabCached<CResources::AtlasPtr>(CResources::kAtlasKey);
    ASSERT_NE(atlas, nullptr);
    for (const char* name :
         {"CCardShop_CardPackListUI", "CCardShop_CardPackItem", "CCardShop_OpenCardPackUI",
          "CCardShop_OpenCardPackResultUI", "CRewardCardUI"}) {
        SCOPED_TRACE(name);
        // The template is read from its file instead of being opened as a screen, so sprites named
        // on parts that start hidden are checked as well.
        std::ifstream in(std::string(CARDGAME_TEST_DATA) + "/Prefabs/UI/" + name + ".json");
        ASSERT_TRUE(in);
        const nlohmann::json t = nlohmann::json::parse(in);
        // A std::function, because the lambda has to call itself by name for the child nodes. A
        // node without components or children yields an empty array, which ends the descent.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            for (const auto& c : node.value("components", nlohmann::json::array()))
                if (c.contains("fields") && c["fields"].contains("sprite")) {
                    const std::string sprite = c["fields"]["sprite"];
                    // Not fatal, so one run lists all the missing sprites of the templates instead
                    // of stopping at the first.
                    EXPECT_NE(atlas->GetSprite(sprite), nullptr) << sprite;
                }
            for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
        };
        walk(t);
    }
    // Pack pictures are named in the sheet and put on the tiles at run time, so walking the
    // templates does not cover them.
    for (const std::string& id : CCardPackDesignData::GetKeys())
        EXPECT_NE(atlas->GetSprite(CCardPackDesignData::GetData(id)->Image), nullptr) << id;
}

}  // namespace
