// The card upgrade screen played headless through its template from the right bar's
// button: the list's order and greys, choosing a card, the cost row and its refusals, an
// upgrade with its balances, collection, decks, title bar and animation, the close back
// to the hub with every pooled item returned, and the next boot.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardUpgradeUI.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CSheep.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardHubBars.h"
#include "hub_ui/CCardMainUI.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/ui/Label.h"
#include "tests/collection_ui/GrowthScreenSupport.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CScrollViewClicker.h"

namespace {

using namespace growth_test;
using Order = std::vector<std::tuple<std::string, int, int>>;

CCardUpgradeUI* Screen() {
    return CUI::GetUI<CCardUpgradeUI>(CUI::LAYER_UI_LAYER1);
}

CCardUpgradeUI* OpenFromHub(std::size_t stacks) {
    if (!ScreenDriver::Tap("CCardRightBarUI/Upgrade")) return nullptr;
    ScreenDriver::Frames(2);
    CCardUpgradeUI* ui = Screen();
    if (!ui || !RunUntilListBuilt(ui, stacks)) return nullptr;
    SkipGuides();
    return ui;
}

std::string LabelText(const platform::Label* l) {
    return l ? l->text : "<none>";
}

bool Tinted(const platform::Object* o, glm::u8vec4 c) {
    const auto* img = o ? o->GetComponent<platform::Image>() : nullptr;
    if (!img) return false;
    const platform::Color want = platform::Color::FromBytes(c.r, c.g, c.b, c.a);
    return std::abs(img->color.r - want.r) < 0.01f && std::abs(img->color.a - want.a) < 0.01f;
}

// Texts popped under the new card's transform.
std::vector<std::string> PoppedTexts(CCardUpgradeUI* ui) {
    std::vector<std::string> out;
    CCardBattle_Card* w = ui->newCard.Get();
    if (!w) return out;
    for (auto* l : w->object().GetComponentsInChildren<platform::Label>(true))
        if (l->text.find('+') != std::string::npos) out.push_back(l->text);
    return out;
}

TEST(CardUpgradeScreenTest, AnUpgradeSpendsTheRowMovesTheStackAndSurvivesTheNextBoot) {
    ScreenDriver driver("upgrade_main");
    ASSERT_TRUE(BootWithGrowthOpen(driver)) << driver.Log();
    SetCollection({{"1001", 0, 2}, {"1005", 5, 1}, {"2011", 2, 1}, {"8001", 0, 1}});
    CPlayerData* p = CPlayerData::GetInstance();
    CCardMgr& cards = p->GetCardMgr();
    ASSERT_TRUE(cards.AddCardToGroup(CCardMgr::defaultCardGroup, "1001", 0));
    SetBalances(10000, 100, 0);
    const std::size_t pooledBefore = PooledListItems();

    CCardUpgradeUI* ui = OpenFromHub(4);
    ASSERT_NE(ui, nullptr) << driver.Log();
    EXPECT_TRUE(HubHidden());
    EXPECT_EQ(CMain::GetBackGroundInstance()->GetColor(), glm::u8vec4(29, 181, 228, 255));
    // Upgradable first, then level, type and id; the capped stack is grey and last.
    EXPECT_EQ(ListOrder(ui), (Order{{"2011", 2, 1}, {"1001", 0, 2}, {"8001", 0, 1}, {"1005", 5, 1}}));
    EXPECT_TRUE(ItemOf(ui, "1005", 5)->cardBattle_Card->bIsGray);
    EXPECT_FALSE(ItemOf(ui, "1001", 0)->cardBattle_Card->bIsGray);
    // Nothing chosen: cards and costs hidden, the arrow grey, the button disabled.
    EXPECT_FALSE(Shown(&ui->oldCard->object()));
    EXPECT_FALSE(Shown(ui->tranNewCard.Get()));
    EXPECT_FALSE(Shown(&ui->textItem1->object()));
    EXPECT_TRUE(Tinted(ui->tranArrow.Get(), CCardGrowthUIBase::kArrowIdle));
    EXPECT_FALSE(ButtonEnabled(*ui, 1));

    ScreenDriver::Tap(ItemOf(ui, "1001", 0)->object());
    EXPECT_EQ(ui->checkCardListItem.Get(), ItemOf(ui, "1001", 0));
    EXPECT_TRUE(Shown(&ui->oldCard->object()));
    EXPECT_TRUE(Shown(&ui->newCard->object()));
    EXPECT_TRUE(ui->newCard->bIsShowUnknownStar);
    EXPECT_TRUE(Tinted(ui->tranArrow.Get(), CCardGrowthUIBase::kArrowChosen));
    EXPECT_EQ(ui->textItem1->text(), "200");
    EXPECT_EQ(ui->textItem2->text(), "10");
    EXPECT_TRUE(White(ui->textItem1.Get()));
    EXPECT_TRUE(White(ui->textItem2.Get()));
    EXPECT_TRUE(ButtonEnabled(*ui, 1));

    ScreenDriver::Tap(*ui->buttons[1].Get());
    EXPECT_EQ(p->GetGold(), 9800);
    EXPECT_EQ(p->GetVitStone(), 90);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 0), 1);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 1), 1);
    // The deck follows the card to its new level.
    std::vector<std::string> deck;
    for (CCardData* c : cards.GetCardListByGroupId(CCardMgr::defaultCardGroup))
        deck.push_back(c->cardKey());
    EXPECT_EQ(deck, std::vector<std::string>{"1001_1"});
    EXPECT_TRUE(ui->isInUpgradeAni);
    EXPECT_FALSE(ButtonEnabled(*ui, 1));
    EXPECT_EQ(LabelText(ui->cardTopTitleUI->textGold.Get()), "9800");
    EXPECT_EQ(LabelText(ui->cardTopTitleUI->textVitStone.Get()), "90");
    EXPECT_EQ(ui->textItem1->text(), "800");  // the next step's cost at once
    EXPECT_EQ(ui->textItem2->text(), "20");

    // A tap during the animation chooses nothing.
    CCardCollect_CardListItem* chosen = ui->checkCardListItem.Get();
    ScreenDriver::Tap(ItemOf(ui, "2011", 2)->object());
    EXPECT_EQ(ui->checkCardListItem.Get(), chosen);

    for (int i = 0; i < 600 && ui->isInUpgradeAni; ++i) ScreenDriver::Frames(1);
    ASSERT_FALSE(ui->isInUpgradeAni);
    // The chosen item holds the new stack; the old one is back as another item.
    ASSERT_NE(ui->checkCardListItem.Get(), nullptr);
    EXPECT_EQ(ui->checkCardListItem->pCardData->cardKey(), "1001_1");
    // Both gains pop under the new card (attack after the HP, by the text manager's delay).
    CCardData row("1001", 1);
    EXPECT_EQ(PoppedTexts(ui),
              (std::vector<std::string>{fmt::format("生命+{0}", row.GetQLevelConfigHPDiffValue(0, 1)),
                                        fmt::format("攻击力+{0}", row.GetQLevelConfigAtkDiffValue(0, 1))}));
    ASSERT_TRUE(RunUntilListBuilt(ui, 5));
    EXPECT_EQ(ListOrder(ui), (Order{{"2011", 2, 1},
                                    {"1001", 1, 1},
                                    {"1001", 0, 1},
                                    {"8001", 0, 1},
                                    {"1005", 5, 1}}));
    EXPECT_TRUE(ButtonEnabled(*ui, 1));

    ScreenDriver::Frames(2);  // items built last frame start
    std::string error;
    auto shot = ScreenDriver::Screenshot("growth_upgrade.png", &error);
    if (shot) {
        // Both cards stand on the stage; the lit button and the white costs of the next step.
        const glm::ivec4 stage = ScreenDriver::PixelAt(*shot, {360, 180});
        EXPECT_FALSE(Near(ScreenDriver::PixelAt(*shot, {190, 300}), stage));
        EXPECT_FALSE(Near(ScreenDriver::PixelAt(*shot, {530, 300}), stage));
        EXPECT_TRUE(Near(ScreenDriver::PixelAt(*shot, {545, 540}), Rgb(0x7A6438)));
        EXPECT_GT(Count(*shot, {220, 540}, {320, 580}, 0xFFFFFF), 20);
        EXPECT_EQ(Count(*shot, {220, 540}, {320, 580}, 0xFF0000), 0);
    } else {
        GTEST_LOG_(INFO) << "no off-screen context: " << error;
    }

    // Evolution becomes possible while the screen is open; the close refreshes the dots.
    ASSERT_TRUE(p->AddCard("3001", 0, 1));
    p->ModifySoulStone(100, false);
    auto* right = CUI::GetUI<CCardRightBarUI>(CUI::LAYER_ENTRY_LAYER);
    platform::Object* evoDot = ScreenDriver::Find("CCardRightBarUI/Evo/RedPoint");
    ASSERT_NE(evoDot, nullptr);
    EXPECT_FALSE(evoDot->activeSelf());
    const std::size_t built = BuiltItems(ui).size();
    ScreenDriver::Tap(*ui->buttons[0].Get());
    EXPECT_TRUE(ui->startRecycle);
    EXPECT_TRUE(evoDot->activeSelf());
    EXPECT_FALSE(right->isInEvo);
    for (int i = 0; i < 20 && Screen(); ++i) ScreenDriver::Frames(1);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(PooledListItems(), pooledBefore + built);
    EXPECT_EQ(ListItemsOnCanvas(), 0u);
    EXPECT_FALSE(HubHidden());
    EXPECT_EQ(CMain::GetBackGroundInstance()->GetColor(), CMain::GetBackGroundInstance()->orgColor);

    ScreenDriver::Frames(3);
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    p = CPlayerData::GetInstance();
    EXPECT_EQ(p->GetGold(), 9800);
    EXPECT_EQ(p->GetVitStone(), 90);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 1), 1);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 0), 1);
}

}  // namespace
