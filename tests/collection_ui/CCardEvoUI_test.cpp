// The magic-card evolution screen played headless through its template from the right
// bar's button: the list's order and greys, the hints of cards that cannot evolve, an
// evolution with its balances, collection, decks and title bar, taps ignored during its
// animation, a short soul-stone balance, the close with its tint and pooled items, and
// the next boot.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardEvoUI.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "platform/ui/Label.h"
#include "tests/collection_ui/GrowthScreenSupport.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CScrollViewClicker.h"

namespace {

using namespace growth_test;
using Order = std::vector<std::tuple<std::string, int, int>>;

// Looks the screen up anew on each call, so the close can be awaited by polling until this gives
// null.
CCardEvoUI* Screen() {
    return CUI::GetUI<CCardEvoUI>(CUI::LAYER_UI_LAYER1);
}

// Null stands for any of three failures: the bar button could not be tapped, no screen appeared,
// or the list did not reach the wanted size. The argument counts stacks, not cards: the fixture's
// collection holds five cards but passes 4, because its two copies of 3006 share one item. Guides
// are skipped last, so a test that wants to see a guide has to open the screen by its own steps.
CCardEvoUI* OpenFromHub(std::size_t stacks) {
    if (!ScreenDriver::Tap("CCardRightBarUI/Evo")) return nullptr;
    ScreenDriver::Frames(2);
    CCardEvoUI* ui = Screen();
    if (!ui || !RunUntilListBuilt(ui, stacks)) return nullptr;
    SkipGuides();
    return ui;
}

// A label that is not there gives a marker text, so the comparison fails with something readable
// instead of crashing on a null pointer.
std::string Tips(const CCardEvoUI* ui) {
    return ui->textTips ? ui->textTips->text : "<none>";
}

// Follows three links from the widget to the card's design id. A break at any of them gives the
// marker, which matches no id the tests expect.
std::string FaceId(const CCardBattle_Card* w) {
    return w && w->pCardData && w->pCardData->pLogicCardData ? w->pCardData->pLogicCardData->cardDId : "<none>";
}

// Keeps the order of the default group. A key joins the card id with the second number the tests
// pass, as in "3006_0", so comparing whole vectors checks membership, order and duplicates at
// once.
std::vector<std::string> DeckKeys() {
    std::vector<std::string> keys;
    for (CCardData* c : CPlayerData::GetInstance()->GetCardMgr().GetCardListByGroupId(
             CCardMgr::defaultCardGroup))
        keys.push_back(c->cardKey());
    return keys;
}

class CardEvoScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(BootWithGrowthOpen(driver)) << driver.Log();
        // 3001 evolves into 3101 and 3101 into 3107; 3107 ("…II") and 3006 have no target.
        SetCollection({{"3001", 0, 1}, {"3101", 0, 1}, {"3107", 0, 1}, {"3006", 0, 2}});
        // Two cards go into the deck on purpose: the single 3001 is the one an evolution uses up,
        // and 3006 is the entry that has to survive it.
        CCardMgr& cards = CPlayerData::GetInstance()->GetCardMgr();
        ASSERT_TRUE(cards.AddCardToGroup(CCardMgr::defaultCardGroup, "3001", 0));
        ASSERT_TRUE(cards.AddCardToGroup(CCardMgr::defaultCardGroup, "3006", 0));
        SetBalances(10000, 0, 100);
    }
    // Runs while the driver member is still alive, so its log can be read; a passing test prints
    // nothing.
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    ScreenDriver driver{"evo"};
};

// Being grey does not make a card unselectable: it can be tapped, shows as the old card and swaps
// the general hint for a reason. The name table at the end pins the rule behind that reason. IV
// and V both end in the letter V yet get different hints, so looking at the last letter alone
// would choose wrongly; a name with no numeral is treated like V.
TEST_F(CardEvoScreenTest, CardsWithoutATargetAreGreyLastAndExplainWhyByTheirNameEnding) {
    CCardEvoUI* ui = OpenFromHub(4);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(HubHidden());
    EXPECT_EQ(CMain::GetBackGroundInstance()->GetColor(), glm::u8vec4(58, 208, 228, 255));
    // Each tuple is the id, the second number and the count. The two cards with a target come
    // first and the grey ones follow; within each half of this collection the larger id leads.
    EXPECT_EQ(ListOrder(ui), (Order{{"3101", 0, 1}, {"3001", 0, 1}, {"3107", 0, 1}, {"3006", 0, 2}}));
    EXPECT_FALSE(ItemOf(ui, "3101", 0)->cardBattle_Card->bIsGray);
    EXPECT_TRUE(ItemOf(ui, "3107", 0)->cardBattle_Card->bIsGray);
    EXPECT_TRUE(ItemOf(ui, "3006", 0)->cardBattle_Card->bIsGray);
    // With no card chosen yet, the hint is the general one, the old card's place is empty and the
    // evolve button is off.
    EXPECT_EQ(Tips(ui), CCardEvoUI::kTipsChoose);
    EXPECT_FALSE(Shown(&ui->oldCard->object()));
    EXPECT_FALSE(ButtonEnabled(*ui, 1));

    struct Case {
        const char* did;
        const char* tips;
    } cases[] = {{"3107", CCardEvoUI::kTipsBySummon}, {"3006", CCardEvoUI::kTipsTop}};
    for (const Case& c : cases) {
        ScreenDriver::Tap(ItemOf(ui, c.did, 0)->object());
        EXPECT_EQ(Tips(ui), c.tips) << c.did;
        EXPECT_TRUE(Shown(&ui->oldCard->object())) << c.did;
        EXPECT_EQ(FaceId(ui->oldCard.Get()), c.did);
        // Without a target, everything about the result stays away: the new card's side, the cost,
        // the button and the arrow's movement.
        EXPECT_FALSE(Shown(ui->tranNewCard.Get())) << c.did;
        EXPECT_FALSE(Shown(&ui->textItem1->object())) << c.did;
        EXPECT_FALSE(ButtonEnabled(*ui, 1)) << c.did;
        EXPECT_FALSE(ui->isInArrowAni);
    }
    // The name endings, as a table.
    for (const auto& [name, tips] : std::vector<std::pair<std::string, std::string>>{
             {"雷霆I", CCardEvoUI::kTipsBySummon},
             {"雷霆III", CCardEvoUI::kTipsBySummon},
             {"雷霆IV", CCardEvoUI::kTipsBySummon},
             {"雷霆V", CCardEvoUI::kTipsTop},
             {"高级火球术", CCardEvoUI::kTipsTop}})
        EXPECT_EQ(CCardEvoUI::NoEvoTips(name), tips) << name;
}

// Follows one evolution from choice to reboot. The figures are 10000 - 500 = 9500 gold and 100 -
// 20 = 80 soul stones, with 3001 going from one copy to none and 3101 from one to two. Four stacks
// become three, because the new copy joins a stack that was already there.
TEST_F(CardEvoScreenTest, AnEvolutionSpendsRowOneSwapsTheCardInCollectionAndDeckAndPersists) {
    CPlayerData* p = CPlayerData::GetInstance();
    // Has to be read before the screen opens, since the count after the close is compared with it.
    const std::size_t pooledBefore = PooledListItems();
    CCardEvoUI* ui = OpenFromHub(4);
    ASSERT_NE(ui, nullptr);

    ScreenDriver::Tap(ItemOf(ui, "3001", 0)->object());
    EXPECT_EQ(FaceId(ui->oldCard.Get()), "3001");
    EXPECT_EQ(FaceId(ui->newCard.Get()), "3101");
    EXPECT_TRUE(Shown(&ui->newCard->object()));
    // The cost texts show the price alone, and their colour tells whether the balance covers it:
    // white here for both, since 10000 and 100 exceed 500 and 20.
    EXPECT_EQ(ui->textItem1->text(), "500");
    EXPECT_EQ(ui->textItem2->text(), "20");
    EXPECT_TRUE(White(ui->textItem1.Get()));
    EXPECT_TRUE(White(ui->textItem2.Get()));
    EXPECT_TRUE(ButtonEnabled(*ui, 1));
    EXPECT_TRUE(ui->isInArrowAni);
    ScreenDriver::Run(0.4);
    // The arrow swings only while an evolvable card is chosen, so its distance from the stored
    // origin is sampled after a moment of running time.
    EXPECT_GT(ui->tranArrow->transform().localPosition().x, ui->arrowOrgPos.x + 5.0f);

    ScreenDriver::Tap(*ui->buttons[1].Get());
    // The balances, collection and deck already hold their final values while isInEvoAni is still
    // true. The evolution is therefore settled by the click, and the animation only displays it.
    EXPECT_EQ(p->GetGold(), 9500);
    EXPECT_EQ(p->GetSoulStone(), 80);
    CCardMgr& cards = p->GetCardMgr();
    EXPECT_EQ(cards.GetCardCount("3001", 0), 0);
    EXPECT_EQ(cards.GetCardCount("3101", 0), 2);
    // The used-up 3001 leaves the deck and 3101 does not take its place: of 3001_0 and 3006_0 only
    // the second remains.
    EXPECT_EQ(DeckKeys(), std::vector<std::string>{"3006_0"});
    EXPECT_TRUE(ui->oldCard->bIsGray);
    EXPECT_FALSE(ui->isInArrowAni);
    // The arrow must return exactly to its origin, not merely stop, or the next choice would start
    // from a shifted position.
    EXPECT_FLOAT_EQ(ui->tranArrow->transform().localPosition().x, ui->arrowOrgPos.x);
    // Clearing the choice is what hides the cost and turns the button off, so a second tap cannot
    // spend again.
    EXPECT_EQ(ui->checkCardListItem.Get(), nullptr);
    EXPECT_FALSE(Shown(&ui->textItem1->object()));
    EXPECT_FALSE(ButtonEnabled(*ui, 1));
    EXPECT_TRUE(ui->isInEvoAni);
    EXPECT_EQ(ui->cardTopTitleUI->textGold->text, "9500");
    EXPECT_EQ(ui->cardTopTitleUI->textSoulStone->text, "80");

    // Taps during the animation choose nothing.
    ScreenDriver::Tap(ItemOf(ui, "3101", 0)->object());
    EXPECT_EQ(ui->checkCardListItem.Get(), nullptr);
    // The limit of 600 frames makes an animation that never ends fail at the assertion below
    // instead of hanging the run.
    for (int i = 0; i < 600 && ui->isInEvoAni; ++i) ScreenDriver::Frames(1);
    ASSERT_FALSE(ui->isInEvoAni);
    EXPECT_FALSE(ButtonEnabled(*ui, 1));  // nothing is chosen
    EXPECT_TRUE(Shown(&ui->oldCard->object()));
    EXPECT_EQ(FaceId(ui->newCard.Get()), "3101");
    ScreenDriver::Run(1.0);
    // The burst stays at a quarter until the next tap.
    ASSERT_TRUE(Shown(ui->tranEffect.Get()));
    EXPECT_NEAR(ui->tranEffect->GetComponent<platform::Image>()->color.a, 0.25f, 0.02f);
    // The list is waited for again because its size changes from four to three; the expected count
    // of 2 for 3101 shows the merge.
    ASSERT_TRUE(RunUntilListBuilt(ui, 3));
    EXPECT_EQ(ListOrder(ui), (Order{{"3101", 0, 2}, {"3107", 0, 1}, {"3006", 0, 2}}));

    ScreenDriver::Frames(2);
    std::string error;
    // Without a graphics context no picture is returned; the pixel checks are then skipped with a
    // log line, and the rest of the test still counts.
    auto shot = ScreenDriver::Screenshot("growth_evo.png", &error);
    if (shot) {
        // Both cards stay, the old one grey; the burst glows behind the new one; the
        // button is grey and no cost is drawn.
        const glm::ivec4 stage = ScreenDriver::PixelAt(*shot, {360, 180});
        // The reference colour comes from a spot of bare stage, so a card position that matches it
        // would mean no card was drawn there. The button is tested the other way round, against
        // the colour of a lit one.
        EXPECT_FALSE(Near(ScreenDriver::PixelAt(*shot, {190, 300}), stage));
        EXPECT_FALSE(Near(ScreenDriver::PixelAt(*shot, {530, 300}), stage));
        EXPECT_FALSE(Near(ScreenDriver::PixelAt(*shot, {545, 540}), Rgb(0x7A6438)));
        EXPECT_EQ(Count(*shot, {220, 540}, {320, 580}, 0xFFFFFF), 0);
    } else {
        GTEST_LOG_(INFO) << "no off-screen context: " << error;
    }

    // A new tap hides the burst.
    ScreenDriver::Tap(ItemOf(ui, "3101", 0)->object());
    EXPECT_FALSE(Shown(ui->tranEffect.Get()));
    EXPECT_FALSE(ui->oldCard->bIsGray);
    // The chain goes on from the card just gained: choosing 3101 now offers 3107.
    EXPECT_EQ(FaceId(ui->newCard.Get()), "3107");

    ScreenDriver::Tap(*ui->buttons[0].Get());
    // The close is not instant, so the screen is polled for up to 20 frames.
    for (int i = 0; i < 20 && Screen(); ++i) ScreenDriver::Frames(1);
    EXPECT_EQ(Screen(), nullptr);
    // All four items the list made are in the pool, the one of the used-up stack too.
    EXPECT_EQ(ListItemsOnCanvas(), 0u);
    // A rise of four means four items were newly made; items borrowed from the pool and handed
    // back would leave the count unchanged.
    EXPECT_EQ(PooledListItems(), pooledBefore + 4);
    EXPECT_FALSE(HubHidden());
    EXPECT_EQ(CMain::GetBackGroundInstance()->GetColor(), CMain::GetBackGroundInstance()->orgColor);

    ScreenDriver::Frames(3);
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    // The player data is fetched again because the boot loads the save anew, and only values read
    // after it prove persistence.
    p = CPlayerData::GetInstance();
    EXPECT_EQ(p->GetSoulStone(), 80);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("3101", 0), 2);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("3001", 0), 0);
    EXPECT_EQ(DeckKeys(), std::vector<std::string>{"3006_0"});
}

// The balance of 19 is one below the cost of 20 while gold is ample, so only the second text may
// turn red.
TEST_F(CardEvoScreenTest, ShortSoulStonesTurnTheirCostRedAndTheButtonChangesNothing) {
    SetBalances(10000, 0, 19);
    CCardEvoUI* ui = OpenFromHub(4);
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Tap(ItemOf(ui, "3001", 0)->object());
    EXPECT_TRUE(White(ui->textItem1.Get()));
    EXPECT_TRUE(Red(ui->textItem2.Get()));
    EXPECT_FALSE(ButtonEnabled(*ui, 1));
    ScreenDriver::Tap(*ui->buttons[1].Get());
    ui->OnClickButton(1);  // even a click that reaches the screen is refused
    CPlayerData* p = CPlayerData::GetInstance();
    EXPECT_EQ(p->GetSoulStone(), 19);
    EXPECT_EQ(p->GetGold(), 10000);
    EXPECT_EQ(p->GetCardMgr().GetCardCount("3001", 0), 1);
    EXPECT_FALSE(ui->isInEvoAni);

    ScreenDriver::Frames(2);
    std::string error;
    if (auto shot = ScreenDriver::Screenshot("growth_evo_short.png", &error)) {
        // The two rectangles split the cost row: x 390 to 470 holds the soul stones and x 220 to
        // 320 the gold.
        EXPECT_GT(Count(*shot, {390, 540}, {470, 580}, 0xFF0000), 20);  // soul stones in red
        EXPECT_EQ(Count(*shot, {220, 540}, {320, 580}, 0xFF0000), 0);   // gold in white
    }
}

TEST_F(CardEvoScreenTest, TheHelpIsVerbatimAndTheCloseTakesItAway) {
    CCardEvoUI* ui = OpenFromHub(4);
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Tap(ui->cardTopTitleUI->imageQuestion->object());
    auto* help = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->textTitle->text, "进阶说明");
    EXPECT_EQ(help->textMsg->text,
              "1. 可以使用金币和灵魂石进阶魔法卡。\n\n2. 魔法卡进阶后拥有更强的效果。\n\n"
              "3. 部分魔法卡只能通过召唤获得。\n\n");
    // Called directly rather than tapped, so the result does not depend on whether the open help
    // lets a tap through. The help sits on another layer, so it goes only if the close handler
    // removes it as well.
    ui->OnClickButton(0);
    ScreenDriver::Frames(1);
    EXPECT_EQ(CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2), nullptr);
}

// Opens the screen step by step instead of through OpenFromHub, which would skip the very guides
// under test.
TEST(CardEvoGuideTest, AFreshSaveGuidesToTheFirstItemThenToTheButton) {
    ScreenDriver driver("evo_guide");
    // The evolution guides belong to the save whose main line stands at stage 6.
    ASSERT_TRUE(BootWithGrowthOpen(driver, 6)) << driver.Log();
    ASSERT_TRUE(CPlayerData::GetInstance()->IsSystemOpen(3)) << driver.Log();
    SetCollection({{"3001", 0, 1}, {"3006", 0, 1}});
    SetBalances(10000, 0, 100);
    ASSERT_TRUE(ScreenDriver::Tap("CCardRightBarUI/Evo"));
    ScreenDriver::Frames(2);
    CCardEvoUI* ui = Screen();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(RunUntilListBuilt(ui, 2));
    CNewCommerGuide* guide = CNewCommerGuide::pGuiding.Get();
    ASSERT_NE(guide, nullptr) << driver.Log();
    // Of the two cards only 3001 has a target, and cards without one sort last, so the guide's
    // first item is one that can really evolve.
    CCardCollect_CardListItem* first = BuiltItems(ui).at(0);
    EXPECT_EQ(first->pCardData->cardDId, "3001");
    EXPECT_EQ(guide->pClicker2.Get(), first->object().GetComponent<CScrollViewClicker>());
    ScreenDriver::Run(1.0);
    ScreenDriver::Tap(first->object());
    ScreenDriver::Frames(2);
    EXPECT_EQ(ui->checkCardListItem.Get(), first);
    // Read again after the tap, because the second step may be a different guide object. The list
    // item is matched through pClicker2 and its scroll-view clicker, the button through pClicker.
    guide = CNewCommerGuide::pGuiding.Get();
    ASSERT_NE(guide, nullptr) << driver.Log();
    EXPECT_EQ(guide->pClicker.Get(), ui->GetButtonClicker(1));
}

TEST(CardEvoBadInputTest, AMissingCostRowHidesTheCostDisablesTheButtonAndIsLogged) {
    ScreenDriver driver("evo_bad_row");
    const std::filesystem::path tables = driver.folder() / "tables";
    CopyTablesWithEdit(tables, "jsystem_spend", [](std::string& text) { RemoveRow(text, "1"); });
    // Both boots have to be given the edited folder, or row "1" would be back in the second one.
    // The progress is saved between them so that the second boot starts from it and the system
    // check can open the evolution screen.
    ASSERT_TRUE(driver.Boot(600, tables.string())) << driver.Log();
    SkipGuides();
    CMain::rewardMgr->SetLastGkaIndex(1, 12);
    CMain::rewardMgr->Save();
    ASSERT_TRUE(driver.Boot(600, tables.string())) << driver.Log();
    CUtil::CheckSystemOpen();
    ScreenDriver::Run(4.0);
    SkipGuides();
    SetCollection({{"3001", 0, 1}});
    SetBalances(10000, 0, 100);
    CCardEvoUI* ui = OpenFromHub(1);
    ASSERT_NE(ui, nullptr) << driver.Log();
    ScreenDriver::Tap(ItemOf(ui, "3001", 0)->object());
    EXPECT_FALSE(Shown(&ui->textItem1->object()));
    EXPECT_FALSE(ButtonEnabled(*ui, 1));
    EXPECT_NE(driver.Log().find("jsystem_spend:1 config not exist"), std::string::npos);
    // Goes past the disabled button to show that the handler itself refuses when no cost is known:
    // the 100 soul stones and the card stay.
    ui->OnClickButton(1);
    EXPECT_EQ(CPlayerData::GetInstance()->GetSoulStone(), 100);
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardMgr().GetCardCount("3001", 0), 1);
}

}  // namespace
