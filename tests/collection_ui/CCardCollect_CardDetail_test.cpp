// The older card pop-up played through its template in the booted game: the level rows of
// a hero card and the empty list of a magic card, the card face flying in and the list
// sliding in, the merge after its dialog, the refusals and their tips, a card without a
// card row, and the colour swatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/CCardBattle_HeroRangeTips.h"
#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardDetail.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CRewardCardUI.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CPopupTips.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

namespace {

using platform::Object;
using platform::RectTransform;

// SetUp puts a changed copy of card 1001's row under this id and TearDown erases it again, so use
// the id inside the fixture.
constexpr const char* kHero = "1990";   // fixture front-row hero with three levels
constexpr const char* kMagic = "3001";  // magic card

CPlayerData* Player() { return CPlayerData::GetInstance(); }

// Counts the copies of one quality. Each quality is a stack of its own, so the merge tests read
// both the stack that gives copies and the one that gains them.
int Count(const std::string& id, int quality) {
    return Player()->GetCardMgr().GetCardCount(id, quality);
}

// A tip can still be waiting in a container's queue or already be drawn as a tip object, so both
// places are searched. Looking in just one would make the result depend on how many frames had
// run.
bool TipShown(const std::string& text) {
    for (auto* c : CUI::GetUIs<CPopupTipsContainer>(CUI::LAYER_TIPS))
        if (std::find(c->deque.begin(), c->deque.end(), text) != c->deque.end()) return true;
    for (auto* t : CUI::GetUIs<CPopupTips>(CUI::LAYER_TIPS))
        if (t->txt && t->txt->text == text) return true;
    return false;
}

// The built rows of the level list, in order.
std::vector<CCardCollect_CardDetailItem*> Rows(CCardCollect_CardDetail* ui) {
    std::vector<CCardCollect_CardDetailItem*> out;
    // Any missing link from container to view to content gives an empty list, so this can be
    // polled while the pop-up is still being built.
    CScrollViewContainer* c = ui->GetScrollViewContainer(0);
    CScrollView* v = c ? c->GetScrollView(0) : nullptr;
    RectTransform* content = v ? v->tranScrollContent.Get() : nullptr;
    if (!content) return out;
    for (std::size_t i = 0; i < content->object().childCount(); ++i) {
        Object* o = content->object().child(i);
        // A destroyed row can stay a child until its destruction is carried out, and counting it
        // would give too many levels.
        if (o->IsDestroyPending()) continue;
        if (auto* r = o->GetComponent<CCardCollect_CardDetailItem>()) out.push_back(r);
    }
    return out;
}

class OldCardDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        // A hero whose three levels have distinct HP and attack.
        auto row = std::make_shared<CCardDesignDataDetail>(*CCardDesignData::GetData("1001"));
        // The row is a copy, so these edits leave 1001 as it was. Each attribute list holds HP
        // first and attack second, all as text: level 2 is 120 HP and 22 attack. The values differ
        // from level to level, so a row that reads the wrong level is noticed.
        row->CardId = kHero;
        row->MaxLevel = "3";
        row->AttrLv1 = {"110", "21"};
        row->AttrLv2 = {"120", "22"};
        row->AttrLv3 = {"130", "23"};
        CCardDesignData::PutRow(kHero, row);
    }
    void TearDown() override {
        // The design tables are static and outlast the test, so the fixture row is taken out
        // whether the test passed or failed.
        CCardDesignData::EraseRow(kHero);
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }

    // The pop-up on layer 9 as the openers make it: card, start point, buttons hidden
    // unless asked for.
    static CCardCollect_CardDetail* Open(const std::string& id, int quality, bool buttons = false,
                                         glm::vec3 from = glm::vec3(100, 200, 0)) {
        // Creates the pop-up first, then fills in its card and start point, and only then lets
        // frames run. That order matters because the pop-up builds its face and rows from those
        // fields during the frames.
        auto* ui = CUI::Create<CCardCollect_CardDetail>(CCardCollect_CardDetail::kTemplate,
                                                        CUI::LAYER_UI_LAYER2);
        EXPECT_NE(ui, nullptr);
        if (!ui) return nullptr;
        ui->pCardData = std::make_shared<CCardData>(id, quality);
        ui->initPos = from;
        if (buttons) ui->ShowOperButton(true);
        // Waits until there are as many rows as the card has levels, 3 for kHero, but for 200
        // frames at most. Running into the cap is no failure here, so a test that needs the rows
        // must check them itself.
        for (int i = 0; i < 200 && Rows(ui).size() < static_cast<std::size_t>(
                                                          ui->pCardData->maxLevel());
             ++i)
            ScreenDriver::Frames(1);
        ScreenDriver::Frames(2);
        return ui;
    }
    // Index 0 is the merge button in every form used here: this object for real taps,
    // GetButtonClicker(0) for its enabled state and OnClickButton(0) for a direct press.
    static Object* MergeButton(CCardCollect_CardDetail* ui) { return ui->buttons[0].Get(); }
    // Null while no dialog is open, which the refusal test relies on. In the dialog, button 1
    // confirms and button 0 cancels.
    static CConfirmDialog* Dialog() { return CUI::GetUI<CConfirmDialog>(CUI::LAYER_MSG_BOX); }

    ScreenDriver driver{"old_detail"};
};

TEST_F(OldCardDetailTest, AHeroCardShowsOneRowPerLevelWithThatLevelsHpAndAttack) {
    CCardCollect_CardDetail* ui = Open(kHero, 0);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->cardDId, kHero);
    const auto rows = Rows(ui);
    struct Want {
        const char* level;
        const char* hp;
        const char* atk;
    } want[] = {{"Lv.1", "110", "21"}, {"Lv.2", "120", "22"}, {"Lv.3", "130", "23"}};
    // Fatal on purpose: the loop below indexes want by row, so a fourth row would read past its
    // end.
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->levelText->text, want[i].level);
        EXPECT_EQ(rows[i]->hpText->text, want[i].hp);
        EXPECT_EQ(rows[i]->atkText->text, want[i].atk);
        EXPECT_EQ(rows[i]->level, static_cast<int>(i) + 1);
    }
    // Rows past the third level have no attribute list: 0 and 0.
    auto* extra = CUI::Create<CCardCollect_CardDetailItem>("CCardCollect_CardDetailItem",
                                                           &ui->transform());
    ASSERT_NE(extra, nullptr);
    // This row is made by hand, so it gets its card and level here, before the frames that fill in
    // its texts. Level 4 lies one past AttrLv3; the label still names the level while both numbers
    // fall back to 0.
    extra->cardDId = kHero;
    extra->level = 4;
    ScreenDriver::Frames(2);
    EXPECT_EQ(extra->levelText->text, "Lv.4");
    EXPECT_EQ(extra->hpText->text, "0");
    EXPECT_EQ(extra->atkText->text, "0");
}

TEST_F(OldCardDetailTest, AMagicCardShowsItsFaceAndAnEmptyLevelList) {
    CCardCollect_CardDetail* ui = Open(kMagic, 0);
    ASSERT_NE(ui, nullptr);
    // Gives rows that might come late half a second to appear, so an empty list means none are
    // made and not that the check came too early.
    ScreenDriver::Run(0.5);
    EXPECT_TRUE(Rows(ui).empty());
    CCardCollect_CardListItem* face = ui->RefreshCard();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->pCardData, nullptr);
    EXPECT_EQ(face->pCardData->cardDId, kMagic);
}

TEST_F(OldCardDetailTest, TheFaceFliesFromTheTapAndTheListSlidesInFromTheRight) {
    // Built by hand because Open runs frames until the rows are there, and by then part of the
    // flight would be over.
    auto* ui = CUI::Create<CCardCollect_CardDetail>(CCardCollect_CardDetail::kTemplate,
                                                    CUI::LAYER_UI_LAYER2);
    ASSERT_NE(ui, nullptr);
    ui->pCardData = std::make_shared<CCardData>(kHero, 0);
    ui->initPos = glm::vec3(50, 80, 0);
    // The panel's resting place has to be read before the first frame, since that frame pushes the
    // panel to the right. It serves both as the base for the push and as the place the slide must
    // end.
    const glm::vec3 descHome = ui->transDescPanel->transform().localPosition();
    ScreenDriver::Frames(1);
    CCardCollect_CardListItem* face = ui->RefreshCard();
    ASSERT_NE(face, nullptr);
    // Starting from the tap, the list pushed out to the right edge.
    const glm::vec3 target = ui->transCardPanel->transform().position();
    const glm::vec3 tap(50, 80, 0);
    // One frame has passed, so the face may have moved a little. It must still be within a quarter
    // of the whole way from the tap, which a face placed straight on its target would fail.
    EXPECT_LT(glm::distance(face->transform().position(), tap),
              glm::distance(target, tap) * 0.25f);
    EXPECT_GT(ui->transDescPanel->transform().localPosition().x, descHome.x + 300.0f);
    ScreenDriver::Run(0.6);
    EXPECT_LT(glm::distance(face->transform().position(), target), 1.0f);
    EXPECT_NEAR(face->transform().localScale().x, CCardCollect_CardDetail::kCardScale, 1e-3);
    EXPECT_LT(glm::distance(ui->transDescPanel->transform().localPosition(), descHome), 0.5f);
}

TEST_F(OldCardDetailTest, HidingTheButtonBarLowersTheContentFrame) {
    auto* ui = CUI::Create<CCardCollect_CardDetail>(CCardCollect_CardDetail::kTemplate,
                                                    CUI::LAYER_UI_LAYER2);
    ASSERT_NE(ui, nullptr);
    ui->pCardData = std::make_shared<CCardData>(kHero, 0);
    EXPECT_FALSE(ui->transButtonPanel->object().activeSelf());
    // The bar is already inactive after Create, so the lower height must come from the
    // ShowOperButton(false) call and not from the bar's state. Read the height before that call,
    // or the difference is lost.
    const float h = ui->transContentPanel->sizeDelta().y;
    ui->ShowOperButton(false);
    EXPECT_FLOAT_EQ(ui->transContentPanel->sizeDelta().y, h - CCardCollect_CardDetail::kBarHeight);
    EXPECT_FALSE(ui->transButtonPanel->object().activeSelf());
    // Hidden by the opener, the bar stays hidden.
    ScreenDriver::Run(0.5);
    EXPECT_FALSE(ui->transButtonPanel->object().activeSelf());
}

TEST_F(OldCardDetailTest, MergingSevenCopiesGivesTwoOfTheNextLevelAfterTheDialog) {
    // Three copies make one of the next quality. From 7 copies, two merges use 6 and give 2 of
    // quality 1, and 1 copy of quality 0 is left.
    Player()->AddCard(kHero, 0, 7);
    ASSERT_EQ(Count(kHero, 0), 7);
    CCardCollect_CardDetail* ui = Open(kHero, 0, true);
    ASSERT_NE(ui, nullptr);
    // Shown again a moment after the start.
    ScreenDriver::Run(0.4);
    ASSERT_TRUE(ui->transButtonPanel->object().activeInHierarchy());
    // A real tap goes through the input system, so it needs the bar active in the hierarchy; that
    // is why the test waits and asserts it first.
    ScreenDriver::Tap(*MergeButton(ui));
    ScreenDriver::Frames(2);
    CConfirmDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textMsg->text, CCardCollect_CardDetail::kAskMerge);
    // Nothing changes until OK.
    EXPECT_EQ(Count(kHero, 0), 7);
    dialog->OnClickButton(1);
    ScreenDriver::Frames(2);
    EXPECT_EQ(Count(kHero, 0), 1);
    EXPECT_EQ(Count(kHero, 1), 2);
    // Confirming closes the pop-up as well, so after this point ui must not be used any more.
    EXPECT_EQ(CUI::GetUI<CCardCollect_CardDetail>(CUI::LAYER_UI_LAYER2), nullptr);
    // The card list opens with the new card and its count.
    auto* reward = CUI::GetUI<CRewardCardUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->rewards.size(), 1u);
    EXPECT_EQ(reward->rewards[0].cardDId, kHero);
    EXPECT_EQ(reward->rewards[0].quality, 1);
    EXPECT_EQ(reward->rewards[0].count, 2);
}

TEST_F(OldCardDetailTest, MergesTrimTheDecksToTheCopiesLeft) {
    // Exactly three copies, one of them placed in the deck: the merge uses up all three, so the
    // deck would name a card the player no longer has unless its entry is removed too.
    Player()->AddCard(kHero, 0, 3);
    Player()->ClearCardGroup("spd_01");
    ASSERT_TRUE(Player()->AddCardToGroup("spd_01", kHero, 0));
    CCardCollect_CardDetail* ui = Open(kHero, 0);
    ASSERT_NE(ui, nullptr);
    ui->OnClickButton(0);
    ScreenDriver::Frames(2);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnClickButton(1);
    ScreenDriver::Frames(2);
    EXPECT_EQ(Count(kHero, 0), 0);
    EXPECT_EQ(Count(kHero, 1), 1);
    // Looks for the old quality alone, as the merged card of quality 1 has the same id. Entries
    // are tested for null before they are read.
    for (CCardData* c : Player()->GetCardListByGroupId("spd_01"))
        EXPECT_FALSE(c && c->cardDId == kHero && c->quality == 0);
    ASSERT_NE(CUI::GetUI<CRewardCardUI>(CUI::LAYER_UI_LAYER2), nullptr);
}

TEST_F(OldCardDetailTest, CancellingTheDialogKeepsTheCopiesAndThePopUp) {
    Player()->AddCard(kHero, 0, 3);
    CCardCollect_CardDetail* ui = Open(kHero, 0);
    ASSERT_NE(ui, nullptr);
    ui->OnClickButton(0);
    ScreenDriver::Frames(2);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnClickButton(0);
    ScreenDriver::Frames(2);
    // Both stacks are checked: the old one must keep its 3 copies and the next quality must gain
    // none.
    EXPECT_EQ(Count(kHero, 0), 3);
    EXPECT_EQ(Count(kHero, 1), 0);
    EXPECT_NE(CUI::GetUI<CCardCollect_CardDetail>(CUI::LAYER_UI_LAYER2), nullptr);
}

// The three cases are the top quality, which has nothing above it however many copies there are,
// two copies where three are needed, and no copies at all. They use different qualities because
// the player's cards stay from one case to the next.
TEST_F(OldCardDetailTest, RefusedMergesGreyTheButtonAndTheTipsGuardThePress) {
    struct Case {
        int quality;
        int copies;
        const char* tip;
    } cases[] = {{3, 5, CCardCollect_CardDetail::kTipTop},
                 {0, 2, CCardCollect_CardDetail::kTipFew},
                 {1, 0, CCardCollect_CardDetail::kTipFew}};
    for (const Case& c : cases) {
        // Gives each case its own number in the failure text: 35, 2 and 10.
        SCOPED_TRACE(c.quality * 10 + c.copies);
        if (c.copies) Player()->AddCard(kHero, c.quality, c.copies);
        CCardCollect_CardDetail* ui = Open(kHero, c.quality, true);
        ASSERT_NE(ui, nullptr);
        ScreenDriver::Run(0.4);
        EXPECT_FALSE(ui->CanMerge());
        CImageClicker* clicker = ui->GetButtonClicker(0);
        ASSERT_NE(clicker, nullptr);
        EXPECT_FALSE(clicker->IsEnabled());
        // A tap on the grey button does nothing.
        ScreenDriver::Tap(*MergeButton(ui));
        ScreenDriver::Frames(2);
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_FALSE(TipShown(c.tip));
        // Pressed while enabled, the tip tells why.
        ui->OnClickButton(0);
        ScreenDriver::Frames(1);
        EXPECT_TRUE(TipShown(c.tip));
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(Count(kHero, c.quality), c.copies);
        // Quality 3 has no next one, so min(4, 3) looks at the same stack again and expects its 5
        // copies. For qualities 0 and 1 it looks one higher and expects 0.
        EXPECT_EQ(Count(kHero, std::min(c.quality + 1, 3)), c.quality == 3 ? c.copies : 0);
        platform::DestroyImmediate(&ui->object());
        // Lets the tip run out before the next case. The last two cases expect the same text, so a
        // tip left over from one would break the "no tip yet" check of the other.
        ScreenDriver::Run(3.0);
    }
}

TEST_F(OldCardDetailTest, ATapOnTheDarkBackgroundClosesThePopUpAndOneOnTheBoxDoesNot) {
    CCardCollect_CardDetail* ui = Open(kHero, 0);
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Tap(ui->transContentPanel->object());
    ScreenDriver::Frames(2);
    ASSERT_NE(CUI::GetUI<CCardCollect_CardDetail>(CUI::LAYER_UI_LAYER2), nullptr);
    ScreenDriver::TapAt({360, 40});
    ScreenDriver::Frames(2);
    EXPECT_EQ(CUI::GetUI<CCardCollect_CardDetail>(CUI::LAYER_UI_LAYER2), nullptr);
}

TEST_F(OldCardDetailTest, TheRangePanelHandsItsSkillToTheDiagram) {
    Object* layer = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2);
    Object& o = *platform::Scene::Current().CreateObject("Range", layer);
    o.AddComponent<RectTransform>();
    auto* tips = CUI::Create<CCardBattle_HeroRangeTips>("CCardBattle_HeroRangeTips", &o.transform());
    ASSERT_NE(tips, nullptr);
    // Switched off first, so that finding it active later proves the range panel turned it on.
    tips->object().SetActive(false);
    auto* range = o.AddComponent<CCardCollect_CardDetailRange>();
    range->heroRangeTips = tips;
    const std::vector<std::string> skills = CCardData("1001", 0).GetSkillNameList(1);
    ASSERT_FALSE(skills.empty());
    // The fields are set after AddComponent but before any frame, because the panel hands them to
    // the diagram while the frames run.
    range->skillName = skills.front();
    range->skillLevel = 1;
    range->battleType = 2;
    ScreenDriver::Frames(2);
    EXPECT_TRUE(tips->object().activeSelf());
    EXPECT_EQ(tips->skillName, skills.front());
    EXPECT_EQ(tips->skillLevel, 1);
    EXPECT_EQ(tips->battleType, 2);
    EXPECT_GT(tips->SetCount(), 0);
    // Without a diagram the panel logs and shows nothing.
    Object& bare = *platform::Scene::Current().CreateObject("Bare", layer);
    bare.AddComponent<RectTransform>();
    bare.AddComponent<CCardCollect_CardDetailRange>();
    ScreenDriver::Frames(2);
    EXPECT_NE(driver.Log().find("CCardCollect_CardDetailRange: no range diagram"), std::string::npos);
}

TEST_F(OldCardDetailTest, ACardWithoutACardRowIsLoggedAndShowsNothing) {
    // No design row exists for this id. Open still returns the pop-up, which stays open without a
    // face or rows, so callers must expect null from RefreshCard.
    CCardCollect_CardDetail* ui = Open("9999", 0);
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Run(0.4);
    EXPECT_EQ(ui->RefreshCard(), nullptr);
    EXPECT_TRUE(Rows(ui).empty());
    EXPECT_NE(driver.Log().find("card 9999 has no card row"), std::string::npos);
}

TEST_F(OldCardDetailTest, TheSwatchTakesItsLevelsColourCountAndHighlight) {
    Object* layer = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2);
    Object& o = *platform::Scene::Current().CreateObject("Swatch", layer);
    o.AddComponent<RectTransform>();
    Object& image = *platform::Scene::Current().CreateObject("Color", &o);
    image.AddComponent<RectTransform>()->SetSizeDelta({40, 40});
    auto* img = image.AddComponent<platform::Image>();
    Object& text = *platform::Scene::Current().CreateObject("Count", &o);
    text.AddComponent<RectTransform>();
    auto* label = text.AddComponent<platform::Text>();
    auto* swatch = o.AddComponent<CCardCollect_CardDetailQuality>();
    swatch->imageColor = img;
    swatch->textCount = label;
    // Levels 1 to 5 have their colours, and a level outside that range, here 0 and 6, takes the
    // colour of 5.
    struct Case {
        int quality;
        platform::Color color;
    } cases[] = {{1, platform::Color::FromBytes(30, 255, 0)},
                 {2, platform::Color::FromBytes(0, 129, 255)},
                 {3, platform::Color::FromBytes(198, 30, 255)},
                 {4, platform::Color::FromBytes(255, 128, 0)},
                 {5, platform::Color::FromBytes(255, 30, 0)},
                 {0, platform::Color::FromBytes(255, 30, 0)},
                 {6, platform::Color::FromBytes(255, 30, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        swatch->SetQualityColor(c.quality);
        // The level is stored as given and not clamped: after SetQualityColor(6) the field reads 6
        // although the colour is that of 5.
        EXPECT_EQ(swatch->quality, c.quality);
        EXPECT_EQ(img->color, c.color);
    }
    swatch->SetCount(4);
    EXPECT_EQ(label->text, "4");
    // Checking puts a steady "rect" frame under the colour image and turns the count yellow.
    // Unchecking undoes both, but the frame's object needs one more frame to go, hence the Frames
    // call before it is looked for again.
    swatch->SetCheck(true);
    auto* blinker = image.GetComponentInChildren<CCardCollect_CardBlinker>();
    ASSERT_NE(blinker, nullptr);
    EXPECT_FALSE(blinker->isAni);
    EXPECT_EQ(blinker->shapeStr, "rect");
    EXPECT_EQ(label->color, platform::Color::FromBytes(249, 231, 55, 255));
    swatch->SetCheck(false);
    ScreenDriver::Frames(1);
    EXPECT_EQ(image.GetComponentInChildren<CCardCollect_CardBlinker>(), nullptr);
    EXPECT_EQ(label->color, platform::Color::White());
}

}  // namespace
