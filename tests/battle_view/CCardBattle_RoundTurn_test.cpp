// The turn banner's sweep and flash, and the turn line's points entering, shifting
// and leaving, on the manual clock at battle rates 1 and 3.
#include "battle_view/CCardBattle_RoundTurn.h"

#include <gtest/gtest.h>

#include <string>

#include "battle_rules/CCardBattle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/battle_view/HudWidgetScene.h"
#include "ui/CImageClicker.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Handle;
using platform::Image;
using platform::Object;

// Checks two turn displays by stepping the clock to known moments and reading positions, scales
// and colors there. The banner plays a sweep and a line flash and then destroys its own object.
// The turn line keeps a list of up to three moving points, oldest first, which travel between
// three fixed places: they enter at the right, pass the middle and end at the left. A push onto a
// full list drops the oldest point from the list at once, while its object shrinks and is
// destroyed later. Durations wrapped in Sec follow the battle rate, and bare numbers are plain
// seconds.
class RoundTurnTest : public HudWidgetScene {};

TEST_F(RoundTurnTest, BannerSweepsFlashesAndRemovesItself) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        auto* banner = MakeWith<CCardBattle_RoundTurn>("CCardBattle_RoundTurn");
        ASSERT_NE(banner, nullptr);
        banner->SetRoundTurnText("对方的回合");
        EXPECT_EQ(banner->textRoundTurn->text(), "对方的回合");
        platform::Transform& text = banner->textRoundTurn->transform();
        // Read before the first frame, because the banner's start moves the text away from this
        // place.
        const float x0 = text.localPosition().x;
        // The sweep's reach: the screen width, half the text rect's x and a margin of 50. With
        // 1280 and 200 that is 1280 + 100 + 50 = 1430, so the text starts at x0 - 1430 and ends at
        // 1430. It is worked out after the text is set, as the rect may depend on it.
        const float a = platform::Screen::width() +
                        platform::RectTransform::Of(banner->textRoundTurn->object()).rect().x / 2 +
                        50;
        // The banner destroys itself, so its end is watched through a handle, which turns false;
        // the raw pointer must not be used after that.
        Handle<Object> h(&banner->object());
        // A frame of zero length runs the start code without using up any of the sweep's time.
        Frames(1, 0.0);  // its start
        EXPECT_FLOAT_EQ(text.localPosition().x, x0 - a);
        Run(Sec(0.25f));
        EXPECT_NEAR(text.localPosition().x, -15, 1e-2f);
        // The slow middle part: 30 units in one second, between two quick moves of a quarter
        // second each.
        Run(Sec(1.0f));
        EXPECT_NEAR(text.localPosition().x, 15, 1e-2f);
        Run(Sec(0.25f));
        EXPECT_NEAR(text.localPosition().x, a, 1e-2f);
        const double swept = Now();
        EXPECT_TRUE(h);
        const double gone = RunUntil([&] { return !h; });
        EXPECT_NEAR(Now() - swept, 0.5, kSlack);  // a plain half second after the sweep
        EXPECT_GT(gone, 0.0);
    }
}

TEST_F(RoundTurnTest, FlashLineStretchesTwiceAndFades) {
    CAniTime::SetSpeedRate(1.0f);
    auto* banner = MakeWith<CCardBattle_RoundTurn>("CCardBattle_RoundTurn");
    // These raw pointers stay valid because the last check comes about 1.61 seconds in, while the
    // banner lives for 1.5 seconds of sweep plus 0.5 more.
    platform::Transform& line = banner->transLine->transform();
    Image* img = banner->transLine->object().GetComponent<Image>();
    Frames(1, 0.0);
    // The 0.05 delay is plain time. At rate 1 the first flash peaks at 0.15 seconds, is back to
    // normal height at 0.25 and has faded out at 0.30.
    Run(0.05 + Sec(0.1f));
    EXPECT_NEAR(line.localScale().y, 10, 1e-2f);
    Run(Sec(0.1f));
    EXPECT_NEAR(line.localScale().y, 1, 1e-2f);
    Run(Sec(0.05f));
    EXPECT_NEAR(img->color.a, 0, 1e-3f);
    // By about 1.26 seconds the alpha is back at 1 for the second flash, which peaks at 1.36.
    Run(Sec(0.95f) + Sec(0.01f));
    EXPECT_NEAR(img->color.a, 1, 1e-3f);
    Run(Sec(0.1f));
    EXPECT_NEAR(line.localScale().y, 10, 1e-2f);
    Run(Sec(0.1f));
    EXPECT_NEAR(line.localScale().y, 1, 1e-2f);
    // The second fade outlasts the shrinking: at 1.46 the height is normal but the line is still
    // visible, and it is gone by 1.61. In the first flash the alpha reached 0 only 0.05 after the
    // shrink.
    EXPECT_GT(img->color.a, 0.05f);  // still fading
    Run(Sec(0.15f));
    EXPECT_NEAR(img->color.a, 0, 1e-3f);
}

// Gives each test a turn line that has already started, so its fixed places exist.
class TurnLineTest : public HudWidgetScene {
protected:
    void SetUp() override {
        HudWidgetScene::SetUp();
        line = MakeWith<CCardBattle_RoundTurnLine>("CCardBattle_RoundTurnLine");
        // A fatal failure here keeps the test body from running, so the tests can use the line
        // without checking it.
        ASSERT_NE(line, nullptr);
        Frames(1, 0.0);
    }
    // k must be 0 to 2, from left to right; the index is not checked.
    float PlaceX(int k) const { return line->staticPoints[k]->transform().localPosition().x; }
    CCardBattle_RoundTurnLine* line = nullptr;
};

TEST_F(TurnLineTest, ThreeFixedPlacesAcrossTheLine) {
    ASSERT_EQ(line->staticPoints.size(), 3u);
    EXPECT_FLOAT_EQ(line->W, 420);
    // The places lie at minus half the width, the center and plus half the width: 420 gives -210,
    // 0 and 210. The outer two are drawn at two thirds of the middle's size.
    const float xs[3] = {-210, 0, 210}, ss[3] = {2 / 3.0f, 1, 2 / 3.0f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(PlaceX(k), xs[k]);
        EXPECT_FLOAT_EQ(line->staticPoints[k]->transform().localScale().x, ss[k]);
        EXPECT_EQ(&line->staticPoints[k]->object().parent()->transform(),
                  &line->tranStaticPoints->transform());
    }
    EXPECT_EQ(line->GetSpawnPointTransform(), &line->staticPoints[2]->transform());
}

TEST_F(TurnLineTest, FirstPointGrowsAtTheRightWaitsThenMovesToTheMiddle) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        // Empties the line between rates, since a point counts as the first only in an empty list.
        // Destroying an object leaves its handle in the list, so the list is cleared as well.
        for (auto& h : line->dynamicPoints)
            if (h) platform::DestroyImmediate(&h->object());
        line->dynamicPoints.clear();
        line->AddRoundTurn("blue");
        ASSERT_EQ(line->dynamicPoints.size(), 1u);
        CCardBattle_RoundTurnPoint* p = line->dynamicPoints[0].Get();
        EXPECT_EQ(p->ttxt->text, "我方回合");
        ASSERT_TRUE(p->imgAddi);
        EXPECT_EQ(p->imgAddi->object().name(), "Image");
        EXPECT_EQ(p->imgAddi->sprite, cache->GetPreloadPng("fortune_coin_blue"));
        EXPECT_FLOAT_EQ(p->imgAddi->transform().localScale().x, 0.5f);
        EXPECT_FLOAT_EQ(p->imgAddi->transform().localPosition().y, 15);
        EXPECT_FLOAT_EQ(p->transform().localPosition().x, PlaceX(2));
        EXPECT_FLOAT_EQ(p->transform().localScale().x, 0);
        // The first half second only grows the point from 0 to 2/3 at the right place. The second
        // half moves it to the middle and scales it to 1.
        Run(Sec(0.5f));
        EXPECT_NEAR(p->transform().localScale().x, 2 / 3.0f, 1e-3f);
        EXPECT_NEAR(p->transform().localPosition().x, PlaceX(2), 1e-3f);  // still waiting
        Run(Sec(0.5f) + 1e-4);
        EXPECT_NEAR(p->transform().localPosition().x, PlaceX(1), 1e-2f);
        EXPECT_NEAR(p->transform().localScale().x, 1.0f, 1e-3f);
    }
}

TEST_F(TurnLineTest, AFourthPushDropsTheOldestAndShiftsTheRest) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        line->AddRoundTurn("blue");
        // Each push is given time to finish before the next, and the extra 1e-3 steps past the
        // end. After the three pushes blue is at the left, red in the middle and the empty one at
        // the right.
        Run(Sec(1.0f) + 1e-3);
        line->AddRoundTurn("red");
        Run(Sec(0.5f) + 1e-3);
        line->AddRoundTurn("");
        Run(Sec(0.5f) + 1e-3);
        ASSERT_EQ(line->dynamicPoints.size(), 3u);
        CCardBattle_RoundTurnPoint* oldest = line->dynamicPoints[0].Get();
        CCardBattle_RoundTurnPoint* middle = line->dynamicPoints[1].Get();
        CCardBattle_RoundTurnPoint* newest = line->dynamicPoints[2].Get();
        EXPECT_NEAR(oldest->transform().localPosition().x, PlaceX(0), 1e-2f);
        EXPECT_NEAR(middle->transform().localPosition().x, PlaceX(1), 1e-2f);
        EXPECT_NEAR(newest->transform().localPosition().x, PlaceX(2), 1e-2f);
        // The one at place 0 lost its text and background and shows a gray coin.
        EXPECT_NEAR(oldest->ttxt->color.a, 0, 1e-3f);
        EXPECT_NEAR(oldest->ttxtBg->color.a, 0, 1e-3f);
        EXPECT_EQ(oldest->imgAddi->material, CUtil::kGrayMaterial);
        EXPECT_EQ(middle->ttxt->text, "敌方回合");
        EXPECT_EQ(middle->imgAddi->sprite, cache->GetPreloadPng("fortune_coin_red"));
        EXPECT_FALSE(newest->imgAddi);  // an empty text: no coin, the template's text
        EXPECT_EQ(newest->ttxt->text, "回合");

        // Taken before the push, because the raw pointer to the oldest point dangles once its
        // object is destroyed.
        Handle<Object> gone(&oldest->object());
        line->AddRoundTurn("其他");
        // No time has passed since the push, so the list must drop the oldest immediately and not
        // when its shrinking ends.
        ASSERT_EQ(line->dynamicPoints.size(), 3u);
        EXPECT_EQ(line->dynamicPoints[0].Get(), middle);
        EXPECT_EQ(line->dynamicPoints[2]->ttxt->text, "其他");
        EXPECT_FALSE(line->dynamicPoints[2]->imgAddi);
        Run(Sec(0.5f) + 1e-3);
        // One more frame lets a destruction requested at the end of the shrinking take effect.
        Frames(1);
        EXPECT_FALSE(gone);  // shrunk and destroyed
        EXPECT_NEAR(middle->transform().localPosition().x, PlaceX(0), 1e-2f);
        EXPECT_NEAR(newest->transform().localPosition().x, PlaceX(1), 1e-2f);
        EXPECT_EQ(middle->imgAddi->material, CUtil::kGrayMaterial);
        // All three points are alive here, so the handles need no check. The next rate starts from
        // an empty line.
        for (auto& h : line->dynamicPoints) platform::DestroyImmediate(&h->object());
        line->dynamicPoints.clear();
    }
}

TEST_F(TurnLineTest, CoverTapRunsTheLinkedNextTurnAction) {
    int taps = 0;
    // The action refers to a local counter, so it is unlinked again before the test ends.
    line->coverAction = [&] { ++taps; };
    const glm::vec2 at = ui_test::ScreenPointOf(line->coverClicker->object());
    ui_test::TapAt(at);
    Frames(1);
    EXPECT_EQ(taps, 1);
    // Unlinked, the tap asks the commander, which without a battle does nothing.
    line->coverAction = nullptr;
    // The count staying at 1 shows that the old action is really gone and that a tap without an
    // action is harmless outside a battle.
    ui_test::TapAt(at);
    Frames(1);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(CCardBattle::IsInBattle());
}

}  // namespace
