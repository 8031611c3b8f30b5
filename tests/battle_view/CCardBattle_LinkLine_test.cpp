// The link line from a pressed card to the pointer, and the pulsing hint frames.
#include "battle_view/CCardBattle_LinkLine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/CUtilSpace.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/HudWidgetScene.h"

namespace {

using platform::Image;
using platform::Object;

// Drives the line through the pointer, as in play: the line reads the pointer when a frame runs,
// so setters alone draw nothing.
class LinkLineTest : public HudWidgetScene {
protected:
    // Builds a line that starts at src and follows the pointer. The touch point is the centre of
    // the dead zone and is independent of src, so a test can place the two apart.
    CCardBattle_LinkLine* NewLine(glm::vec3 src, glm::vec3 touch) {
        CCardBattle_LinkLine* line = CCardBattle_LinkLine::CreateLinkLine();
        line->object().SetParent(Layer0(), false);
        // With the line's own object at the origin, the positions read from its points can be
        // compared with screen coordinates directly.
        line->transform().SetPosition({0, 0, 0});
        line->SetSrcPoint(src);
        line->SetOldTouchPoint(touch);
        line->SetFollowTouch(true);
        return line;
    }
    void PointerTo(glm::vec2 p) {
        platform::EventSystem::PointerMove(p);
        // The move only stores the new pointer place; the frame after it lets the line update its
        // points.
        Frames(1);
    }
};

TEST_F(LinkLineTest, AngleIsFromTheUpAxisNegativeToTheRight) {
    struct Case {
        glm::vec3 a, b;
        float deg;
    } cases[] = {
        {{0, 0, 0}, {0, 10, 0}, 0},   {{0, 0, 0}, {10, 0, 0}, -90}, {{0, 0, 0}, {-10, 0, 0}, 90},
        {{0, 0, 0}, {0, -5, 0}, 180}, {{0, 0, 0}, {5, 5, 0}, -45},  {{3, 3, 0}, {3, 3, 0}, 0},
    };
    // From (0, 0) to (5, 5) the direction lies 45 degrees to the right of up, hence -45. Two equal
    // points have no direction and must give 0 rather than a NaN.
    for (const Case& c : cases) EXPECT_NEAR(CUtil::AngleZyanY(c.a, c.b), c.deg, 1e-3f);
}

TEST_F(LinkLineTest, NothingIsDrawnInsideTheDeadZone) {
    CCardBattle_LinkLine* line = NewLine({100, 100, 0}, {300, 300, 0});
    // The distances from (300, 300) are 0, 10 (from 6 and 8) and 10, so a distance of exactly 10
    // still belongs to the dead zone. The later 310.5 is 10.5 away and outside.
    for (glm::vec2 p : {glm::vec2(300, 300), glm::vec2(306, 308), glm::vec2(310, 300)}) {
        PointerTo(p);
        EXPECT_TRUE(line->pointImages.empty()) << p.x << "," << p.y;
        EXPECT_EQ(line->object().childCount(), 0u);
    }
    // Just outside: the whole line appears.
    PointerTo({310.5f, 300});
    EXPECT_EQ(line->pointImages.size(), 20u);
}

TEST_F(LinkLineTest, TwentyPointsEvenlyToThePointerWithTheArrowLast) {
    CCardBattle_LinkLine* line = NewLine({100, 100, 0}, {100, 100, 0});
    // The way is (190, 380) and twenty points leave 19 gaps, so each step is (10, 20): point 1
    // sits at (110, 120) and point 19 on the pointer itself.
    PointerTo({290, 480});
    ASSERT_EQ(line->pointImages.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        Image* img = line->pointImages[i].Get();
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->object().name(), i == 19 ? "yellow_point_arrow" : "yellow_point");
        EXPECT_EQ(img->sprite,
                  CUI::GetSprite(i == 19 ? "yellow_point_arrow_2d" : "yellow_point_2d"));
        // Each point takes the size of its own sprite, because the arrow and the dots need not be
        // equally large.
        EXPECT_EQ(img->rectTransform().sizeDelta(), img->sprite->size());
        const glm::vec3 want = glm::vec3(100, 100, 0) + glm::vec3(190, 380, 0) * (i / 19.0f);
        EXPECT_NEAR(img->transform().position().x, want.x, 1e-3f) << i;
        EXPECT_NEAR(img->transform().position().y, want.y, 1e-3f) << i;
    }
    const float angle = line->pointImages[19]->transform().eulerAngles().z;
    const float want = CUtil::AngleZyanY({100, 100, 0}, {290, 480, 0});
    EXPECT_LT(want, 0.0f);  // to the right
    // Euler angles may be read back as 0 to 360, so about -26.6 can appear as 333.4. The remainder
    // by 360 folds such a difference to 0.
    EXPECT_NEAR(std::remainder(angle - want, 360.0f), 0.0f, 1e-2f);
    // The points keep their places while the pointer comes back into the dead zone.
    PointerTo({104, 100});
    // The pointer is now 4 units from the touch point. The dead zone stops the update but does not
    // clear a line that has already been drawn.
    EXPECT_NEAR(line->pointImages[19]->transform().position().x, 290, 1e-3f);
}

TEST_F(LinkLineTest, ChangingTheCountRebuildsAllPointsOnce) {
    CCardBattle_LinkLine* line = NewLine({0, 0, 0}, {0, 0, 0});
    PointerTo({200, 200});
    // A handle is used because it turns false when its image is destroyed, which a raw pointer
    // could not show.
    platform::Handle<Image> oldFirst(line->pointImages[0].Get());
    PointerTo({210, 200});
    EXPECT_EQ(line->pointImages[0].Get(), oldFirst.Get());  // same count: same points
    // The new count is applied by the next update outside the dead zone, so the pointer has to
    // move before the result is checked.
    line->SetPointCount(5);
    PointerTo({220, 200});
    EXPECT_FALSE(oldFirst);
    ASSERT_EQ(line->pointImages.size(), 5u);
    // The old points must be gone within the same frame, or the line would briefly show both sets.
    EXPECT_EQ(line->object().childCount(), 5u);
    EXPECT_EQ(line->pointImages[4]->object().name(), "yellow_point_arrow");
    // Five points leave four gaps: 220 / 4 = 55 for the second point.
    EXPECT_NEAR(line->pointImages[1]->transform().position().x, 55, 1e-3f);
}

TEST_F(LinkLineTest, OnePointIsTheArrowAtTheEndAndNoneDrawsNothing) {
    CCardBattle_LinkLine* line = NewLine({0, 0, 0}, {0, 0, 0});
    // With a single point the usual share i / (count - 1) would be 0 / 0. The NaN check below
    // guards this case, and the point must land at the end of the line.
    line->SetPointCount(1);
    PointerTo({100, 50});
    ASSERT_EQ(line->pointImages.size(), 1u);
    const glm::vec3 p = line->pointImages[0]->transform().position();
    EXPECT_EQ(line->pointImages[0]->object().name(), "yellow_point_arrow");
    EXPECT_FALSE(std::isnan(p.x));
    EXPECT_NEAR(p.x, 100, 1e-3f);
    EXPECT_NEAR(p.y, 50, 1e-3f);

    // A second line lets the count be 0 from its first update on, so no earlier points can hide
    // the result.
    CCardBattle_LinkLine* none = NewLine({0, 0, 0}, {0, 0, 0});
    none->SetPointCount(0);
    PointerTo({300, 50});
    EXPECT_TRUE(none->pointImages.empty());
}

TEST_F(LinkLineTest, WorldPointModeWithoutTouchJoinsTheTwoPoints) {
    CCardBattle_LinkLine* line = NewLine({10, 20, 0}, {0, 0, 0});
    line->SetWorldPointMode(true);
    line->SetFollowTouch(false);
    line->SetDstPoint({110, 220, 0});
    // The length is measured between the two set points: the root of 100 squared plus 200 squared,
    // about 223.6.
    EXPECT_NEAR(line->CalcLineLength(), std::sqrt(100.0f * 100 + 200.0f * 200), 1e-3f);
    // With following switched off the pointer must not pull the end along. The move still matters
    // for the last check, which measures pointer travel from the old touch point: about 565.7 from
    // (0, 0).
    PointerTo({400, 400});
    // No main camera: world points are their own screen points.
    ASSERT_EQ(line->pointImages.size(), 20u);
    EXPECT_NEAR(line->pointImages[19]->transform().position().x, 110, 1e-3f);
    EXPECT_NEAR(line->pointImages[19]->transform().position().y, 220, 1e-3f);
    EXPECT_NEAR(line->CalcTouchDeltaLength(), std::sqrt(2.0f) * 400, 1e-2f);
}

// ---- hint frames ----

class BlinkerTest : public HudWidgetScene {
protected:
    // The picture sits on a child and not on the blinker object itself. Tests run a frame before
    // they ask for it, and null means that the child or its image is not there.
    Image* Shape(CCardBattle_Blinker* b) {
        Object* o = b->object().FindChild("blink_shape");
        return o ? o->GetComponent<Image>() : nullptr;
    }
};

TEST_F(BlinkerTest, FourShapesFromThePreloadedImages) {
    struct Case {
        const char* shape;
        const char* png;
        platform::Image::Type type;
    } cases[] = {
        {"diamond", "blink_shape_diamond", Image::Type::Simple},
        {"circle", "ui2_act_icon_highline", Image::Type::Simple},
        {"endturn", "ui2_act_icon_endturn_highline", Image::Type::Simple},
        {"rect", "blink_shape_rect_bold", Image::Type::Sliced},
        {"anything", "blink_shape_rect_bold", Image::Type::Sliced},
    };
    // The last case passes a name that is no shape at all and must fall back to the rectangle. The
    // two rectangle cases use a sliced image, which keeps its corners when it is stretched over
    // parents of different sizes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        auto& parent = Rect("Parent", {200, 300});
        CCardBattle_Blinker* b =
            CCardBattle_Blinker::AddBlinker(&parent.transform(), c.shape, 0, 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->object().name(), "blinker");
        Frames(1);
        Image* img = Shape(b);
        ASSERT_NE(img, nullptr);
        // The preloaded sprite is checked first, since two null sprites would otherwise compare as
        // equal.
        ASSERT_NE(cache->GetPreloadPng(c.png), nullptr);
        EXPECT_EQ(img->sprite, cache->GetPreloadPng(c.png));
        EXPECT_EQ(img->type, c.type);
    }
}

TEST_F(BlinkerTest, FrameSizeFollowsTheParentLessTheSpaces) {
    struct Case {
        glm::vec2 parent;
        float w, h;
        glm::vec2 want;
    } cases[] = {
        {{200, 300}, 0, 0, {200, 300}},
        {{100, 100}, -12, -12, {112, 112}},
        {{100, 100}, 5, 5, {95, 95}},
    };
    // The space is subtracted once per axis and not once per side: 100 - 5 = 95. A negative space
    // makes the frame larger than its parent: 100 - (-12) = 112.
    for (const Case& c : cases) {
        auto& parent = Rect("Parent", c.parent);
        CCardBattle_Blinker* b =
            CCardBattle_Blinker::AddBlinker(&parent.transform(), "rect", c.w, c.h);
        Frames(1);
        ASSERT_NE(Shape(b), nullptr);
        EXPECT_EQ(Shape(b)->rectTransform().sizeDelta(), c.want);
    }
}

TEST_F(BlinkerTest, PulseFadesInGrowingThenOutAndRestarts) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        auto& parent = Rect("Parent", {100, 100});
        CCardBattle_Blinker* b =
            CCardBattle_Blinker::AddBlinker(&parent.transform(), "circle", 5, 5);
        // A frame of zero length lets the blinker start without moving the pulse, so the exact
        // starting alpha and scale can be read.
        Frames(1, 0.0);  // its start, at no time
        Image* img = Shape(b);
        ASSERT_NE(img, nullptr);
        EXPECT_FLOAT_EQ(img->color.a, 0.0f);
        EXPECT_FLOAT_EQ(img->transform().localScale().x, 0.8f);
        const double in = Sec(0.66f), out = Sec(0.33f);
        Run(in / 2);
        // Half way the bounds are loose on purpose: the test fixes the ends of the fade and not
        // the curve between them.
        EXPECT_GT(img->color.a, 0.05f);
        EXPECT_LT(img->color.a, 0.95f);
        Run(in / 2);  // faded in and grown
        EXPECT_NEAR(img->color.a, 1.0f, 1e-3f);
        EXPECT_NEAR(img->transform().localScale().x, 1.0f, 1e-3f);
        Run(out / 2);
        EXPECT_LT(img->color.a, 0.95f);
        // The frame grows during the fade-in and keeps its full size during the fade-out; the
        // scale goes back at the restart.
        EXPECT_NEAR(img->transform().localScale().x, 1.0f, 1e-3f);
        // The small extra step carries the pulse just past its end, so the reset has happened
        // while the next round has hardly begun.
        Run(out / 2 + 1e-4);  // faded out, and reset for the next round
        EXPECT_NEAR(img->color.a, 0.0f, 1e-2f);
        EXPECT_NEAR(img->transform().localScale().x, 0.8f, 1e-2f);
        // The growth works through the scale, so the size itself stays at 100 - 5 = 95 in every
        // round.
        EXPECT_EQ(img->rectTransform().sizeDelta(), glm::vec2(95, 95));
        // The next round fades in again.
        Run(in / 2);
        EXPECT_GT(img->color.a, 0.05f);
        EXPECT_GT(img->transform().localScale().x, 0.8f);
        // The pulse runs without end, so its parent is destroyed before the next speed is tried.
        platform::Destroy(&parent.object());
        Frames(1);
    }
}

TEST_F(BlinkerTest, RemoveAllTakesFramesAtAnyDepth) {
    auto& card = Rect("Card", {200, 300});
    // The second frame hangs one level below the card; looking at direct children alone would miss
    // it.
    auto& deeper = Rect("Deeper", {50, 50}, &card.object());
    CCardBattle_Blinker::AddBlinker(&card.transform(), "rect", 0, 0);
    CCardBattle_Blinker::AddBlinker(&deeper.transform(), "circle", 5, 5);
    auto& other = Rect("Other", {50, 50});
    CCardBattle_Blinker* kept = CCardBattle_Blinker::AddBlinker(&other.transform(), "rect", 0, 0);
    Frames(1);
    CCardBattle_Blinker::RemoveAllBlinker(&card.transform());
    // The removal is checked after a frame, once destroyed objects have left the tree.
    Frames(1);
    EXPECT_TRUE(card.object().GetComponentsInChildren<CCardBattle_Blinker>(true).empty());
    // A frame outside the given branch must be the same object as before, not merely some blinker.
    EXPECT_EQ(other.object().GetComponentInChildren<CCardBattle_Blinker>(), kept);
}

}  // namespace
