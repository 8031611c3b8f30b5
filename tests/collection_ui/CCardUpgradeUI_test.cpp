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
#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardUpgradeUI.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CSheep.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardHubBars.h"
#include "hub_ui/CCardMainUI.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/scene/Template.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Label.h"
#include "tests/collection_ui/GrowthScreenSupport.h"
#include "ui/CCanvas.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CScrollViewClicker.h"

namespace {

using namespace growth_test;
using Order = std::vector<std::tuple<std::string, int, int>>;

// Looks the screen up on its layer at every call instead of keeping a pointer, so a null result
// doubles as the sign that the screen has closed.
CCardUpgradeUI* Screen() {
    return CUI::GetUI<CCardUpgradeUI>(CUI::LAYER_UI_LAYER1);
}

// Opens the screen the way a player does. The caller passes how many list items it expects; null
// means the tap failed, the screen did not appear within two frames, or the list was not built up
// to that number. Guides are skipped last, so a test about guides has to open the screen by hand.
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

// Compares red and alpha only, each within 0.01, so a difference in green or blue alone goes
// unnoticed. A null object or one without an Image gives false, which means a check for true also
// proves that the image exists.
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
    // An empty handle gives an empty list, which then fails the caller's comparison without a
    // crash.
    if (!w) return out;
    // The card has labels of its own in the same subtree; the plus sign is what tells a gain text
    // from those.
    for (auto* l : w->object().GetComponentsInChildren<platform::Label>(true))
        if (l->text.find('+') != std::string::npos) out.push_back(l->text);
    return out;
}

// Follows one upgrade from level 0 to level 1 through data, widgets, animation, close and reboot.
// The steps build on each other: the expected 9800 gold and 90 stones are 10000 - 200 and 100 -
// 10, and they are checked again after the second boot.
TEST(CardUpgradeScreenTest, AnUpgradeSpendsTheRowMovesTheStackAndSurvivesTheNextBoot) {
    ScreenDriver driver("upgrade_main");
    ASSERT_TRUE(BootWithGrowthOpen(driver)) << driver.Log();
    // Each entry is id, level and count. Two copies of 1001 let the source stack survive the
    // upgrade with one copy, and 1005 already stands at the level cap of 5.
    SetCollection({{"1001", 0, 2}, {"1005", 5, 1}, {"2011", 2, 1}, {"8001", 0, 1}});
    CPlayerData* p = CPlayerData::GetInstance();
    CCardMgr& cards = p->GetCardMgr();
    // Puts the level 0 card into a deck, so the upgrade has a deck entry to carry along.
    ASSERT_TRUE(cards.AddCardToGroup(CCardMgr::defaultCardGroup, "1001", 0));
    SetBalances(10000, 100, 0);
    // Taken before the screen opens, as the baseline for counting the items handed back at the
    // close.
    const std::size_t pooledBefore = PooledListItems();

    CCardUpgradeUI* ui = OpenFromHub(4);
    ASSERT_NE(ui, nullptr) << driver.Log();
    EXPECT_TRUE(HubHidden());
    // The background is shared with the hub, so the colour set here has to be undone; the end of
    // the test compares it with orgColor.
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

    // Choosing an item fills both cards and the cost row in one go. The checks below are the
    // counterpart of the hidden state above.
    ScreenDriver::Tap(ItemOf(ui, "1001", 0)->object());
    EXPECT_EQ(ui->checkCardListItem.Get(), ItemOf(ui, "1001", 0));
    EXPECT_TRUE(Shown(&ui->oldCard->object()));
    EXPECT_TRUE(Shown(&ui->newCard->object()));
    EXPECT_TRUE(ui->newCard->bIsShowUnknownStar);
    EXPECT_TRUE(Tinted(ui->tranArrow.Get(), CCardGrowthUIBase::kArrowChosen));
    // The step from level 0 costs 200 gold and 10 stones; both are white because 10000 and 100
    // cover them.
    EXPECT_EQ(ui->textItem1->text(), "200");
    EXPECT_EQ(ui->textItem2->text(), "10");
    EXPECT_TRUE(White(ui->textItem1.Get()));
    EXPECT_TRUE(White(ui->textItem2.Get()));
    EXPECT_TRUE(ButtonEnabled(*ui, 1));

    // Button 1 upgrades and button 0 closes. The data changes at the click and the animation only
    // follows: balances, counts and deck are already final while isInUpgradeAni is still true.
    ScreenDriver::Tap(*ui->buttons[1].Get());
    EXPECT_EQ(p->GetGold(), 9800);
    EXPECT_EQ(p->GetVitStone(), 90);
    // One of the two level 0 copies became the level 1 copy, so the total stays at two.
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 0), 1);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 1), 1);
    // The deck follows the card to its new level.
    std::vector<std::string> deck;
    for (CCardData* c : cards.GetCardListByGroupId(CCardMgr::defaultCardGroup))
        deck.push_back(c->cardKey());
    // A card key is the id and the level joined by an underscore. One entry means that the old
    // 1001_0 was replaced and not kept beside the new one.
    EXPECT_EQ(deck, std::vector<std::string>{"1001_1"});
    EXPECT_TRUE(ui->isInUpgradeAni);
    // The remaining 9800 gold and 90 stones would cover the next step at 800 and 20, so it is the
    // running animation that disables the button here.
    EXPECT_FALSE(ButtonEnabled(*ui, 1));
    EXPECT_EQ(LabelText(ui->cardTopTitleUI->textGold.Get()), "9800");
    EXPECT_EQ(LabelText(ui->cardTopTitleUI->textVitStone.Get()), "90");
    EXPECT_EQ(ui->textItem1->text(), "800");  // the next step's cost at once
    EXPECT_EQ(ui->textItem2->text(), "20");

    // A tap during the animation chooses nothing.
    CCardCollect_CardListItem* chosen = ui->checkCardListItem.Get();
    // 2011 can be upgraded and would be a valid choice at any other time, so an unchanged choice
    // shows that the animation blocks it.
    ScreenDriver::Tap(ItemOf(ui, "2011", 2)->object());
    EXPECT_EQ(ui->checkCardListItem.Get(), chosen);

    // The limit of 600 frames turns an animation that never ends into a failed assertion instead
    // of a hanging test.
    for (int i = 0; i < 600 && ui->isInUpgradeAni; ++i) ScreenDriver::Frames(1);
    ASSERT_FALSE(ui->isInUpgradeAni);
    // The chosen item holds the new stack; the old one is back as another item.
    ASSERT_NE(ui->checkCardListItem.Get(), nullptr);
    EXPECT_EQ(ui->checkCardListItem->pCardData->cardKey(), "1001_1");
    // Both gains pop under the new card (attack after the HP, by the text manager's delay).
    CCardData row("1001", 1);
    // The comparison is ordered and exact, so a missing, extra or swapped text fails. The expected
    // numbers come from the level table through the card itself and not from constants.
    EXPECT_EQ(PoppedTexts(ui),
              (std::vector<std::string>{fmt::format("生命+{0}", row.GetQLevelConfigHPDiffValue(0, 1)),
                                        fmt::format("攻击力+{0}", row.GetQLevelConfigAtkDiffValue(0, 1))}));
    // Four stacks became five, because 1001 now exists at level 0 and at level 1.
    ASSERT_TRUE(RunUntilListBuilt(ui, 5));
    // Among the upgradable stacks the higher level comes first: 1001 at level 1 moves in front of
    // its level 0 sibling but stays behind 2011 at level 2. The capped 1005 remains last in spite
    // of its level 5.
    EXPECT_EQ(ListOrder(ui), (Order{{"2011", 2, 1},
                                    {"1001", 1, 1},
                                    {"1001", 0, 1},
                                    {"8001", 0, 1},
                                    {"1005", 5, 1}}));
    // With the animation over, the same balances enable the button for the step at 800 and 20.
    EXPECT_TRUE(ButtonEnabled(*ui, 1));

    ScreenDriver::Frames(2);  // items built last frame start
    std::string error;
    // Without an off-screen context there is no picture. The pixel checks are then skipped with a
    // log line, and the test goes on.
    auto shot = ScreenDriver::Screenshot("growth_upgrade.png", &error);
    if (shot) {
        // Both cards stand on the stage; the lit button and the white costs of the next step.
        const glm::ivec4 stage = ScreenDriver::PixelAt(*shot, {360, 180});
        // A pixel of bare stage between the two cards is the reference; a card is taken as drawn
        // where the colour differs from it.
        EXPECT_FALSE(Near(ScreenDriver::PixelAt(*shot, {190, 300}), stage));
        EXPECT_FALSE(Near(ScreenDriver::PixelAt(*shot, {530, 300}), stage));
        EXPECT_TRUE(Near(ScreenDriver::PixelAt(*shot, {545, 540}), Rgb(0x7A6438)));
        // A minimum number of white pixels stands for the drawn digits, so the check does not
        // depend on exact glyph shapes. The red count, by contrast, has to be exactly zero.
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
    // The data already allows an evolution, but the dot is still off: changing the player data
    // does not light it, the close does.
    EXPECT_FALSE(evoDot->activeSelf());
    // Counted before the close, because the items leave the list while the screen shuts down.
    const std::size_t built = BuiltItems(ui).size();
    ScreenDriver::Tap(*ui->buttons[0].Get());
    // The close only starts here. The screen stays for some frames to hand its items back, while
    // the hub's dots are refreshed at the click.
    EXPECT_TRUE(ui->startRecycle);
    EXPECT_TRUE(evoDot->activeSelf());
    EXPECT_FALSE(right->isInEvo);
    // Ends as soon as the lookup finds no screen; the limit of 20 frames keeps a stuck close from
    // looping forever.
    for (int i = 0; i < 20 && Screen(); ++i) ScreenDriver::Frames(1);
    EXPECT_EQ(Screen(), nullptr);
    // The pool has to grow by exactly the number of built items, so an item lost or returned twice
    // would show.
    EXPECT_EQ(PooledListItems(), pooledBefore + built);
    EXPECT_EQ(ListItemsOnCanvas(), 0u);
    EXPECT_FALSE(HubHidden());
    EXPECT_EQ(CMain::GetBackGroundInstance()->GetColor(), CMain::GetBackGroundInstance()->orgColor);

    ScreenDriver::Frames(3);
    // Booting the same driver again loads what the upgrade saved. The player data is fetched anew
    // after it, as the earlier pointer belongs to the previous boot.
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    p = CPlayerData::GetInstance();
    EXPECT_EQ(p->GetGold(), 9800);
    EXPECT_EQ(p->GetVitStone(), 90);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 1), 1);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 0), 1);
}

// Every test gets its own fixture object and therefore its own boot. A failed boot is a fatal
// failure in SetUp, so the test body is skipped, but TearDown still runs and prints the game log.
class CardUpgradeRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BootWithGrowthOpen(driver)) << driver.Log(); }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    ScreenDriver driver{"upgrade_rules"};
};

// Walks the borders of the level 0 cost of 200 gold and 10 stones: one short on either side, one
// short on both, and the exact amount, which has to be enough.
TEST_F(CardUpgradeRulesTest, ShortCostsTurnRedAndDisableTheButtonAndTheCapHidesTheCost) {
    SetCollection({{"1001", 0, 1}, {"1005", 5, 1}});
    SetBalances(200, 10, 0);
    CCardUpgradeUI* ui = OpenFromHub(2);
    ASSERT_NE(ui, nullptr);
    CPlayerData* p = CPlayerData::GetInstance();
    struct Case {
        int gold, vit;
        bool goldRed, vitRed, enabled;
    } cases[] = {{199, 10, true, false, false},
                 {200, 9, false, true, false},
                 {199, 9, true, true, false},
                 {200, 10, false, false, true}};
    for (const Case& c : cases) {
        // The balances are set before the tap, because choosing the item is what redraws the cost
        // row. From the second case on this chooses the same item again, which has to redraw as
        // well.
        SetBalances(c.gold, c.vit, 0);
        ScreenDriver::Tap(ItemOf(ui, "1001", 0)->object());
        EXPECT_EQ(Red(ui->textItem1.Get()), c.goldRed) << c.gold << "/" << c.vit;
        // White is expected exactly when red is not, so a third colour would fail both ways.
        EXPECT_EQ(White(ui->textItem1.Get()), !c.goldRed) << c.gold << "/" << c.vit;
        EXPECT_EQ(Red(ui->textItem2.Get()), c.vitRed) << c.gold << "/" << c.vit;
        EXPECT_EQ(ButtonEnabled(*ui, 1), c.enabled) << c.gold << "/" << c.vit;
        // The affordable case must not reach the click below: it would use up the only level 0
        // copy, and the taps after the loop need that item.
        if (c.enabled) continue;
        // Calling the handler directly goes round the disabled button and so tests the handler's
        // own check of the costs.
        ui->OnClickButton(1);  // a click that reaches the screen anyway changes nothing
        EXPECT_EQ(p->GetGold(), c.gold);
        EXPECT_EQ(p->GetCardMgr().GetCardCount("1001", 0), 1);
        EXPECT_FALSE(ui->isInUpgradeAni);
    }
    ScreenDriver::Frames(2);
    // The loop ended on the affordable case, so the gold is made one short again for the picture.
    SetBalances(199, 10, 0);
    ScreenDriver::Tap(ItemOf(ui, "1001", 0)->object());
    std::string error;
    if (auto shot = ScreenDriver::Screenshot("growth_upgrade_short.png", &error)) {
        EXPECT_GT(Count(*shot, {220, 540}, {320, 580}, 0xFF0000), 20);  // gold in red
        EXPECT_EQ(Count(*shot, {390, 540}, {470, 580}, 0xFF0000), 0);   // stones in white
        EXPECT_FALSE(Near(ScreenDriver::PixelAt(*shot, {545, 540}), Rgb(0x7A6438)));
    }

    // The capped stack: both cards, no question-mark star, no cost, no button.
    ScreenDriver::Tap(ItemOf(ui, "1005", 5)->object());
    EXPECT_TRUE(Shown(&ui->oldCard->object()));
    EXPECT_TRUE(Shown(&ui->newCard->object()));
    // The unknown star belongs to a card that has a next level; at level 5 there is none, although
    // both cards are still shown.
    EXPECT_FALSE(ui->newCard->bIsShowUnknownStar);
    EXPECT_FALSE(Shown(&ui->textItem1->object()));
    EXPECT_FALSE(Shown(&ui->textItem2->object()));
    EXPECT_FALSE(ButtonEnabled(*ui, 1));
}

// With a single copy the source stack disappears. The list has two items before and after, so only
// the order and the choice tell that 1001_0 gave way to 1001_1.
TEST_F(CardUpgradeRulesTest, TheLastCopyLeavesTheListAndTheChoiceRestsOnTheNewStack) {
    SetCollection({{"1001", 0, 1}, {"8001", 0, 1}});
    SetBalances(10000, 100, 0);
    CCardUpgradeUI* ui = OpenFromHub(2);
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Tap(ItemOf(ui, "1001", 0)->object());
    ScreenDriver::Tap(*ui->buttons[1].Get());
    for (int i = 0; i < 600 && ui->isInUpgradeAni; ++i) ScreenDriver::Frames(1);
    ASSERT_TRUE(RunUntilListBuilt(ui, 2));
    EXPECT_EQ(ListOrder(ui), (Order{{"1001", 1, 1}, {"8001", 0, 1}}));
    EXPECT_EQ(ui->checkCardListItem.Get(), ItemOf(ui, "1001", 1));
    // The choice is more than a pointer: the new item must carry the visible check mark too.
    EXPECT_NE(ui->checkCardListItem->goItemCheck.Get(), nullptr);
    EXPECT_TRUE(ButtonEnabled(*ui, 1));

    // A hero's face opens its detail pop-up on layer 9; the master hero's opens none.
    ScreenDriver::Tap(ui->oldCard->object());
    auto* detail = CUI::GetUI<CCardCollect_CardDetail2>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->posId, 1);
    // After the upgrade the old card stands for the new stack, so the pop-up shows level 1 and not
    // the level that was tapped first.
    EXPECT_EQ(detail->pCardData->cardKey(), "1001_1");
    // Removed at once and not at the end of the frame, because the check below counts the children
    // of this very layer.
    platform::DestroyImmediate(&detail->object());
    ScreenDriver::Tap(ItemOf(ui, "8001", 0)->object());
    ScreenDriver::Tap(ui->newCard->object());
    // Counting children instead of looking for one type proves that no pop-up of whatever kind has
    // opened.
    EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2)->childCount(), 0u);

    // The help, verbatim; the close takes it away with the screen.
    ScreenDriver::Tap(ui->cardTopTitleUI->imageQuestion->object());
    auto* help = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->textTitle->text, "强化说明");
    // The colour tag is part of the label's raw text, so it has to match as well.
    EXPECT_EQ(help->textMsg->text,
              "1. 可以使用金币和活力石对英雄卡进行强化，提升卡片的战斗能力。\n\n"
              "2. 卡片最多可以强化<color=#92CB76>5</color>次，强化次数越多，所消耗的材料就越多。\n\n"
              "3. 同种卡片不同强化次数，通过分解得到的材料是一样的。\n\n");
    ui->OnClickButton(0);
    ScreenDriver::Frames(1);
    EXPECT_EQ(CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2), nullptr);
}

// GainTexts is called without a screen, so the rule is tested on card data alone.
TEST_F(CardUpgradeRulesTest, GainTipsNameOnlyPositiveGains) {
    // A magic card has no HP at any level: only the attack gain is popped.
    CCardData magic("3001", 1), hero("1001", 1);
    // These two assertions guard the premise: if the tables ever gave this card HP, the test would
    // stop here and not blame the text function.
    ASSERT_EQ(magic.GetQLevelConfigHPDiffValue(0, 1), 0);
    ASSERT_GT(magic.GetQLevelConfigAtkDiffValue(0, 1), 0);
    EXPECT_EQ(CCardUpgradeUI::GainTexts(magic, 1),
              std::vector<std::string>{
                  fmt::format("攻击力+{0}", magic.GetQLevelConfigAtkDiffValue(0, 1))});
    EXPECT_EQ(CCardUpgradeUI::GainTexts(hero, 1).size(), 2u);
    // rfind from position 0 can match only at the very start, which makes it a prefix test.
    // Together with the size of 2 it shows that the HP text comes first.
    EXPECT_EQ(CCardUpgradeUI::GainTexts(hero, 1)[0].rfind("生命+", 0), 0u);
}

TEST_F(CardUpgradeRulesTest, AMissingHelpTemplateIsLoggedAndTheScreenStillWorks) {
    SetCollection({{"1001", 0, 1}});
    SetBalances(10000, 100, 0);
    CCardUpgradeUI* ui = OpenFromHub(1);
    ASSERT_NE(ui, nullptr);
    // Erased once the screen is open, so that only the help pop-up is affected when the question
    // mark asks for it.
    CMain::resources->cachePrefabs.erase("CCardSystemIntroUI");
    ScreenDriver::Tap(ui->cardTopTitleUI->imageQuestion->object());
    EXPECT_NE(driver.Log().find("CCardSystemIntroUI can not be created"), std::string::npos);
    ScreenDriver::Tap(ItemOf(ui, "1001", 0)->object());
    ScreenDriver::Tap(*ui->buttons[1].Get());
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardMgr().GetCardCount("1001", 1), 1);
}

// Opens the screen by hand because OpenFromHub would skip the guides. Both stacks are at level 0,
// so whichever is listed first can be upgraded and the second guide has an enabled button to point
// at.
TEST(CardUpgradeGuideTest, AFreshSaveGuidesToTheFirstItemThenToTheButton) {
    ScreenDriver driver("upgrade_guide");
    // The upgrade guides belong to the save whose main line stands at stage 3.
    ASSERT_TRUE(BootWithGrowthOpen(driver, 3)) << driver.Log();
    ASSERT_TRUE(CPlayerData::GetInstance()->IsSystemOpen(2));
    SetCollection({{"1001", 0, 1}, {"1005", 0, 1}});
    SetBalances(10000, 100, 0);
    ASSERT_TRUE(ScreenDriver::Tap("CCardRightBarUI/Upgrade"));
    ScreenDriver::Frames(2);
    CCardUpgradeUI* ui = Screen();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(RunUntilListBuilt(ui, 2));
    CNewCommerGuide* guide = CNewCommerGuide::pGuiding.Get();
    ASSERT_NE(guide, nullptr) << driver.Log();
    CCardCollect_CardListItem* first = BuiltItems(ui).at(0);
    // A list item is guided through its scroll view clicker in pClicker2, whereas the button
    // further down is held in pClicker.
    EXPECT_EQ(guide->pClicker2.Get(), first->object().GetComponent<CScrollViewClicker>());
    ScreenDriver::Run(1.0);
    ScreenDriver::Tap(first->object());
    ScreenDriver::Frames(2);
    EXPECT_EQ(ui->checkCardListItem.Get(), first);
    // Read again after the choice, since the guide now running need not be the object seen before.
    guide = CNewCommerGuide::pGuiding.Get();
    ASSERT_NE(guide, nullptr) << driver.Log();
    EXPECT_EQ(guide->pClicker.Get(), ui->GetButtonClicker(1));
}

// A stack at level 1 needs row 2 of the spend table for its next step. With that row removed, the
// screen must treat the cost as unknown and refuse, not as free.
TEST(CardUpgradeBadInputTest, AMissingCostRowHidesTheCostDisablesTheButtonAndIsLogged) {
    ScreenDriver driver("upgrade_bad_row");
    const std::filesystem::path tables = driver.folder() / "tables";
    // The edit goes into a copy under the driver's own folder, so other tests keep the full table.
    CopyTablesWithEdit(tables, "qsystem_spend", [](std::string& text) { RemoveRow(text, "2"); });
    ASSERT_TRUE(driver.Boot(600, tables.string())) << driver.Log();
    SkipGuides();
    // The stage progress is saved and only takes effect with the next boot. Both boots get the
    // edited tables, which is why the usual boot helper is not used here.
    CMain::rewardMgr->SetLastGkaIndex(1, 12);
    CMain::rewardMgr->Save();
    ASSERT_TRUE(driver.Boot(600, tables.string())) << driver.Log();
    ScreenDriver::Run(3.0);
    SkipGuides();
    SetCollection({{"1001", 1, 1}});
    SetBalances(10000, 100, 0);
    CCardUpgradeUI* ui = OpenFromHub(1);
    ASSERT_NE(ui, nullptr) << driver.Log();
    ScreenDriver::Tap(ItemOf(ui, "1001", 1)->object());
    EXPECT_FALSE(Shown(&ui->textItem1->object()));
    EXPECT_FALSE(ButtonEnabled(*ui, 1));
    EXPECT_NE(driver.Log().find("qsystem_spend:2 config not exist"), std::string::npos);
    // The handler is called although the button is disabled; full gold and an unchanged stack show
    // that it stops by itself.
    ui->OnClickButton(1);
    EXPECT_EQ(CPlayerData::GetInstance()->GetGold(), 10000);
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardMgr().GetCardCount("1001", 1), 1);
}

TEST_F(CardUpgradeRulesTest, AMissingSpriteOfTheTemplateIsLoggedAndTheScreenStillWorks) {
    std::string text;
    ASSERT_TRUE(platform::ReadFile(
        std::filesystem::path(CARDGAME_TEST_DATA) / "Prefabs/UI/CCardUpgradeUI.json", text));
    // The quotes are part of the search text, so only the complete JSON string can match and not a
    // longer name that contains it.
    const std::string arrow = "\"ui2_growth_arrow\"";
    const auto at = text.find(arrow);
    // Without this stop, a renamed sprite would make the replace below throw on an invalid
    // position.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, arrow.size(), "\"ui2_no_such_arrow\"");
    auto t = platform::Template::Parse(text, "CCardUpgradeUI");
    ASSERT_NE(t, nullptr);
    // The altered template has to be in the cache before the screen opens, as the screen is built
    // from it. The file on disk stays as it is.
    CMain::resources->cachePrefabs["CCardUpgradeUI"] = t;
    SetCollection({{"1001", 0, 1}});
    SetBalances(10000, 100, 0);
    CCardUpgradeUI* ui = OpenFromHub(1);
    ASSERT_NE(ui, nullptr) << driver.Log();
    EXPECT_NE(driver.Log().find(": sprite missing: arrow"), std::string::npos);
    // Only the sprite that was changed may be reported; the other one still resolves.
    EXPECT_EQ(driver.Log().find("sprite missing: burst"), std::string::npos);
    ScreenDriver::Tap(ItemOf(ui, "1001", 0)->object());
    ScreenDriver::Tap(*ui->buttons[1].Get());
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardMgr().GetCardCount("1001", 1), 1);
}

}  // namespace
