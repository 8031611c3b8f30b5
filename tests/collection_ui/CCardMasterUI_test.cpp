// The summoner screen played headless through its template from the bottom bar's button:
// the five lines, a confirmed upgrade with its cost dialog, balances, animation, title bar
// and next boot, a cancelled and an unaffordable one, the level cap, a missing summoner
// record and a missing cost row, and the close back to the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_ui/CCardMasterUI.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/ui/Label.h"
#include "player/CCardMasterMgr.h"
#include "tests/collection_ui/GrowthScreenSupport.h"
#include "ui/CCardItemIcon.h"
#include "ui/CConfirmDialog.h"
#include "ui/CPopupTips.h"

namespace {

using namespace growth_test;

CCardMasterUI* Screen() {
    return CUI::GetUI<CCardMasterUI>(CUI::LAYER_UI_LAYER1);
}

// Finds a line by its attribute id rather than by its position, and gives null when the screen is
// closed or has no such line. In these tests id 1 raises upHPLevel, 2 upAtkLevel and 3 upDefLevel.
CCardMasterUI_AttrLine* Line(int attrId) {
    CCardMasterUI* ui = Screen();
    if (!ui) return nullptr;
    for (auto* l : ui->object().GetComponentsInChildren<CCardMasterUI_AttrLine>())
        if (l->attrId == attrId) return l;
    return nullptr;
}

// Null means that no dialog is open, which is how the tests check both a refusal and a cancel.
CCardConfirmDialog* Dialog() {
    return CUI::GetUI<CCardConfirmDialog>(CUI::LAYER_MSG_BOX);
}

// [item id, amount] of the dialog's cost icons, in order.
std::vector<std::vector<std::string>> DialogCosts(CCardConfirmDialog* d) {
    // Reads what the player sees, not the data behind it: the amount is taken from the text in
    // each icon's corner. A dialog without an icon panel gives an empty list, the same result as a
    // dialog with no costs.
    std::vector<std::vector<std::string>> out;
    if (!d || !d->iconPanel) return out;
    for (auto* icon : d->iconPanel->object().GetComponentsInChildren<CCardItemIcon>()) {
        const platform::RectTransform* layer = icon->layerBottomRightText.Get();
        auto* text = layer ? layer->object().GetComponentInChildren<DefaultShadowText>() : nullptr;
        out.push_back({icon->sid.designId, text ? text->text() : "<none>"});
    }
    return out;
}

// A tip may be on screen or still waiting in the queue, so both are searched; looking at the
// labels alone would miss one held behind an earlier tip. The text has to match exactly.
bool TipShown(const std::string& text) {
    auto* tips = CUI::GetUI<CPopupTipsContainer>(CUI::LAYER_TIPS);
    if (!tips) return false;
    for (auto* l : tips->object().GetComponentsInChildren<platform::Label>())
        if (l->text == text) return true;
    for (const std::string& queued : tips->deque)
        if (queued == text) return true;
    return false;
}

// A line or button that does not exist also gives false, so an expectation of "not grey" means
// something only where the line is known to be there, as in the loop that asserts it first.
bool UpgradeButtonGrey(CCardMasterUI_AttrLine* line) {
    platform::Object* b = line ? line->buttons[0].Get() : nullptr;
    return b && Grey(b->GetComponent<platform::Image>());
}

class SummonerScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        SkipGuides();
        SetBalances(50000, 500, 100);
        CPlayerData* p = CPlayerData::GetInstance();
        // The Modify calls add a difference, so the wanted value minus the current one sets an
        // absolute balance: with 30 diamonds in the save, 70 are added to reach 100.
        p->ModifyDiamond(100 - p->GetDiamond(), false);
        p->ModifyMasterExp(5000 - p->GetMasterExp(), false);
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // The guides are skipped once more after opening, since the screen can start its own and these
    // would get in the way of later taps.
    CCardMasterUI* Open() {
        if (!ScreenDriver::Tap("CCardBottomBarUI/Master")) return nullptr;
        ScreenDriver::Frames(3);
        SkipGuides();
        return Screen();
    }
    // Asks the player data on each call, so the same expression reads the loaded record after a
    // reboot and gives null once the records are cleared.
    static CCardMasterData* Master() { return CPlayerData::GetInstance()->GetCardMasterData(); }
    ScreenDriver driver{"master"};
};

// The cost row is keyed by the level the line has now, not the one it rises to: going from 4 to 5
// pays row "4". That leaves 50000 - 400 = 49600 gold, 500 - 4 = 496 vitality stones and 5000 - 40
// = 4960 experience, while the diamonds stay at 100.
TEST_F(SummonerScreenTest, FiveLinesShowTheirLevelsAndAConfirmedUpgradePaysItsRowAndPersists) {
    ASSERT_NE(Master(), nullptr);
    // Set before the screen opens, so that the line is filled with level 4 from the start.
    Master()->SetUpLevelByAttrId(2, 4);
    CCardMasterUI* ui = Open();
    ASSERT_NE(ui, nullptr) << driver.Log();
    EXPECT_TRUE(HubHidden());
    EXPECT_EQ(CMain::GetBackGroundInstance()->GetColor(), glm::u8vec4(29, 181, 228, 255));
    for (int id = 1; id <= 5; ++id) {
        CCardMasterUI_AttrLine* line = Line(id);
        ASSERT_NE(line, nullptr) << id;
        EXPECT_EQ(line->txtLevel->text, id == 2 ? "4" : "1") << id;
        // The expected text goes through the same formatter as the screen, so this checks which
        // value is shown; the format has its own checks in the cost test.
        EXPECT_EQ(line->txtValue->text,
                  CCardMasterUI_AttrLine::ValueText(Master()->GetValueByAttrId(id)))
            << id;
        EXPECT_FALSE(UpgradeButtonGrey(line)) << id;
    }

    // Row "4": gold 400, vitality stones 4, summoner experience 40; nothing else.
    CPlayerData* p = CPlayerData::GetInstance();
    ScreenDriver::Tap(*Line(2)->buttons[0].Get());
    CCardConfirmDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textMsg->text, "确定升级属性吗？");
    // Currencies with a zero amount get no icon, which is why row "4" shows three and not five.
    EXPECT_EQ(DialogCosts(d), (std::vector<std::vector<std::string>>{
                                  {CUtil::GetGoldItemId(), "400"},
                                  {CUtil::GetVitStoneItemId(), "4"},
                                  {CUtil::GetMasterExpItemId(), "40"}}));
    EXPECT_FALSE(Grey(d->buttons[CCardConfirmDialog::BTN_OK]->GetComponent<platform::Image>()));
    // Kept from before the confirmation, because the value label goes on showing it for a moment
    // after the level has changed.
    const std::string oldValue = Line(2)->txtValue->text;
    ScreenDriver::Tap(*d->buttons[CCardConfirmDialog::BTN_OK].Get());
    EXPECT_EQ(Master()->upAtkLevel, 5);
    EXPECT_EQ(p->GetGold(), 49600);
    EXPECT_EQ(p->GetVitStone(), 496);
    EXPECT_EQ(p->GetMasterExp(), 4960);
    EXPECT_EQ(p->GetDiamond(), 100);
    // The level text, the title bar and the stored data change with the click, but the value text
    // is swapped during the swelling animation. After 0.2 seconds it has to show the new value and
    // be back at its normal scale.
    EXPECT_EQ(Line(2)->txtLevel->text, "5");
    EXPECT_EQ(Line(2)->txtValue->text, oldValue);  // it swells first
    EXPECT_EQ(ui->cardTopTitleUI->textMasterExp->text, "4960");
    EXPECT_EQ(ui->cardTopTitleUI->textGold->text, "49600");
    EXPECT_EQ(ui->cardTopTitleUI->textVitStone->text, "496");
    EXPECT_TRUE(ui->cardTopTitleUI->goMasterExp->activeSelf());
    ScreenDriver::Run(0.2);
    const std::string newValue = CCardMasterUI_AttrLine::ValueText(Master()->GetValueByAttrId(2));
    EXPECT_NE(newValue, oldValue);
    EXPECT_EQ(Line(2)->txtValue->text, newValue);
    EXPECT_FLOAT_EQ(Line(2)->txtValue->transform().localScale().x, 1.0f);

    ScreenDriver::Frames(2);
    std::string error;
    if (auto shot = ScreenDriver::Screenshot("growth_master.png", &error)) {
        // Five line frames down the box, each with its lit upgrade button.
        for (int i = 0; i < 5; ++i) {
            // The lines lie 112 pixels apart. The first gives y = 320 and is sampled at 295; the
            // fifth gives 768 and is sampled at 743. A change in the template's spacing has to be
            // carried over here.
            const int y = 120 + 150 + 112 * i + 50;
            EXPECT_TRUE(Near(ScreenDriver::PixelAt(*shot, {590, y - 25}), Rgb(0x7A6438))) << i;
        }
        // Looks for white text in the second line, whose band runs from y 412 to 452.
        EXPECT_GT(Count(*shot, {380, 120 + 150 + 112 + 30}, {480, 120 + 150 + 112 + 70}, 0xFFFFFF), 20);
    } else {
        GTEST_LOG_(INFO) << "no off-screen context: " << error;
    }

    // Cancelling a second request changes nothing.
    ScreenDriver::Tap(*Line(2)->buttons[0].Get());
    ASSERT_NE(Dialog(), nullptr);
    ScreenDriver::Tap(*Dialog()->buttons[CCardConfirmDialog::BTN_CANCEL].Get());
    ScreenDriver::Frames(2);
    EXPECT_EQ(Dialog(), nullptr);
    // The level and gold are compared with the values left by the first upgrade, so a cancel that
    // still paid would show up.
    EXPECT_EQ(Master()->upAtkLevel, 5);
    EXPECT_EQ(p->GetGold(), 49600);

    // The close takes the screen away at once and brings the hub back.
    ScreenDriver::Tap(*ui->buttons[0].Get());
    ScreenDriver::Frames(1);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(HubHidden());
    EXPECT_EQ(CMain::GetBackGroundInstance()->GetColor(), CMain::GetBackGroundInstance()->orgColor);

    ScreenDriver::Frames(3);
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    // Read through Master() after the boot, so the level comes from the save and not from the
    // record changed above.
    EXPECT_EQ(Master()->upAtkLevel, 5);
    EXPECT_EQ(CPlayerData::GetInstance()->GetMasterExp(), 4960);
}

// Affordability does not decide whether the dialog opens. It opens with 50 of the 100 gold, marks
// the shortage, and the refusal comes only when OK is tapped. OK must therefore stay clickable
// although it is grey, or the tip would not appear.
TEST_F(SummonerScreenTest, AShortCostGreysTheStillClickableOkWhichThenRefusesWithATip) {
    SetBalances(50, 500, 100);  // row "1" asks 100 gold
    CCardMasterUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Tap(*Line(1)->buttons[0].Get());
    CCardConfirmDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Grey(d->buttons[CCardConfirmDialog::BTN_OK]->GetComponent<platform::Image>()));
    // The short gold is red in the dialog.
    auto* goldIcon = d->iconPanel->object().GetComponentsInChildren<CCardItemIcon>().at(0);
    // Index 0 is the gold icon because diamonds, the only currency listed before gold, are not
    // part of this cost.
    auto* amount = goldIcon->layerBottomRightText->object().GetComponentInChildren<DefaultShadowText>();
    EXPECT_TRUE(Red(amount));
    ScreenDriver::Tap(*d->buttons[CCardConfirmDialog::BTN_OK].Get());
    ScreenDriver::Frames(2);
    EXPECT_TRUE(TipShown("升级资源不足"));
    // A refused upgrade must leave every side alone: the level, the short gold, and also the
    // experience that would have been sufficient.
    EXPECT_EQ(Master()->upHPLevel, 1);
    EXPECT_EQ(CPlayerData::GetInstance()->GetGold(), 50);
    EXPECT_EQ(CPlayerData::GetInstance()->GetMasterExp(), 5000);
    EXPECT_EQ(Line(1)->txtLevel->text, "1");
}

TEST_F(SummonerScreenTest, LevelNinetyEightRisesToTheCapGreysItsButtonAndThenOnlyTips) {
    Master()->SetUpLevelByAttrId(3, 98);
    Master()->SetUpLevelByAttrId(4, 99);
    SetBalances(50000, 500, 100);
    CCardMasterUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(UpgradeButtonGrey(Line(4)));  // already at the cap
    EXPECT_FALSE(UpgradeButtonGrey(Line(3)));
    // The grey button still takes the tap and answers with a tip, so its colour alone does not
    // block it.
    ScreenDriver::Tap(*Line(4)->buttons[0].Get());
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(TipShown("已经到达最高级"));

    // Row "98" asks every currency: five icons in the fixed order.
    ScreenDriver::Tap(*Line(3)->buttons[0].Get());
    CCardConfirmDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    std::vector<std::string> ids;
    for (const auto& e : DialogCosts(d)) ids.push_back(e[0]);
    // The order is diamonds, gold, vitality stones, soul stones and summoner experience, the same
    // order that CostItems builds its list in.
    EXPECT_EQ(ids, (std::vector<std::string>{CUtil::GetDiamondItemId(), CUtil::GetGoldItemId(),
                                             CUtil::GetVitStoneItemId(),
                                             CUtil::GetSoulStoneItemId(),
                                             CUtil::GetMasterExpItemId()}));
    ScreenDriver::Tap(*d->buttons[CCardConfirmDialog::BTN_OK].Get());
    EXPECT_EQ(Master()->upDefLevel, 99);
    EXPECT_TRUE(UpgradeButtonGrey(Line(3)));
    // Gives the confirmed dialog time to go; otherwise the check below could find the old one and
    // not a newly opened one.
    ScreenDriver::Frames(2);
    ScreenDriver::Tap(*Line(3)->buttons[0].Get());
    EXPECT_EQ(Dialog(), nullptr);
}

// Clearing the records has to come before the opening, as the lines are filled then. With nothing
// to read they keep the template's "1" and "0", and a tap ends in a log entry instead of a dialog.
TEST_F(SummonerScreenTest, WithoutASummonerRecordTheLinesKeepTheTemplateAndTapsDoNothing) {
    CPlayerData::GetInstance()->GetCardMasterMgr().cardMasterSaveData.cardMasters.clear();
    ASSERT_EQ(Master(), nullptr);
    CCardMasterUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Line(1)->txtLevel->text, "1");
    EXPECT_EQ(Line(1)->txtValue->text, "0");
    ScreenDriver::Tap(*Line(1)->buttons[0].Get());
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_NE(driver.Log().find("CCardMasterUI_AttrLine: no summoner"), std::string::npos);
}

TEST(SummonerCostTest, TheDialogListsEachAmountAboveZeroInOrderWithItsShortMark) {
    ScreenDriver driver("master_costs");
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    CPlayerData* p = CPlayerData::GetInstance();
    SetBalances(100, 5, 0);
    p->ModifyDiamond(10 - p->GetDiamond(), false);
    p->ModifyMasterExp(10 - p->GetMasterExp(), false);
    using Items = std::vector<std::vector<std::string>>;
    const std::string gold = CUtil::GetGoldItemId(), exp = CUtil::GetMasterExpItemId();
    // Each wanted entry is the item id, the amount and a mark that is "1" when the balance is too
    // small. A balance equal to the cost is enough: with 100 gold, a cost of 100 gives "0" and 101
    // gives "1". Zero amounts are left out, so all zeros give an empty list.
    struct Case {
        int diamond, gold, vit, soul, exp;
        Items want;
    } cases[] = {
        {0, 100, 0, 0, 10, Items{{gold, "100", "0"}, {exp, "10", "0"}}},
        {0, 101, 0, 0, 11, Items{{gold, "101", "1"}, {exp, "11", "1"}}},
        {11, 0, 5, 1, 0,
         Items{{CUtil::GetDiamondItemId(), "11", "1"},
               {CUtil::GetVitStoneItemId(), "5", "0"},
               {CUtil::GetSoulStoneItemId(), "1", "1"}}},
        {0, 0, 0, 0, 0, Items{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCardMasterUI_AttrLine::CostItems(c.diamond, c.gold, c.vit, c.soul, c.exp), c.want)
            << c.gold;
    // A fraction is kept and a whole number loses its decimal part: 12.5 stays "12.5", 300.0
    // becomes "300".
    EXPECT_EQ(CCardMasterUI_AttrLine::ValueText(12.5), "12.5");
    EXPECT_EQ(CCardMasterUI_AttrLine::ValueText(300.0), "300");
}

TEST(SummonerBadInputTest, AMissingCostRowOpensNoDialogAndIsLogged) {
    ScreenDriver driver("master_bad_row");
    const std::filesystem::path tables = driver.folder() / "tables";
    // Row "1" is the one removed because a line at level 1 asks for exactly that row; the table's
    // other rows stay usable.
    CopyTablesWithEdit(tables, "card_master_attr_upgrade_spend",
                       [](std::string& text) { RemoveRow(text, "1"); });
    ASSERT_TRUE(driver.Boot(600, tables.string())) << driver.Log();
    SkipGuides();
    ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Master"));
    ScreenDriver::Frames(3);
    SkipGuides();
    ASSERT_NE(Screen(), nullptr);
    ScreenDriver::Tap(*Line(1)->buttons[0].Get());
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_NE(driver.Log().find("card_master_attr_upgrade_spend:1 config not exist"),
              std::string::npos)
        << driver.Log();
    // The level must not rise for free when the price cannot be found.
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardMasterData()->upHPLevel, 1);
}

// The help text states the limit of 99 levels that the cap test relies on, so a changed cap has to
// be changed in both.
TEST_F(SummonerScreenTest, TheHelpNamesTheTwoStageLinesVerbatim) {
    CCardMasterUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Tap(ui->cardTopTitleUI->imageQuestion->object());
    auto* help = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->textTitle->text, "召唤师说明");
    EXPECT_EQ(help->textMsg->text,
              "1. 可以使用资源强化召唤师的各项属性，召唤师在「大秘境探险」和「试炼」中参与战斗。\n\n"
              "2. 召唤师属性最多升级到99级，等级越高，升级所消耗的材料就越多。\n\n"
              "3. 战斗中，召唤师属性的小数部分将被忽略。\n\n");
}

}  // namespace
