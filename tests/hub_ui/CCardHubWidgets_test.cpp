// The hub's smaller pieces on a booted game: the celebration's queue and timing (pairs
// queued while it plays are played after the others), the red dot of a flying copy, the
// scene background's tints, palette and drift, and the title bar of full-screen panels.
#include <gtest/gtest.h>

#include <string>

#include "core/CMain.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardHubBars.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CPopupTips.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;

class HubWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // A hidden right-bar button, as the bar keeps it while its system is closed.
    Object* RightButton(const char* name) {
        Object* o = ScreenDriver::Find(std::string("CCardRightBarUI/") + name);
        EXPECT_NE(o, nullptr) << name;
        if (o) {
            EXPECT_FALSE(o->activeSelf()) << name;
        }
        return o;
    }
    static CCardSystemOpenUI* Celebration() {
        return CUI::GetUI<CCardSystemOpenUI>(CUI::LAYER_ENTRY_LAYER);
    }
    static float Alpha(Object* o) { return o->GetComponent<platform::CanvasGroup>()->alpha; }
    ScreenDriver driver{"hub_widgets"};
};

TEST_F(HubWidgetsTest, TwoPairsQueuedInOneFramePlayOnePointFiveSecondsApartThenThePanelGoes) {
    Object* star = RightButton("Star");
    Object* exchange = RightButton("StarExchange");
    CUtil::AddSystemOpenAni(star, "「星芒」系统开放！");
    CUtil::AddSystemOpenAni(exchange, "「星芒兑换」系统开放！");
    ASSERT_NE(Celebration(), nullptr);
    EXPECT_EQ(Celebration()->QueuedCount(), 2);
    ScreenDriver::Frames(4);  // started the frame after its creation
    EXPECT_TRUE(star->activeSelf());
    EXPECT_FALSE(exchange->activeSelf());
    auto* msg = Celebration()->textMsg.Get();
    EXPECT_TRUE(msg->object().activeSelf());
    EXPECT_EQ(msg->text, "「星芒」系统开放！");
    EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_UI_COVER)->childCount(), 1u);  // the copy
    ScreenDriver::Run(1.45);
    EXPECT_FALSE(exchange->activeSelf());
    ScreenDriver::Run(0.1);
    EXPECT_TRUE(exchange->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(star), 1.0f);
    EXPECT_EQ(msg->text, "「星芒兑换」系统开放！");
    ScreenDriver::Run(1.5);  // both played, the 0.2 s tail runs
    ASSERT_NE(Celebration(), nullptr);
    ScreenDriver::Run(0.25);
    EXPECT_EQ(Celebration(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(exchange), 1.0f);
    EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_UI_COVER)->childCount(), 0u);
}

TEST_F(HubWidgetsTest, APairQueuedWhileThePanelPlaysIsPlayedAfterTheOthers) {
    Object* upgrade = RightButton("Upgrade");
    Object* evo = RightButton("Evo");
    CUtil::AddSystemOpenAni(upgrade, "「强化」系统开放！");
    ScreenDriver::Frames(2);
    ScreenDriver::Run(1.0);
    CCardSystemOpenUI* ui = Celebration();
    ASSERT_NE(ui, nullptr);
    CUtil::AddSystemOpenAni(evo, "「进阶」系统开放！");
    EXPECT_EQ(Celebration(), ui);  // the same panel takes it
    EXPECT_FALSE(evo->activeSelf());
    ScreenDriver::Run(0.6);  // the first pair's 1.5 s are over: the late one follows
    EXPECT_TRUE(evo->activeSelf());
    EXPECT_EQ(ui->textMsg->text, "「进阶」系统开放！");
    ScreenDriver::Run(1.5);
    EXPECT_FLOAT_EQ(Alpha(evo), 1.0f);
    ScreenDriver::Run(0.3);
    EXPECT_EQ(Celebration(), nullptr);

    // Queued during the tail: played too, then the panel goes.
    Object* star = RightButton("Star");
    CUtil::AddSystemOpenAni(upgrade, "「强化」系统开放！");
    ScreenDriver::Frames(2);
    ScreenDriver::Run(1.55);
    ui = Celebration();
    ASSERT_NE(ui, nullptr);
    CUtil::AddSystemOpenAni(star, "「星芒」系统开放！");
    ScreenDriver::Run(0.3);
    EXPECT_TRUE(star->activeSelf());
    ScreenDriver::Run(1.6);
    EXPECT_EQ(Celebration(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(star), 1.0f);
}

TEST_F(HubWidgetsTest, AButtonWithARedDotFliesWithoutItAndShowsItAgainInPlace) {
    Object* upgrade = RightButton("Upgrade");
    Object* dot = upgrade->FindChild("RedPoint");
    ASSERT_NE(dot, nullptr);
    dot->SetActive(true);
    CUtil::AddSystemOpenAni(upgrade, "「强化」系统开放！");
    ScreenDriver::Frames(2);
    Object* cover = CUI::canvas->GetLayer(CUI::LAYER_UI_COVER);
    ASSERT_EQ(cover->childCount(), 1u);
    Object* copy = cover->child(0);
    EXPECT_FALSE(copy->FindChild("RedPoint")->activeSelf());
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(dot->activeSelf());
    ScreenDriver::Run(0.2);
    EXPECT_GT(Alpha(copy), 0.3f);  // fading in
    EXPECT_LT(Alpha(copy), 1.0f);
    ScreenDriver::Run(1.4);
    EXPECT_EQ(cover->childCount(), 0u);
    EXPECT_FLOAT_EQ(Alpha(upgrade), 1.0f);
    EXPECT_TRUE(dot->activeSelf());
}

TEST_F(HubWidgetsTest, AnAnnouncementWithoutAButtonShowsTheSecondMessage) {
    CUtil::AddSystemOpenAni(nullptr, "「试炼」系统开放！");
    ScreenDriver::Frames(4);
    CCardSystemOpenUI* ui = Celebration();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->textMsg2->object().activeSelf());
    EXPECT_EQ(ui->textMsg2->text, "「试炼」系统开放！");
    EXPECT_FALSE(ui->textMsg->object().activeSelf());
    EXPECT_TRUE(ui->goBg->activeSelf());
    ScreenDriver::Run(1.55);
    ASSERT_NE(Celebration(), nullptr);
    EXPECT_FALSE(ui->textMsg2->object().activeSelf());
    ScreenDriver::Run(0.3);
    EXPECT_EQ(Celebration(), nullptr);
}

glm::u8vec4 Rgb(int r, int g, int b) {
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
}

TEST_F(HubWidgetsTest, BackgroundPresetsTintTheImageAndTheDefaultIsItsColourAtWakeUp) {
    CCardGameBackGround* bg = CMain::GetBackGroundInstance();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->object().name(), "CCardGameBackGround");
    const glm::u8vec4 org = bg->GetColor();
    bg->SetDefaultColor();  // before any other preset: unchanged
    EXPECT_EQ(bg->GetColor(), org);
    struct Case {
        void (CCardGameBackGround::*preset)();
        glm::u8vec4 want;
    } cases[] = {{&CCardGameBackGround::SetGreenColor, Rgb(58, 208, 228)},
                 {&CCardGameBackGround::SetBlueColor, Rgb(0, 154, 226)},
                 {&CCardGameBackGround::SetPurpleColor, Rgb(49, 27, 123)},
                 {&CCardGameBackGround::SetPurpleColor2, Rgb(105, 27, 123)},
                 {&CCardGameBackGround::SetPurpleColor3, Rgb(130, 74, 226)},
                 {&CCardGameBackGround::SetGreenBlueColor, Rgb(29, 181, 228)},
                 {&CCardGameBackGround::SetGrayPurple, Rgb(49, 42, 60)},
                 {&CCardGameBackGround::SetBagColor, Rgb(43, 200, 255)}};
    for (const Case& c : cases) {
        (bg->*c.preset)();
        EXPECT_EQ(bg->GetColor(), c.want);
    }
    bg->SetDefaultColor();
    EXPECT_EQ(bg->GetColor(), org);

    // Eleven steps of the test palette end on its first colour again.
    CCardGameBackGround::colorIndex = 0;
    bg->SetTestColor();
    const glm::u8vec4 first = bg->GetColor();
    EXPECT_EQ(first, Rgb(229, 77, 66));
    for (int i = 0; i < 9; ++i) bg->SetTestColor();
    EXPECT_EQ(bg->GetColor(), Rgb(224, 57, 151));
    bg->SetTestColor();
    EXPECT_EQ(bg->GetColor(), first);
}

TEST_F(HubWidgetsTest, TheTwoPanelsDriftUpAndLapFollowingEachOther) {
    CCardGameBackGround* bg = CMain::GetBackGroundInstance();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->H, 1280);
    platform::Transform& p1 = bg->tranPanel1->object().transform();
    platform::Transform& p2 = bg->tranPanel2->object().transform();
    const glm::vec3 a = p1.localPosition(), b = p2.localPosition();
    EXPECT_NEAR(a.y - b.y, 1280.0f, 1.0f);  // the second sits right below the first
    // Both climb at 10 a second, sliding 250 to the right over a climb of 1280 from y 0.
    // The drift started with the boot, some frames before the test.
    ScreenDriver::Frames(64 * 4, 0.25);  // 64 s
    EXPECT_NEAR(p1.localPosition().y, a.y + 640.0f, 2.0f);
    EXPECT_NEAR(p1.localPosition().x, a.x + 125.0f, 2.0f);
    EXPECT_NEAR(p2.localPosition().y, b.y + 640.0f, 2.0f);
    ScreenDriver::Frames(64 * 4 + 4, 0.25);  // 129 s: the first lapped to the bottom
    const glm::vec3 lap = p1.localPosition();
    EXPECT_NEAR(lap.y, -1280.0f + 10.0f, 8.0f);
    EXPECT_NEAR(lap.x, a.x, 3.0f);
    ScreenDriver::Frames(256 * 4, 0.25);  // one whole lap of 256 s later: the same place
    EXPECT_NEAR(p1.localPosition().y, lap.y, 0.5f);
    EXPECT_NEAR(p1.localPosition().x, lap.x, 0.5f);
}

TEST_F(HubWidgetsTest, TiledScrollMovesATileOnceThenLoopsItBackFromFurtherOut) {
    CCardGameBackGround* bg = CMain::GetBackGroundInstance();
    ASSERT_NE(bg, nullptr);
    ASSERT_EQ(bg->bgImages.size(), 1u);
    platform::RawImage* tile = bg->bgImages[0].Get();
    ASSERT_NE(tile, nullptr);
    tile->object().SetActive(true);
    platform::RectTransform::Of(tile->object()).SetSizeDelta({100.0f, 50.0f});
    platform::Transform& t = tile->object().transform();
    const glm::vec3 p0 = t.localPosition();
    bg->DoMoveAni2(0, 1, 1);
    bg->DoMoveAni2(5, 1, 1);  // no such tile: nothing
    // y: +50 in 2.5 s, then from 200 below back up over 10 s, for ever.
    ScreenDriver::Frames(9, 0.25);  // 2.25 s
    EXPECT_NEAR(t.localPosition().y, p0.y + 45.0f, 3.0f);
    EXPECT_NEAR(t.localPosition().x, p0.x + 22.5f, 3.0f);
    ScreenDriver::Frames(2, 0.25);  // 2.75 s: jumped 200 down, climbing back
    EXPECT_NEAR(t.localPosition().y, p0.y + 50.0f - 200.0f + 5.0f, 3.0f);
    // x: +100 in 10 s, then from 300 to the left back over 30 s, for ever.
    ScreenDriver::Frames(28, 0.25);  // 9.75 s
    EXPECT_NEAR(t.localPosition().x, p0.x + 97.5f, 3.0f);
    ScreenDriver::Frames(61, 0.25);  // 25 s: halfway back
    EXPECT_NEAR(t.localPosition().x, p0.x + 100.0f - 150.0f, 4.0f);
    ScreenDriver::Frames(120, 0.25);  // 55 s: the loop restarted 300 to the left
    EXPECT_NEAR(t.localPosition().x, p0.x + 100.0f - 150.0f, 4.0f);
}

TEST_F(HubWidgetsTest, TitleBarShowsItsTitleAndTheCountersItsTemplateAsks) {
    struct Case {
        const char* title;
        bool gold, diamond, vit, soul, star, exp;
    } cases[] = {{"强化", true, false, true, false, false, false},
                 {"", false, false, false, false, false, false},
                 {"星芒", false, false, false, false, true, true}};
    CPlayerData* p = CPlayerData::GetInstance();
    p->SetVitStone(42);
    p->SetMasterExp(7);
    for (const Case& c : cases) {
        Object* o = CUI::Create("CCardTopTitleUI", CUI::LAYER_UI_LAYER1);
        ASSERT_NE(o, nullptr);
        auto* bar = o->GetComponent<CCardTopTitleUI>();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isShowGold && bar->isShowDiamond && !bar->isShowVitStone);  // defaults
        bar->titleText = c.title;
        bar->isShowGold = c.gold;
        bar->isShowDiamond = c.diamond;
        bar->isShowVitStone = c.vit;
        bar->isShowSoulStone = c.soul;
        bar->isShowStarStone = c.star;
        bar->isShowMasterExp = c.exp;
        ScreenDriver::Frames(1);
        EXPECT_EQ(bar->textTitle->text(), c.title);
        EXPECT_TRUE(bar->imageQuestion->object().activeInHierarchy());
        EXPECT_EQ(bar->goGold->activeSelf(), c.gold);
        EXPECT_EQ(bar->goDiamond->activeSelf(), c.diamond);
        EXPECT_EQ(bar->goVitStone->activeSelf(), c.vit);
        EXPECT_EQ(bar->goSoulStone->activeSelf(), c.soul);
        EXPECT_EQ(bar->goStarStone->activeSelf(), c.star);
        EXPECT_EQ(bar->goMasterExp->activeSelf(), c.exp);
        if (c.vit) {
            EXPECT_EQ(bar->textVitStone->text, "42");
        }
        if (c.exp) {
            EXPECT_EQ(bar->textMasterExp->text, "7");
        }
        platform::DestroyImmediate(o);
    }
}

TEST_F(HubWidgetsTest, TitleBarQuestionRunsTheLatestActionAndCountersRefreshOnShow) {
    Object* o = CUI::Create("CCardTopTitleUI", CUI::LAYER_UI_LAYER1);
    ASSERT_NE(o, nullptr);
    auto* bar = o->GetComponent<CCardTopTitleUI>();
    ScreenDriver::Frames(1);
    Object& question = bar->imageQuestion->object();
    ScreenDriver::Tap(question);  // no action yet: nothing happens
    int first = 0, second = 0;
    bar->SetQuestionCallBack([&] { ++first; });
    ScreenDriver::Tap(question);
    bar->SetQuestionCallBack([&] { ++second; });
    ScreenDriver::Tap(question);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    bar->SetQuestionCallBack(nullptr);
    ScreenDriver::Tap(question);
    EXPECT_EQ(first + second, 2);

    // A purchase elsewhere reaches the counter only when the panel shows it again.
    CPlayerData* p = CPlayerData::GetInstance();
    const std::string before = bar->textGold->text;
    ASSERT_TRUE(p->ModifyGold(-100, false));
    EXPECT_EQ(bar->textGold->text, before);
    bar->ShowGold(true);
    EXPECT_EQ(bar->textGold->text, std::to_string(p->GetGold()));
    bar->ShowGold(false);
    EXPECT_FALSE(bar->goGold->activeSelf());
    bar->UpdateGoldText("12");
    EXPECT_EQ(bar->textGold->text, "12");

    // A currency icon pops its item tip beneath it.
    ScreenDriver::Tap(bar->imgDiamond->object());
    EXPECT_NE(CUI::GetUI<CItemPopupTips>(CUI::LAYER_TIPS), nullptr);
}

}  // namespace
